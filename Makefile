# The commands of the README: the app, the tests, the benchmarks, the fuzzers, the sanitizer runs, and
# the code's habits (clang-tidy, clang-format).
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build app assets run test bench fuzz tsan asan tidy format format-check clean

all: build

deps:
	@bash tools/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

assets: build
	cmake --build $(BUILD) --target assets -j $(JOBS)

# What the window needs: the binary, the art it loads and the local pack server, none of the tests or
# benchmarks.
app: configure
	cmake --build $(BUILD) --target frockora assets frockora-packsrv -j $(JOBS)

# The app with the local pack server beside it (stopped with the app).
run: app
	@bash tools/run-with-pack-server $(BUILD) $(ARGS)

test: assets
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: assets
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_counters_tabular=true || exit 1; done

# Every libFuzzer target of tests/fuzz (each fuzz_NAME.cpp is the target fuzz_NAME), built with clang in
# build-fuzz, then each run for FUZZ_SECONDS over its corpus (tools/run-fuzzers: the seeds and flags of
# tests/fuzz/fuzz_NAME.options). A crash or a sanitizer report fails. The movie reader's seeds include
# the generated theme movies, so the assets are made first.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS  = $(basename $(notdir $(wildcard tests/fuzz/fuzz_*.cpp)))

fuzz: configure
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++"; exit 1; }
	cmake --build $(BUILD) --target assets -j $(JOBS)
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	  -DFRK_FUZZ=ON -DFRK_BUILD_TESTS=OFF -DFRK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz --target $(FUZZ_TARGETS) -j $(JOBS)
	@bash tools/run-fuzzers build-fuzz $(BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The whole suite under ThreadSanitizer (make tsan) or AddressSanitizer with UndefinedBehaviorSanitizer
# (make asan), each in a build folder of its own (TSAN_BUILD, ASAN_BUILD), apart from make test. Any
# report fails the test it comes from. SAN_CC and SAN_CXX choose the compiler (gcc by default; clang
# works too, in folders of its own). The only suppressions are for the system's font libraries: races
# in tests/tsan.supp, their lifelong caches in tests/lsan.supp.
SAN_CC     ?= gcc
SAN_CXX    ?= g++
TSAN_BUILD ?= build-tsan
ASAN_BUILD ?= build-asan
TSAN_FLAGS := -fsanitize=thread -fno-omit-frame-pointer
ASAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Under the address sanitizer GCC 12 misreads a short string assignment as an overlapping copy
# (-Wrestrict) and the states std::regex builds as used uninitialised (-Wmaybe-uninitialized): known
# false positives, which -Werror would turn into a failed build.
ASAN_FLAGS += $(if $(findstring clang,$(SAN_CXX)),,-Wno-restrict -Wno-maybe-uninitialized)
TSAN_ENV := TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp second_deadlock_stack=1"
ASAN_ENV := ASAN_OPTIONS="detect_stack_use_after_return=1 strict_init_order=1" \
            UBSAN_OPTIONS="print_stacktrace=1" LSAN_OPTIONS="suppressions=$(CURDIR)/tests/lsan.supp"

# $(call sanitized,BUILD_DIR,FLAGS,ENVIRONMENT): configure, build the suite and the art, run ctest.
define sanitized
	cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRK_BUILD_BENCH=OFF \
	  -DCMAKE_C_COMPILER=$(SAN_CC) -DCMAKE_CXX_COMPILER=$(SAN_CXX) \
	  -DCMAKE_C_FLAGS="$(2)" -DCMAKE_CXX_FLAGS="$(2)" -DCMAKE_EXE_LINKER_FLAGS="$(2)"
	cmake --build $(1) -j $(JOBS)
	$(3) cmake --build $(1) --target assets -j $(JOBS)
	$(3) ctest --test-dir $(1) --output-on-failure -j $(JOBS)
endef

tsan: deps
	$(call sanitized,$(TSAN_BUILD),$(TSAN_FLAGS),$(TSAN_ENV))

asan: deps
	$(call sanitized,$(ASAN_BUILD),$(ASAN_FLAGS),$(ASAN_ENV))

# clang-tidy over our own code with the checks of .clang-tidy (every warning fails), from the build's
# compile commands; only our folders' headers are checked, never build/ or the system's. The pack
# digests the settings schema includes are generated first.
OWN_FOLDERS := ads app bench packs platform shell tests theme_runtime themes tools
empty :=
space := $(empty) $(empty)
OWN_PATHS := $(CURDIR)/($(subst $(space),|,$(OWN_FOLDERS)))/

tidy: configure
	cmake --build $(BUILD) --target frk_archive_digest_rows -j $(JOBS)
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet -header-filter='$(OWN_PATHS)' '$(OWN_PATHS)'

# clang-format with .clang-format over every .h and .cpp file git tracks: make format rewrites them,
# make format-check names every one that differs, fails if any does, and changes nothing.
CLANG_FORMAT ?= clang-format
own_sources = git ls-files -z '*.h' '*.cpp'

format:
	@$(own_sources) | xargs -0 -P $(JOBS) -n 20 $(CLANG_FORMAT) -i

format-check:
	@$(own_sources) | xargs -0 -P $(JOBS) -n 20 $(CLANG_FORMAT) --dry-run -Werror

clean:
	rm -rf $(BUILD) build-fuzz $(TSAN_BUILD) $(ASAN_BUILD)
