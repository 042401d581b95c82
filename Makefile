# Two entry points: `make run` and `make test`. Both install what is missing first.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test deps build fuzz ubsan asan ubsan-build fixtures

run: build
	./$(BUILD_DIR)/src/app/zentorvik

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	@bash scripts/install-deps.sh

# The family fixtures of tests/data written again by the builders the tests run
# (tests/tools/fixtures): every family's, or those named.
#   make fixtures [FIXTURES_DIR=<folder>] [FAMILIES="timers sensors ..."]
FIXTURES_DIR := tests/data
fixtures: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
	cmake --build $(BUILD_DIR) --target zv_write_fixtures -j $(JOBS)
	./$(BUILD_DIR)/tests/tools/zv_write_fixtures $(FIXTURES_DIR) $(FAMILIES)

# The libFuzzer targets of tests/fuzz, built with clang in their own directory. Run one with
# e.g. build-fuzz/tests/fuzz/fuzz_cad -runs=1000000 tests/data/hostile
FUZZ_DIR := build-fuzz
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++"; exit 1; }
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
	  cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DZV_FUZZ=ON; fi
	cmake --build $(FUZZ_DIR) --target fuzz -j $(JOBS)

# The suite under the address and undefined-behaviour sanitizers, one build of both, with clang
# in its own build directory and apart from `make test`, which builds with the system's compiler
# (g++): `make test` and `make ubsan` together build the project with both compilers. The first
# report ends the test (or shard, below) that made it. Leaks are reported too, less the toolkit's
# own allocations named in tests/lsan.supp. The fuzz targets are built here too and each runs
# briefly over the hostile files (tests/fuzz). Left to the first build, which runs them natively:
# the benchmarks, and the core with the shortcut checks on with the circuit tests run again
# against it (ZV_VERIFY_BUILD, the tests named checked.*), which here would double the circuit
# tests' time for checking code that only the tests link. The tests generated from seeds run
# every eighth seed, and the tests that walk long lists of like cases (every slot order of a few
# units, every fixture sheet, a sheet's schedules, the pixel tests' sheets and zooms) every eighth
# case (tests/seed_share.h); the probe checks each family fixture at one zoom of two
# (tests/families/common/zvsim_fixture.cmake); and the test programs run in eight shards each
# (ZV_TEST_SHARDS, tests/CMakeLists.txt; twelve in `make test`). A build
# directory configured with another compiler or other settings is configured again: the settings
# are kept in it and compared. `make asan` is the same; `make ubsan-build` only builds.
UBSAN_DIR := build-ubsan
UBSAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
UBSAN_CONFIG := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$(UBSAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(UBSAN_FLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(UBSAN_FLAGS)" -DZV_FUZZ_TARGETS=ON -DZV_VERIFY_BUILD=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DZV_TEST_SHARDS=8
UBSAN_STAMP := $(UBSAN_DIR)/zv-configured-with.txt
UBSAN_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ubsan asan: ubsan-build
	cd $(UBSAN_DIR) && $(UBSAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

ubsan-build: deps
	@if [ -f $(UBSAN_DIR)/CMakeCache.txt ] && { ! grep -q '^CMAKE_CXX_COMPILER:.*clang' $(UBSAN_DIR)/CMakeCache.txt || \
	    ! grep -qxF 'CMAKE_CXX_FLAGS:STRING=$(UBSAN_FLAGS)' $(UBSAN_DIR)/CMakeCache.txt || \
	    [ "$$(cat $(UBSAN_STAMP) 2>/dev/null)" != '$(UBSAN_CONFIG)' ]; }; then \
	  echo "$(UBSAN_DIR) was configured with another compiler or other settings: configuring it again"; rm -rf $(UBSAN_DIR); fi
	@if [ ! -f $(UBSAN_DIR)/build.ninja ]; then \
	  cmake -S . -B $(UBSAN_DIR) $(UBSAN_CONFIG) && echo '$(UBSAN_CONFIG)' > $(UBSAN_STAMP); fi
	cmake --build $(UBSAN_DIR) -j $(JOBS)
