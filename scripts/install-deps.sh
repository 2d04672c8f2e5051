#!/usr/bin/env bash
# Installs what the build and the tests need on Debian, when it is missing. The list is
# scripts/debian-packages.txt, or the list given (one package a line, "#" starts a comment).
set -euo pipefail
here=$(dirname "$0")
list=${1:-$here/debian-packages.txt}
mapfile -t pkgs < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
