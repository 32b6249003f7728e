# Thin wrapper over scripts/ and CMake. `make run` and `make test` set up a fresh machine.
BUILD ?= build
SAN_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# Parallel fuzzing processes (libFuzzer -fork); 1 runs in-process.
FUZZ_JOBS ?= 1
FUZZ_COVERAGE_BUILD ?= build-fuzz-coverage
SOAK_BUILD ?= build-soak
SOAK_CYCLES ?= 2000
# Cycles of the LeakSanitizer run, in the sanitizer build.
SOAK_LEAK_CYCLES ?= 2000
# Compile jobs: the cores, as far as the free memory holds them (scripts/build-jobs); tests run
# one a core.
JOBS ?= $(shell scripts/build-jobs)
TEST_JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS ?=

.PHONY: all deps configure build programs run demo test sanitize fuzz fuzz-coverage soak bench package format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The two programs and what they need, nothing else: no test, no benchmark.
programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target tremla tremla-window

run: programs
	$(BUILD)/bin/tremla $(ARGS)

demo: programs
	$(BUILD)/bin/tremla --demo $(ARGS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS)

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTREMLA_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  ctest --output-on-failure -j $(TEST_JOBS)

# The parser under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer for
# FUZZ_SECONDS. The corpus grows in $(FUZZ_BUILD)/corpus; findings land in
# $(FUZZ_BUILD)/artifacts and make the target fail.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTREMLA_FUZZ=ON -DTREMLA_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_FeedParser
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/artifacts
	cd $(FUZZ_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  fuzz/fuzz_FeedParser -max_total_time=$(FUZZ_SECONDS) -timeout=30 -rss_limit_mb=4096 \
	  -max_len=65536 -dict=$(CURDIR)/fuzz/FeedParser.dict -print_final_stats=1 \
	  $$( [ "$(FUZZ_JOBS)" -gt 1 ] && echo -fork=$(FUZZ_JOBS) ) \
	  -artifact_prefix=artifacts/ corpus fuzz/seeds

# Line and region coverage of the feed code by the fuzz corpus of $(FUZZ_BUILD) and the seeds.
fuzz-coverage: deps
	cmake -S . -B $(FUZZ_COVERAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTREMLA_FUZZ=ON -DTREMLA_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" $(CMAKE_FLAGS)
	cmake --build $(FUZZ_COVERAGE_BUILD) -j $(JOBS) --target fuzz_FeedParser
	mkdir -p $(FUZZ_BUILD)/corpus
	cd $(FUZZ_COVERAGE_BUILD) && rm -f fuzz.profraw && ASAN_OPTIONS=detect_leaks=0 \
	  LLVM_PROFILE_FILE=fuzz.profraw fuzz/fuzz_FeedParser -runs=0 \
	  $(CURDIR)/$(FUZZ_BUILD)/corpus fuzz/seeds > /dev/null 2>&1
	llvm-profdata merge -sparse $(FUZZ_COVERAGE_BUILD)/fuzz.profraw -o $(FUZZ_COVERAGE_BUILD)/fuzz.profdata
	llvm-cov report $(FUZZ_COVERAGE_BUILD)/fuzz/fuzz_FeedParser -instr-profile=$(FUZZ_COVERAGE_BUILD)/fuzz.profdata \
	  $(CURDIR)/src/feed/FeedParser.cpp $(CURDIR)/src/feed/JsonScanner.h $(CURDIR)/src/feed/JsonScanner.cpp \
	  $(CURDIR)/src/feed/CoordinateText.cpp $(CURDIR)/src/feed/FeedValue.cpp $(CURDIR)/src/feed/TremlaDetails.cpp

# SOAK_CYCLES reload cycles of the controller against a local server: resident memory at the
# last cycle must be within 2 MB of cycle 100. Then the same run in the sanitizer build, where
# LeakSanitizer fails it on any leak.
soak: deps
	cmake -S . -B $(SOAK_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREMLA_BUILD_SOAK=ON $(CMAKE_FLAGS)
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target soak_TremlaAppDelegate
	QT_QPA_PLATFORM=offscreen $(SOAK_BUILD)/tests/soak/soak_TremlaAppDelegate \
	  --cycles $(SOAK_CYCLES) --from-cycle 100 --max-growth-kb 2048
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTREMLA_SANITIZE=ON -DTREMLA_BUILD_SOAK=ON $(CMAKE_FLAGS)
	cmake --build $(SAN_BUILD) -j $(JOBS) --target soak_TremlaAppDelegate
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  $(SAN_BUILD)/tests/soak/soak_TremlaAppDelegate --cycles $(SOAK_LEAK_CYCLES) --max-growth-kb -1 \
	  && echo "soak: LeakSanitizer found no leak in $(SOAK_LEAK_CYCLES) cycles"

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREMLA_BUILD_BENCH=ON -DTREMLA_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then \
	    QT_QPA_PLATFORM=offscreen "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; \
	  fi; \
	done

# A Debian package of a Release build: $(PACKAGE_BUILD)/tremla_<version>_<arch>.deb, built with
# Debian's compiler and linker flags and all hardening on.
package: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTREMLA_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) $(FUZZ_BUILD) $(FUZZ_COVERAGE_BUILD) $(SOAK_BUILD)
