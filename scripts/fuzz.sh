#!/usr/bin/env bash
# Fuzzes every reader: builds the harnesses of tests/fuzz with clang as libFuzzer programs
# under AddressSanitizer and UndefinedBehaviorSanitizer (in build-fuzz/), then runs each for
# SECONDS (default 30) on its seed corpus and reproducers. New inputs go to
# build-fuzz/corpus/<harness>/, never into the source tree; an input that makes a harness
# fail is kept in build-fuzz/hallazgos/<harness>/ and its log in build-fuzz/logs/.
#
#   bash scripts/fuzz.sh [SECONDS] [HARNESS...]
#
# Exit 0 when no harness failed, 1 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
scripts/install-deps.sh
scripts/install-deps.sh scripts/fuzz-packages.txt
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBRISALDE_FUZZ=ON -DBRISALDE_SANITIZE=ON -DBRISALDE_GUI=OFF -DBRISALDE_TESTS=OFF >/dev/null
cmake --build build-fuzz --target brisalde_fuzz -j"$(nproc)"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do
    h=${f#tests/fuzz/fuzz_}
    harnesses+=("${h%.cpp}")
  done
fi

# The harnesses' scratch folders, removed at the end even when a harness crashed.
scratch=$(mktemp -d /dev/shm/brisalde-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export BRISALDE_FUZZ_TMP=$scratch

failed=0
for h in "${harnesses[@]}"; do
  work=build-fuzz/corpus/$h
  found=build-fuzz/hallazgos/$h
  log=build-fuzz/logs/$h.log
  mkdir -p "$work" "$found" build-fuzz/logs
  folders=("$work" "tests/fuzz/corpus/$h")
  [ -d "tests/fuzz/reproducers/$h" ] && folders+=("tests/fuzz/reproducers/$h")
  status=0
  "build-fuzz/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$found/" "${folders[@]}" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    echo "$h: ${runs:-?} inputs, nothing found"
  else
    echo "$h: FAILED after ${runs:-?} inputs (exit $status); see $log and $found/"
    failed=1
  fi
done
exit "$failed"
