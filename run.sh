#!/usr/bin/env bash
# Installs what is missing, builds the Release program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
korv_install_deps

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORV_BUILD_TESTS=OFF \
  -DKORV_BUILD_BENCH=ON
cmake --build "$build" -j "$(nproc)"
exec "$build/bin/korvalinjari" "$@"
