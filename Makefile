# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Front door: `make run` to play, `make test` to run every test.
# Both install the Debian packages that are missing first.

BUILD_DIR ?= build
TEST_DIR  ?= build-tests
BENCH_DIR ?= build-bench
PACKAGE_DIR ?= build-package
WINDOWS_DIR ?= build-windows
JOBS      ?= $(shell nproc)

.PHONY: all deps windows-deps build run test bench package windows test-windows clean

all: build

deps:
	@scripts/install-deps

windows-deps: deps
	@scripts/install-deps scripts/windows/packages.txt

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/quorbel-bandeiras

# Tests build in their own folder with AddressSanitizer and UBSan.
test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUORBEL_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# Start-up time and resident memory of the game against bare Qt windows,
# then the totals store with a 50 MB file against plain reads and writes,
# each measured in one run.
bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DQUORBEL_TESTS=OFF -DQUORBEL_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target bench_startup
	$(BENCH_DIR)/bin/bench_startup
	cmake --build $(BENCH_DIR) -j $(JOBS) --target bench_store
	$(BENCH_DIR)/bin/bench_store

# The Debian package, a release build of its own: $(PACKAGE_DIR)/quorbel-bandeiras_*.deb
package: deps
	scripts/make-package $(PACKAGE_DIR)

# The Windows installer, cross-built here: $(WINDOWS_DIR)/quorbel-bandeiras-*-setup.exe.
# The first run builds Qt for Windows into a cache (scripts/windows/build-qt).
windows: windows-deps
	scripts/windows/make-windows $(WINDOWS_DIR)

# The Windows build's tests, its installer and the installed game, under Wine.
test-windows: windows-deps
	scripts/windows/test-windows $(WINDOWS_DIR)

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(BENCH_DIR) $(PACKAGE_DIR) $(WINDOWS_DIR)
