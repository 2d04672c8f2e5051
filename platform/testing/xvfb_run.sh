#!/usr/bin/env bash
# Runs a test program on the xcb platform under an X server of its own (Xvfb, no window
# manager): the server takes the first free display number and tells it through a pipe
# (-displayfd), and it ends with the run, whatever the run's outcome.
#
#   xvfb_run.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
command -v Xvfb >/dev/null || { echo "xvfb_run: Xvfb not found (package xvfb)" >&2; exit 1; }
tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/log" &
pid=$!
# The number arrives once the server accepts connections; a server that dies closes the pipe.
display=
read -r -t 20 display <"$tmp/display" || true
if [ -z "$display" ]; then
  echo "xvfb_run: the X server did not start" >&2
  cat "$tmp/log" >&2
  exit 1
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
