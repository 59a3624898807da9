# The two commands of the README:
#   make test   install what is needed, configure, build, run every test
#   make run    install what is needed, build, start the program from build/dist
# Further targets: build, bench, bench-server, fuzz (fuzz-build, fuzz-run), dist, clean, monkey.

BUILD      ?= build
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: deps configure build test fuzz fuzz-configure fuzz-build fuzz-run run bench bench-server dist clean monkey

deps:
	@bash scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null; \
	fi

build: configure
	@date +%s > $(BUILD)/tempi-build.inizio
	@cmake --build $(BUILD) -j $(JOBS)
	@date +%s > $(BUILD)/tempi-build.fine

dist: build

# Fuzz targets need clang; they are built in a tree of their own (only they and
# what they link) and each runs briefly; FUZZ_SECONDS=n runs each for n seconds.
FUZZ_SECONDS ?=
fuzz: fuzz-build fuzz-run

fuzz-configure: deps
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then \
	  CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DZELVO_FUZZ=ON $(CMAKE_ARGS) >/dev/null; \
	fi

fuzz-build: fuzz-configure
	@if cmake --build $(FUZZ_BUILD) --target help | grep -q '^fuzzers:'; then \
	  cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers; \
	fi

fuzz-run:
	@if cmake --build $(FUZZ_BUILD) --target help | grep -q '^fuzzers:'; then \
	  cd $(FUZZ_BUILD) && FUZZ_SECONDS=$(FUZZ_SECONDS) ctest -L '^fuzz$$' -j $(JOBS) --output-on-failure \
	    --timeout $$(( $(or $(FUZZ_SECONDS),0) + 600 )); \
	else echo "fuzz: no fuzz targets"; fi

# Each test executable is one CTest test: a failing one prints its output, where
# GoogleTest names every failing case (the list at the end is always kept).
# The fuzz tree is built meanwhile, at the lowest priority, on what the tests
# leave of the processors (they wait on servers, processes and windows);
# its fuzzers run once the tests are done. At the end, the time each step took.
test: build
	@date +%s > $(BUILD)/tempi-prove.inizio
	@nice -n 19 $(MAKE) --no-print-directory fuzz-build > $(BUILD)/fuzz-build.log 2>&1 & fb=$$!; \
	  (cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600 \
	    --test-output-size-failed 2000000 --test-output-truncation middle); rc=$$?; \
	  date +%s > $(BUILD)/tempi-prove.fine; \
	  wait $$fb; frc=$$?; date +%s > $(BUILD)/tempi-fuzz-build.fine; \
	  if [ $$frc -ne 0 ]; then cat $(BUILD)/fuzz-build.log; fi; \
	  [ $$rc -eq 0 ] && [ $$frc -eq 0 ]
	@$(MAKE) --no-print-directory fuzz-run
	@date +%s > $(BUILD)/tempi-fuzz.fine
	@bash scripts/tempi $(BUILD) $(FUZZ_BUILD)

# The random-input test of the windows, long: more seeds and events than
# `make test` gives it (MONKEY_SEEDS=a,b,... and MONKEY_EVENTS=n choose), its
# two shards side by side.
MONKEY_SEEDS  ?= 1,2,3,4,5,6,7,8,9,10,11,12
MONKEY_EVENTS ?= 400
monkey: build
	@cd $(BUILD) && MONKEY_SEEDS=$(MONKEY_SEEDS) MONKEY_EVENTS=$(MONKEY_EVENTS) \
	  ctest -R '^monkey_tests(/[0-9]+)?$$' -j 2 --output-on-failure --timeout 0 --test-output-size-failed 2000000

run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/dist/newZelvo $(ARGS); \
	else \
	  echo "No display: starting newZelvo under xvfb-run."; \
	  xvfb-run -a $(BUILD)/dist/newZelvo $(ARGS); \
	fi

bench: deps
	@if [ ! -f $(BENCH_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null; \
	fi
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target benchmarks
	@cmake --build $(BENCH_BUILD) --target run_benchmarks

# The server engine behind links of 0, 2.5, 10 and 50 ms of round trip against
# the local file, per action (needs root; also part of `make bench`).
bench-server: deps
	@if [ ! -f $(BENCH_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null; \
	fi
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target shell_bench bench_importazione bench_azioni contagiri
	@bash bench/server/rete.sh $(CURDIR) $(BENCH_BUILD)/bench

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
