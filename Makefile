# The two commands of the README: `make play` and `make test`.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
ARGS ?=
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600
SOAK_FRAMES ?= 10000000
SOAK_SEED ?= $(shell date +%s)
ARENA ?= expert hard

.PHONY: setup configure build play test bench arena format install deb fuzz soak update-po

setup:
	scripts/setup

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) > /dev/null

build: configure
	cmake --build $(BUILD)

# The game alone: the tests, tools and benchmarks are for make test.
play: configure
	cmake --build $(BUILD) --target numbrel
	$(BUILD)/app/numbrel $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j2

bench: build
	cmake --build $(BUILD) --target bench

arena: configure
	cmake --build $(BUILD) --target arena
	$(BUILD)/tools/arena/arena $(ARENA)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Brings po/*.po up to the texts the code and the art now use.
update-po: configure
	cmake --build $(BUILD) --target update-po

deb: build
	cd $(BUILD) && cpack -G DEB

# run.sh exits 77 (a skipped test for ctest) where clang or libFuzzer is missing.
fuzz: setup
	@tests/fuzz/run.sh $(CURDIR) $(CURDIR)/build-fuzz $(FUZZ_SECONDS) $(CURDIR)/build-fuzz/corpus || \
	  { status=$$?; [ $$status -ne 77 ] || echo "make fuzz needs clang and its libFuzzer:" \
	    "apt-get install clang libclang-rt-dev"; exit 1; }

soak: setup
	cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMBREL_SANITIZE=ON > /dev/null
	cmake --build build-soak --target monkey
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	  build-soak/tests/soak/monkey --seed $(SOAK_SEED) --frames $(SOAK_FRAMES)

format: setup
	find app engine storage platform common board numbered classic match frontend tutorial tests bench tools baked \
	  -name '*.cpp' -o -name '*.h' | xargs clang-format -i
