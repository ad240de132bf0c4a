# Front door for building, running and testing. Every target installs what is
# missing first (scripts/install-deps.sh), so each works on a fresh machine.
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_GEN := -G Ninja
FUZZ_SECONDS ?= 20
PREFIX    ?= /usr/local

# The compiler cache (when installed) works with paths relative to the
# checkout, so that builds of another clone of the tree reuse its objects.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

# -Werror is on unless WERROR=OFF (it applies when a build directory is
# configured; `cmake -DPENV_WERROR=OFF build` switches an existing one).
WERROR    ?= ON
CONFIGURE := cmake -S . -B $(BUILD) $(CMAKE_GEN) -DPENV_WERROR=$(WERROR)

.PHONY: all deps build program run test install uninstall package asan tsan fuzz bench clean

all: build

# The Debian and npm packages a target needs (scripts/install-deps.sh says which).
deps:
	@scripts/install-deps.sh test

# A build directory made for the program alone has no tests (BUILD_TESTING=OFF,
# which needs none of the test tools); `make build` and `make test` switch
# them on in it.
$(BUILD)/build.ninja:
	$(CONFIGURE) -DBUILD_TESTING=OFF

# Everything: the program, its data, the tools, the tests and benchmarks.
build: deps
	$(CONFIGURE) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

# The program and the files it reads (plus its icon and manual page), nothing else.
program: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target program

run:
	@scripts/install-deps.sh run
	$(MAKE) program
	$(BUILD)/app/penvesta

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The program installed like a desktop program under PREFIX (bin/, share/).
# The files it installed are listed in $(BUILD)/installed-files.txt (a copy
# of CMake's manifest, which the install tests overwrite); `make uninstall`
# removes them and the program's emptied directories. The learner's files
# are never touched.
install:
	@scripts/install-deps.sh run
	$(MAKE) program
	cmake --install $(BUILD) --prefix $(PREFIX)
	cp $(BUILD)/install_manifest.txt $(BUILD)/installed-files.txt

uninstall:
	@test -f $(BUILD)/installed-files.txt || { echo "nothing installed from $(BUILD)"; exit 1; }
	xargs -r -d '\n' rm -f < $(BUILD)/installed-files.txt
	sed -n 's|\(/share/penvesta-chinese\)/.*|\1|p' $(BUILD)/installed-files.txt | sort -u | \
	  xargs -r -d '\n' -I{} find {} -depth -type d -empty -delete
	rm $(BUILD)/installed-files.txt

# The Debian package $(BUILD)/penvesta-chinese_VERSION_ARCH.deb, checked.
package:
	@scripts/install-deps.sh package
	$(MAKE) program
	cd $(BUILD) && cpack -G DEB
	scripts/check-package.sh $(BUILD)

# AddressSanitizer + UndefinedBehaviorSanitizer build and its tests.
asan:
	@scripts/install-deps.sh asan
	cmake -S . -B build-asan $(CMAKE_GEN) -DPENV_WERROR=$(WERROR) -DPENV_SANITIZE=address -DPENV_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# ThreadSanitizer build of the tests that run code on several threads
# (label "threads": window system and virtual clock, script driver, text, audio).
tsan:
	@scripts/install-deps.sh tsan
	cmake -S . -B build-tsan $(CMAKE_GEN) -DPENV_WERROR=$(WERROR) -DPENV_SANITIZE=thread -DPENV_BENCH=OFF
	cmake --build build-tsan -j $(JOBS) --target threaded_tests
	ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L threads

# libFuzzer targets under ASan+UBSan, each run for FUZZ_SECONDS.
fuzz:
	@scripts/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(CMAKE_GEN) -DPENV_WERROR=$(WERROR) -DPENV_FUZZ=ON \
	  -DPENV_SANITIZE=address -DPENV_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# The Google Benchmark programs and callgrind counts, then the start-up and
# response figures beside their floors (docs/start-up-time.md).
bench:
	@scripts/install-deps.sh bench
	$(MAKE) build
	scripts/run-benchmarks.sh $(BUILD)
	scripts/bench-start-up.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz
