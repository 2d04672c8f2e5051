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
# Wall time from launch to the first window on screen (offscreen); the Qt plugin of
# bench/arranque.cpp ends every run there. The program is set against the least Qt program
# that shows one chart (bench/grafico_minimo.cpp): in each turn the two run one right after
# the other, the first of them by turns, pinned to one core (BRISALDE_BENCH_CPU, else the
# last one) so that the load of the machine falls on both alike; the ratio is the median of
# the ratios of the turns. The viewer, which opens a 124 KB report, runs after them.
cmake --build build-bench --target brisalde brisalde-visor brisalde_arranque brisalde_grafico_minimo \
  -j"$(nproc)" >/dev/null
informe=$(mktemp /tmp/brisalde_informe_XXXXXX.txt)
tiempos=$(mktemp /tmp/brisalde_arranque_XXXXXX.txt)
trap 'rm -f "$informe" "$tiempos"' EXIT
for p in $(seq 25); do
  printf '\f\r\n'
  for l in $(seq 60); do printf '%6d%74s\r\n' "$((p * 100 + l))" "1961    612,4    548,0   1012,7"; done
done >"$informe"
cpu=${BRISALDE_BENCH_CPU:-$(($(nproc) - 1))}
# EPOCHREALTIME costs no process; taskset hands over to the program with exec, and the plugin
# ends a run that shows no window within 10 s.
arranque() {
  local s=$EPOCHREALTIME e
  QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$PWD/build-bench/bench/plugins" QT_QPA_GENERIC_PLUGINS=brisalde_arranque \
    taskset -c "$cpu" "$@" >/dev/null 2>&1 || { echo "$1: no window within 10 s" >&2; return 1; }
  e=$EPOCHREALTIME
  echo $((${e//[.,]/} - ${s//[.,]/}))
}
minimo=build-bench/bench/bin/brisalde_grafico_minimo
vueltas=61
for v in $(seq "$vueltas"); do
  if ((v % 2)); then
    m=$(arranque "$minimo"); b=$(arranque build-bench/bin/brisalde)
  else
    b=$(arranque build-bench/bin/brisalde); m=$(arranque "$minimo")
  fi
  w=$(arranque build-bench/bin/brisalde-visor "$informe")
  echo "$m $b $w"
done >"$tiempos"
mediana() { LC_ALL=C sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
echo "Start-up to the first window (median of $vueltas turns, on core $cpu):" \
  "brisalde $(awk '{print $2 / 1000}' "$tiempos" | mediana) ms," \
  "$(awk '{printf "%.3f\n", $2 / $1}' "$tiempos" | mediana) times the least program with a chart" \
  "($(awk '{print $1 / 1000}' "$tiempos" | mediana) ms);" \
  "brisalde-visor with a 124 KB report $(awk '{print $3 / 1000}' "$tiempos" | mediana) ms"
