#!/usr/bin/env bash
# scripts/run builds on every core unless KOBBLE_JOBS names how many jobs. A copy of the script runs
# in a folder of its own whose build is ready, with a cmake that notes its arguments.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/build-run" "$work/bin"
cp "$source_dir/scripts/run" "$work/scripts/run"
touch "$work/build-run/build.ninja"
printf '#!/bin/sh\necho "$@" > "%s/cmake-arguments"\n' "$work" > "$work/bin/cmake"
printf '#!/bin/sh\nexit 0\n' > "$work/build-run/kobble"
chmod +x "$work/bin/cmake" "$work/build-run/kobble"

jobs_used() {
  env "$@" PATH="$work/bin:$PATH" "$work/scripts/run"
  grep -o -- '--parallel [0-9]*' "$work/cmake-arguments"
}
fail=0
check() {
  if [[ $1 != "$2" ]]; then echo "expected '$2', got '$1' ($3)"; fail=1; fi
}
check "$(jobs_used -u KOBBLE_JOBS)" "--parallel $(nproc)" "every core by default"
check "$(jobs_used KOBBLE_JOBS=3)" "--parallel 3" "KOBBLE_JOBS=3"
exit $fail
