#!/usr/bin/env bash
# Installs what is missing, builds the engines' benchmark in Release and runs it
# (extra arguments go to the benchmark, e.g. --benchmark_filter=Balance).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBRISALDE_BENCH=ON -DBRISALDE_TESTS=OFF >/dev/null
cmake --build build-bench --target brisalde_bench -j"$(nproc)"
exec build-bench/bench/bin/brisalde_bench "$@"
