#!/usr/bin/env bash
# scripts/test builds every test into the modules' binaries, but with --and-sanitize, which leaves
# the input tests out of them and runs the sanitizer stage next, where they run. A copy of the
# script runs in a folder of its own, with a cmake, a ctest and an input-test binary that note how
# they were called.
set -euo pipefail
source "$(dirname "$0")/test-script-copy.sh" "$1"

calls() {
  rm -f "$work/calls"
  env -u KOBBLE_STAGE_TIMES PATH="$work/bin:$PATH" "$work/scripts/test" "$@" >/dev/null
  grep -o -e '-DKOBBLE_OMIT_INPUT_TESTS=[A-Z]*' -e '^input-tests' "$work/calls" | tr '\n' ' '
}
check "$(calls)" "-DKOBBLE_OMIT_INPUT_TESTS=OFF " "every test in the modules' binaries"
check "$(calls --and-sanitize)" "-DKOBBLE_OMIT_INPUT_TESTS=ON input-tests " \
  "the input tests left to the sanitizer stage, which runs them"
exit $fail
