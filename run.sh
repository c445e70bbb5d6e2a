#!/usr/bin/env bash
# Installs what is missing, builds the Release program and starts it. Only the program is built
# (with the standard database files and language files beside it), not the benchmarks, which
# share the build folder with ./bench.sh.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
korv_install_deps

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORV_BUILD_TESTS=OFF \
  -DKORV_BUILD_BENCH=ON
cmake --build "$build" --target korvalinjari -j "$(nproc)"
exec "$build/bin/korvalinjari" "$@"
