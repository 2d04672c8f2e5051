#!/usr/bin/env bash
# Installs what is missing, builds the benchmark in Release and runs it: every tool's run,
# the per-year computations beside plain loops of their formulas, report assembly, and the
# viewer opening and saving files of 1, 10 and 100 MB beside plain loops (time per MB).
# Each benchmark runs five times, interleaved, and the medians are shown; extra arguments go
# to the benchmark and win over these (e.g. --benchmark_filter=Balance).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBRISALDE_BENCH=ON -DBRISALDE_TESTS=OFF >/dev/null
cmake --build build-bench --target brisalde_bench -j"$(nproc)"
build-bench/bench/bin/brisalde_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true "$@"

# ---- Start-up of the program and of the viewer --------------------------------------------
# Wall time from launch to the first window on screen (offscreen), median of 21 runs each;
# the Qt plugin of bench/arranque.cpp ends every run there. The viewer opens a 124 KB report.
cmake --build build-bench --target brisalde brisalde-visor brisalde_arranque -j"$(nproc)" >/dev/null
informe=$(mktemp /tmp/brisalde_informe_XXXXXX.txt)
trap 'rm -f "$informe"' EXIT
for p in $(seq 25); do
  printf '\f\r\n'
  for l in $(seq 60); do printf '%6d%74s\r\n' "$((p * 100 + l))" "1961    612,4    548,0   1012,7"; done
done >"$informe"
arranque() {
  local s t=()
  for _ in $(seq 21); do
    s=$(date +%s%N)
    QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$PWD/build-bench/bench/plugins" QT_QPA_GENERIC_PLUGINS=brisalde_arranque \
      timeout 10 "$@" 2>/dev/null || { echo "$1: no window within 10 s" >&2; return 1; }
    t+=($((($(date +%s%N) - s) / 1000000)))
  done
  printf '%s\n' "${t[@]}" | sort -n | sed -n 11p
}
echo "Start-up to the first window (median of 21): brisalde $(arranque build-bench/bin/brisalde) ms," \
  "brisalde-visor with a 124 KB report $(arranque build-bench/bin/brisalde-visor "$informe") ms"
