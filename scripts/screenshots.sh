#!/usr/bin/env bash
# Builds, then takes headless screenshots of the windows: every capture program
# (build/bin/captura-*) draws its windows and saves PNG files into the folder given
# (default build/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
scripts/install-deps.sh
scripts/build.sh
mkdir -p "$out"
# Absolute: a run of the workbench makes the program's folder current.
out=$(realpath "$out")
export QT_QPA_PLATFORM=offscreen
for p in build/bin/captura-*; do
  [ -x "$p" ] && "$p" "$out"
done
ls "$out"
