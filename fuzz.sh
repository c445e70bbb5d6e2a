#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer programs of every reader (clang with
# AddressSanitizer and UBSan, in build/fuzz) and runs each for the given number of seconds
# (300 by default), up to four side by side. Every run starts from the committed seeds
# (tests/fuzz/<target>/) and the corpus of earlier runs (build/fuzz/corpus/<target>/); an input
# that crashes, runs over 10 s, leaks or breaks a check of its target stops that run and is kept
# in build/fuzz/findings/<target>/. The table at the end gives the executions, the coverage and
# the corpus of each target; the exit status is 1 when any run found a fault.
#
#   ./fuzz.sh            # five minutes per target
#   ./fuzz.sh 30         # thirty seconds per target
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
korv_install_deps "${KORV_FUZZ_PACKAGES[@]}"

seconds=${1:-300}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 [seconds per target]" >&2
  exit 2
fi
# Other work shares the machine: at most four cores, for the build and the runs alike.
cores=$(nproc)
jobs=$((cores < 4 ? cores : 4))

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DKORV_FUZZ=ON -DKORV_SANITIZE=OFF -DKORV_BUILD_TESTS=OFF -DKORV_BUILD_BENCH=OFF
cmake --build "$build" --target korv_fuzzers -j "$jobs"

mapfile -t targets < "$build/fuzz_targets.txt"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets write their inputs into temporary files: in memory where the system offers it.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

run_target() {
  local t=$1
  local dict=()
  # The words of a format, where the target has them, guide the mutations.
  if [ -f "tests/fuzz/$t.dict" ]; then dict=(-dict="tests/fuzz/$t.dict"); fi
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  "$build/bin/korv_fuzz_$t" "${dict[@]}" "$build/corpus/$t" "tests/fuzz/$t" \
    -max_total_time="$seconds" -timeout=10 -detect_leaks=1 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$t/" -print_final_stats=1 >"$build/logs/$t.log" 2>&1
}

mkdir -p "$build/logs"
echo "Fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
started=$(date +%s)
declare -A status
pids=()
names=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run_target "$t" &
  pids+=($!)
  names+=("$t")
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then status[${names[$i]}]=ok; else status[${names[$i]}]=FAULT; fi
done

# The figures of each run from libFuzzer's own last lines.
faults=0
printf '\n%-18s %-6s %12s %8s %8s %14s\n' target result executions cov features corpus
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  line=$(grep -E '^#[0-9]+' "$log" | grep -E ' cov: ' | tail -1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<<"$line" | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' <<<"$line" | grep -o '[0-9]*' || true)
  corp=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' <<<"$line" | cut -d' ' -f2 || true)
  printf '%-18s %-6s %12s %8s %8s %14s\n' "$t" "${status[$t]}" "${execs:--}" "${cov:--}" \
    "${ft:--}" "${corp:--}"
  if [ "${status[$t]}" != ok ]; then
    faults=1
    echo "  $log:"
    grep -E 'ERROR|SUMMARY|Fuzz check failed|Test unit written|deadly signal|timeout' "$log" \
      | head -5 | sed 's/^/    /'
  fi
done
echo "Took $(($(date +%s) - started)) s of fuzzing; logs in $build/logs/"
exit "$faults"
