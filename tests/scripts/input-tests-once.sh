#!/usr/bin/env bash
# scripts/test builds every test into the modules' binaries, but with --and-sanitize, which leaves
# the input tests out of them and runs the sanitizer stage next, where they run. A copy of the
# script runs in a folder of its own, with a cmake, a ctest and an input-test binary that note how
# they were called.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin" "$work/build" "$work/build-sanitize/tests/input"
cp "$source_dir/scripts/test" "$work/scripts/test"
noting() { printf '#!/bin/sh\necho "%s $*" >> "%s/calls"\n' "$1" "$work" > "$2"; chmod +x "$2"; }
noting setup "$work/scripts/setup"
noting cmake "$work/bin/cmake"
noting ctest "$work/bin/ctest"
noting input-tests "$work/build-sanitize/tests/input/kobble_input_tests"

calls() {
  rm -f "$work/calls"
  env -u KOBBLE_STAGE_TIMES PATH="$work/bin:$PATH" "$work/scripts/test" "$@" >/dev/null
  grep -o -e '-DKOBBLE_OMIT_INPUT_TESTS=[A-Z]*' -e '^input-tests' "$work/calls" | tr '\n' ' '
}
fail=0
check() {
  if [[ $1 != "$2" ]]; then echo "expected '$2', got '$1' ($3)"; fail=1; fi
}
check "$(calls)" "-DKOBBLE_OMIT_INPUT_TESTS=OFF " "every test in the modules' binaries"
check "$(calls --and-sanitize)" "-DKOBBLE_OMIT_INPUT_TESTS=ON input-tests " \
  "the input tests left to the sanitizer stage, which runs them"
exit $fail
