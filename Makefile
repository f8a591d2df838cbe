# The two commands a fresh Debian machine needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test deps build-release build-check build-sanitize build-fuzz test-check test-sanitize test-fuzz bench clean

deps:
	bash tools/install-deps.sh

build-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTIANXIA_TESTS=OFF -DTIANXIA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build/release -j $(JOBS) --target tianxia tianxia-pack tianxia-convert

run: build-release
	./build/release/tianxia $(ARGS)

build-check: deps
	cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Debug -DTIANXIA_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build/check -j $(JOBS)

build-sanitize: deps
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTIANXIA_SANITIZE=ON -DTIANXIA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build/sanitize -j $(JOBS)

build-fuzz: deps
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIANXIA_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_FLAGS)
	cmake --build build/fuzz -j $(JOBS)

test-check: build-check
	cd build/check && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

test-sanitize: build-sanitize
	cd build/sanitize && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

test-fuzz: build-fuzz
	cd build/fuzz && ctest --output-on-failure -j $(JOBS) --no-tests=ignore

# The fuzz runs come between the two test runs, so the run ends on the sanitizer tests' summary.
test: test-check test-fuzz test-sanitize

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTIANXIA_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/bench_*; do $$b; done

clean:
	rm -rf build
