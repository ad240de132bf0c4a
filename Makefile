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

.PHONY: all deps build run test install uninstall package asan tsan fuzz bench clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/penvesta

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The program installed like a desktop program under PREFIX (bin/, share/).
# The files it installed are listed in $(BUILD)/installed-files.txt (a copy
# of CMake's manifest, which the install tests overwrite); `make uninstall`
# removes them and the program's emptied directories. The learner's files
# are never touched.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
	cp $(BUILD)/install_manifest.txt $(BUILD)/installed-files.txt

uninstall:
	@test -f $(BUILD)/installed-files.txt || { echo "nothing installed from $(BUILD)"; exit 1; }
	xargs -r -d '\n' rm -f < $(BUILD)/installed-files.txt
	sed -n 's|\(/share/penvesta-chinese\)/.*|\1|p' $(BUILD)/installed-files.txt | sort -u | \
	  xargs -r -d '\n' -I{} find {} -depth -type d -empty -delete
	rm $(BUILD)/installed-files.txt

# The Debian package $(BUILD)/penvesta-chinese_VERSION_ARCH.deb, checked.
package: build
	cd $(BUILD) && cpack -G DEB
	scripts/check-package.sh $(BUILD)

# AddressSanitizer + UndefinedBehaviorSanitizer build and its tests.
asan: deps
	cmake -S . -B build-asan $(CMAKE_GEN) -DPENV_SANITIZE=address -DPENV_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# ThreadSanitizer build of the tests that run code on several threads
# (label "threads": window system and virtual clock, script driver, text, audio).
tsan: deps
	cmake -S . -B build-tsan $(CMAKE_GEN) -DPENV_SANITIZE=thread -DPENV_BENCH=OFF
	cmake --build build-tsan -j $(JOBS) --target threaded_tests
	ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L threads

# libFuzzer targets under ASan+UBSan, each run for FUZZ_SECONDS.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(CMAKE_GEN) -DPENV_FUZZ=ON \
	  -DPENV_SANITIZE=address -DPENV_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	scripts/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz
