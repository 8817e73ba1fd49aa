# The two commands of the README: `make play` and `make test`.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
PREFIX ?= /usr/local
ARGS ?=
PREFIX ?= /usr/local

.PHONY: setup build play test bench format install deb

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) > /dev/null
	cmake --build $(BUILD)

play: build
	$(BUILD)/app/numbrel $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j2

bench: build
	cmake --build $(BUILD) --target bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

deb: build
	cd $(BUILD) && cpack -G DEB

format:
	find app engine platform common board numbered classic match frontend tutorial tests bench tools \
	  -name '*.cpp' -o -name '*.h' | xargs clang-format -i
