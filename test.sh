#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer, UndefinedBehaviorSanitizer and
# -Werror, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
korv_install_deps "${KORV_TEST_PACKAGES[@]}"

# No folder includes a header of a folder above it (the order: scripts/check_dependencies.py).
/usr/bin/python3 scripts/check_dependencies.py

build=build/test
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DKORV_SANITIZE=ON -DKORV_WERROR=ON -DKORV_BUILD_TESTS=ON -DKORV_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
