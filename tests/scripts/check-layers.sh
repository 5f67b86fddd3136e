#!/usr/bin/env bash
# scripts/check-layers on small trees of its own: an include from below passes, one from above,
# from beside or into an unlisted module fails, and a part of a module ("low/part") sits apart.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

layers='### Layers

    low:
    low/part: low mid
    mid: low
    side: low
    high: mid side

## After the list
    ignored: high
'

# A fresh tree with the given "file:included module path" pairs.
tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src"/{low/part,mid,side,high}
  printf '%s' "$layers" >"$work/tree/CONTRIBUTING.md"
  for pair in "$@"; do
    mkdir -p "$work/tree/src/$(dirname "${pair%%:*}")"
    printf '#pragma once\n#include "%s"\n#include <vector>\n' "${pair#*:}" >>"$work/tree/src/${pair%%:*}"
  done
}

fail=0
expect() {
  local want=$1 case=$2
  shift 2
  tree "$@"
  local got=pass
  "$source_dir/scripts/check-layers" "$work/tree" >"$work/out" || got=fail
  if [[ $got != "$want" ]]; then
    echo "$case: expected $want, got $got"
    cat "$work/out"
    fail=1
  fi
}

expect pass "includes from below, directly and through another" high/H.hpp:mid/M.hpp high/I.hpp:low/L.hpp
expect pass "a module includes itself" mid/M.hpp:mid/N.hpp
expect pass "a part includes what is listed below it" low/part/P.hpp:mid/M.hpp
expect pass "a header that is no module's" low/L.hpp:QtGui/QColor
expect pass "a file outside the modules" main.cpp:high/H.hpp
expect fail "an include from above" low/L.hpp:mid/M.hpp
expect fail "an include from above, two layers up" low/L.hpp:high/H.hpp
expect fail "an include from beside" mid/M.hpp:side/S.hpp
expect fail "a module includes its own part from below it" low/L.hpp:low/part/P.hpp
expect fail "a module listed after the layers is unlisted" ignored/X.hpp:low/L.hpp
tree
mkdir "$work/tree/src/unlisted"
"$source_dir/scripts/check-layers" "$work/tree" >/dev/null && { echo "an unlisted module passed"; fail=1; }

# The message names the file, the line and the include.
tree low/L.hpp:high/H.hpp
message=$("$source_dir/scripts/check-layers" "$work/tree" || true)
[[ $message == "src/low/L.hpp:2: low includes high/H.hpp, which is not below it" ]] ||
  { echo "unexpected message: $message"; fail=1; }
exit $fail
