#!/usr/bin/env bash
# Installs what is missing, builds the benchmark in Release and runs it: every tool's run,
# the per-year computations beside plain loops of their formulas, and report assembly.
# Each benchmark runs five times, interleaved, and the medians are shown; extra arguments go
# to the benchmark and win over these (e.g. --benchmark_filter=Balance).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBRISALDE_BENCH=ON -DBRISALDE_TESTS=OFF >/dev/null
cmake --build build-bench --target brisalde_bench -j"$(nproc)"
build-bench/bench/bin/brisalde_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true "$@"
