#!/usr/bin/env bash
# Installs what is missing, builds the tests with ThreadSanitizer (build/tsan) and runs the tests
# of the program's threads: the accurate calculation's worker and its waiting dialog (tests
# named *Accurate*, test suites named *Waiting*), printing with its event processing (test
# suites named *Print*, *Report* or *Pdf*) and the end-to-end run through the main window.
# What happens inside Qt is not checked (tests/tsan-suppressions.txt says why); any report
# fails its test. Arguments go to ctest (e.g. ./tsan.sh -R Accurate). JOBS sets the number of
# parallel jobs (default: all cores). Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
korv_install_deps fonts-dejavu-extra

build=build/tsan
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DKORV_TSAN=ON -DKORV_SANITIZE=OFF -DKORV_WERROR=ON -DKORV_BUILD_TESTS=ON -DKORV_BUILD_BENCH=OFF \
  -DKORV_TEST_SHARDS=0
cmake --build "$build" -j "$jobs"

# The threaded tests, by name: Suite.Test (this build runs each test as a CTest test of its own).
threaded='Accurate|^[A-Za-z0-9_]*(Waiting|Print|Report|Pdf)[A-Za-z0-9_]*\.'
threaded+='|^FileMenuTest\.ADesignMadeOnThePilePageComesBackFromTheCommandLine$'
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan-suppressions.txt:halt_on_error=0:exitcode=66:second_deadlock_stack=1:history_size=4"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 1200 -R "$threaded" "$@"
