# Two entry points: `make run` and `make test`. Both install what is missing first.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test deps build fuzz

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

# The libFuzzer targets of tests/fuzz, built with clang in their own directory. Run one with
# e.g. build-fuzz/tests/fuzz/fuzz_cad -runs=1000000 tests/data/hostile
FUZZ_DIR := build-fuzz
fuzz:
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++"; exit 1; }
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
	  cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DZV_FUZZ=ON; fi
	cmake --build $(FUZZ_DIR) --target fuzz -j $(JOBS)
