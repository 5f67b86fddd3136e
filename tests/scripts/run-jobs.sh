#!/usr/bin/env bash
# scripts/run builds on every core unless KOBBLE_JOBS names how many jobs, and says nothing of the
# build when there is nothing to build. A copy of the script runs in a folder of its own whose build
# is ready, with a cmake that notes its arguments and a ninja that finds work unless told there is none.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/build-run" "$work/bin"
cp "$source_dir/scripts/run" "$work/scripts/run"
touch "$work/build-run/build.ninja"
printf '#!/bin/sh\necho "$@" > "%s/cmake-arguments"\n' "$work" > "$work/bin/cmake"
printf '#!/bin/sh\nif [ -e "%s/up-to-date" ]; then echo "ninja: no work to do."; else echo "[1/1] Linking CXX executable kobble"; fi\n' \
  "$work" > "$work/bin/ninja"
printf '#!/bin/sh\necho "the answer"\n' > "$work/build-run/kobble"
chmod +x "$work/bin/cmake" "$work/bin/ninja" "$work/build-run/kobble"

jobs_used() {
  env "$@" PATH="$work/bin:$PATH" "$work/scripts/run" >/dev/null
  grep -o -- '--parallel [0-9]*' "$work/cmake-arguments"
}
fail=0
check() {
  if [[ $1 != "$2" ]]; then echo "expected '$2', got '$1' ($3)"; fail=1; fi
}
check "$(jobs_used -u KOBBLE_JOBS)" "--parallel $(nproc)" "every core by default"
check "$(jobs_used KOBBLE_JOBS=3)" "--parallel 3" "KOBBLE_JOBS=3"
touch "$work/up-to-date"
rm -f "$work/cmake-arguments"
check "$(PATH="$work/bin:$PATH" "$work/scripts/run" 2>&1)" "the answer" "nothing to build: the program's answer alone"
check "$(ls "$work/cmake-arguments" 2>/dev/null)" "" "nothing to build: no build"
exit $fail
