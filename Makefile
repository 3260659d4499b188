# The two commands of the README, plus the benchmarks and the fuzzer.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build app assets run test bench fuzz clean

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

fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++"; exit 1; }
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	  -DFRK_FUZZ=ON -DFRK_BUILD_TESTS=OFF -DFRK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz --target fuzz_movie_reader fuzz_pack_installer -j $(JOBS)
	@echo "run: LSAN_OPTIONS=suppressions=tests/fuzz/lsan.supp ./build-fuzz/tests/fuzz/fuzz_movie_reader -dict=tests/fuzz/movie_reader.dict -max_len=1048576 -rss_limit_mb=4096 -max_total_time=60 build-fuzz/fuzz-corpus $(BUILD)/assets/movies"
	@echo "(the generated theme movies in $(BUILD)/assets/movies seed the dress-up runtime: make assets first)"
	@echo "run: LSAN_OPTIONS=suppressions=tests/fuzz/lsan.supp ./build-fuzz/tests/fuzz/fuzz_pack_installer -dict=tests/fuzz/pack_installer.dict -max_len=65536 -rss_limit_mb=4096 -max_total_time=60 build-fuzz/pack-fuzz-corpus"

clean:
	rm -rf $(BUILD) build-fuzz
