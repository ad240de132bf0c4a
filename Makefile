# Front door for building, running and testing. Every target installs what is
# missing first (scripts/install-deps.sh), so each works on a fresh machine.
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_GEN := -G Ninja
FUZZ_SECONDS ?= 20

# The compiler cache (when installed) works with paths relative to the
# checkout, so that builds of another clone of the tree reuse its objects.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: all deps build run test asan tsan fuzz bench clean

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
