#!/usr/bin/env bash
# Installs what is missing, builds Release with the benchmarks and runs every benchmark program
# (build/release/bin/korv_bench_*). Arguments go to each program, e.g.
#   ./bench.sh --benchmark_filter=Circle
# JOBS sets the number of parallel compile jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
korv_install_deps

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORV_BUILD_TESTS=OFF \
  -DKORV_BUILD_BENCH=ON
cmake --build "$build" -j "${JOBS:-$(nproc)}"
shopt -s nullglob
programs=("$build"/bin/korv_bench_*)
if [ ${#programs[@]} -eq 0 ]; then
  echo "No benchmark programs were built." >&2
  exit 1
fi
for exe in "${programs[@]}"; do
  echo "== $(basename "$exe")"
  "$exe" "$@"
done
