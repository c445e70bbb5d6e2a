#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer programs of every reader (clang with
# AddressSanitizer and UBSan, in build/fuzz) and runs each for the given number of seconds
# (300 by default), up to four side by side. Each target first runs the two inputs at and just
# past its reader's size limit, which it writes itself into a temporary folder (64 MiB for the
# databases and the profile catalogue, 8 MiB for the INI and language files, 4 MiB for a design,
# 1 MiB for the update page, 128 KiB for a word of the command line); then it fuzzes from the
# committed seeds (tests/fuzz/<target>/) and the corpus of earlier runs
# (build/fuzz/corpus/<target>/), making inputs up to one byte past that limit (-max_len). The
# inputs at the limit stay out of the corpus, whose small inputs keep the fuzzing fast. An input
# that crashes, runs over 10 s, leaks or breaks a check of its target stops that run and is kept
# in build/fuzz/findings/<target>/. The table at the end gives the executions, the coverage and
# the corpus of each target, the longest input the fuzzer made itself in that run ("made": not
# a seed, nor the corpus, nor an input at the limit) and the longest input the target ran (the
# one just past its reader's limit); the exit status is 1 when any run found a fault.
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
  local options=(-timeout=10 -detect_leaks=1 -rss_limit_mb=2048
                 -artifact_prefix="$build/findings/$t/")
  # The inputs at and just past the reader's limit, run once each, and the longest input to make.
  local limits max_len status=0
  limits=$(mktemp -d "${TMPDIR:-/tmp}/korv_limits_$t.XXXXXX")
  max_len=$(KORV_FUZZ_LIMIT_INPUTS="$limits" KORV_FUZZ_SEEDS="tests/fuzz/$t" \
            "$build/bin/korv_fuzz_$t" 2>"$build/logs/$t.limits.log") || status=$?
  if [ "$status" -eq 0 ]; then
    echo "Longest input: $max_len bytes" >>"$build/logs/$t.limits.log"
    "$build/bin/korv_fuzz_$t" -max_len="$max_len" "${options[@]}" \
      "$limits/at_limit" "$limits/past_limit" >>"$build/logs/$t.limits.log" 2>&1 || status=$?
  fi
  rm -rf "$limits"
  if [ "$status" -ne 0 ]; then
    return "$status"
  fi
  "$build/bin/korv_fuzz_$t" "${dict[@]}" "$build/corpus/$t" "tests/fuzz/$t" \
    -max_len="$max_len" -max_total_time="$seconds" "${options[@]}" -print_final_stats=1 \
    >"$build/logs/$t.log" 2>&1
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
printf '\n%-18s %-6s %12s %8s %8s %14s %10s %10s\n' target result executions cov features corpus \
  made largest
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  line=$(grep -E '^#[0-9]+' "$log" | grep -E ' cov: ' | tail -1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<<"$line" | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' <<<"$line" | grep -o '[0-9]*' || true)
  corp=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' <<<"$line" | cut -d' ' -f2 || true)
  # The longest input the target ran: the one just past its reader's limit, once it ran.
  largest=-
  if grep -q 'Executed .*/past_limit in' "$build/logs/$t.limits.log" 2>/dev/null; then
    largest=$(grep -o 'Longest input: [0-9]*' "$build/logs/$t.limits.log" | grep -o '[0-9]*$')
  fi
  # The longest input the fuzzer made itself in this run, as the target noted it.
  made=$(grep -o 'Longest input made: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  printf '%-18s %-6s %12s %8s %8s %14s %10s %10s\n' "$t" "${status[$t]}" "${execs:--}" "${cov:--}" \
    "${ft:--}" "${corp:--}" "${made:--}" "$largest"
  if [ "${status[$t]}" != ok ]; then
    faults=1
    for file in "$build/logs/$t.limits.log" "$log"; do
      [ -f "$file" ] || continue
      echo "  $file:"
      grep -E 'ERROR|SUMMARY|Fuzz check failed|Test unit written|deadly signal|timeout' "$file" \
        | head -5 | sed 's/^/    /'
    done
  fi
done
echo "Took $(($(date +%s) - started)) s of fuzzing; logs in $build/logs/"
exit "$faults"
