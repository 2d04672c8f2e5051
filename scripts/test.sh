#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless), then replays the fuzz
# harnesses' corpus and reproducers under AddressSanitizer and UndefinedBehaviorSanitizer.
# With --sanitize the tests run under AddressSanitizer and UndefinedBehaviorSanitizer too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dir=build
args=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  args=(-DBRISALDE_SANITIZE=ON)
fi
# The benchmarks are built too, so that they keep compiling and their packages are checked.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISALDE_BENCH=ON "${args[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300

# The fuzz harnesses, each fed every file of its corpus and reproducer folders once (no new
# fuzzing): built with g++ under the sanitizers, only they and the libraries they use.
cmake -S . -B build-fuzz-replay -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
  -DBRISALDE_FUZZ=ON -DBRISALDE_SANITIZE=ON -DBRISALDE_GUI=OFF -DBRISALDE_TESTS=OFF >/dev/null
cmake --build build-fuzz-replay --target brisalde_fuzz -j"$(nproc)"
ctest --test-dir build-fuzz-replay --output-on-failure -j"$(nproc)" --timeout 300
