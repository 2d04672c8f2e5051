#!/usr/bin/env bash
# Checks that every CMake package a configured build found belongs to a Debian package
# that the install list brings in, directly or through its dependencies (recommends left
# out, as the installer leaves them out). A green build on a machine that happens to have
# an extra package installed would otherwise hide a missing install step.
#
#   scripts/check-deps.sh BUILD_DIR [PACKAGE_LIST]
#
# PACKAGE_LIST defaults to scripts/debian-packages.txt. Exit 0 when every package is
# covered, 1 (naming each uncovered one) otherwise, 2 when it cannot check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: check-deps.sh BUILD_DIR [PACKAGE_LIST]}
list=${2:-$here/debian-packages.txt}
cache=$build/CMakeCache.txt
[ -f "$cache" ] || { echo "check-deps: $cache not found" >&2; exit 2; }

mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")

# Everything the list brings in: the packages and their dependencies, recursively.
declare -A covered=()
while read -r name; do
  name=${name#<}; name=${name%>}; name=${name%%:*}
  [ -n "$name" ] && covered[$name]=1
done < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
           --no-breaks --no-replaces --no-enhances "${wanted[@]}" 2>/dev/null | grep -v '^ ')

# The CMake packages the build found: every <Name>_DIR in the cache that holds a config file.
status=0
checked=0
while IFS='=' read -r key dir; do
  pkg=${key%%_DIR:*}
  config=$(ls "$dir/${pkg}Config.cmake" "$dir/$(echo "$pkg" | tr 'A-Z' 'a-z')-config.cmake" 2>/dev/null | head -n 1 || true)
  [ -n "$config" ] || continue
  owner=$(dpkg -S "$(realpath "$config")" 2>/dev/null | head -n 1 | cut -d: -f1 || true)
  [ -n "$owner" ] || owner=$(dpkg -S "$config" 2>/dev/null | head -n 1 | cut -d: -f1 || true)
  if [ -z "$owner" ]; then
    echo "CMake package $pkg ($config) belongs to no Debian package"
    status=1
    continue
  fi
  checked=$((checked + 1))
  if [ -z "${covered[$owner]:-}" ]; then
    echo "CMake package $pkg ($config) comes from $owner, which $(basename "$list") does not bring in"
    status=1
  fi
done < <(grep -E '^[A-Za-z0-9_]+_DIR:(PATH|INTERNAL|STRING)=/' "$cache")

if [ "$checked" -eq 0 ]; then
  echo "check-deps: the build found no CMake package" >&2
  exit 2
fi
[ "$status" -eq 0 ] && echo "check-deps: $checked CMake packages, all brought in by $(basename "$list")"
exit "$status"
