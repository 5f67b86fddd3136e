#!/usr/bin/env bash
# CI builds every benchmark in its ordinary build, so one that no longer compiles or links fails
# it, and runs none; a build outside CI leaves them out, and the sanitizer stage never has them. A
# copy of scripts/test runs in a folder of its own, with a cmake and a ctest that note how they
# were called.
set -euo pipefail
source "$(dirname "$0")/test-script-copy.sh" "$1"

# The benchmark choice of each configure in order, the targets a build is limited to, and any
# benchmark that was called.
benches() {
  rm -f "$work/calls"
  env -u KOBBLE_STAGE_TIMES PATH="$work/bin:$PATH" "$@" "$work/scripts/test" --and-sanitize >/dev/null
  grep -o -e '-DKOBBLE_BUILD_BENCH=[A-Z]*' -e 'kobble_bench_[a-z]*' -e '--target [a-z_ ]*' "$work/calls" | tr '\n' ' '
}
check "$(benches env CI=true)" "-DKOBBLE_BUILD_BENCH=ON -DKOBBLE_BUILD_BENCH=OFF --target kobble_input_tests kobble_fuzz " \
  "CI: the benchmarks in the ordinary build, which builds every target, and none run"
check "$(benches env -u CI)" "-DKOBBLE_BUILD_BENCH=OFF -DKOBBLE_BUILD_BENCH=OFF --target kobble_input_tests kobble_fuzz " \
  "outside CI: no benchmarks"
exit $fail
