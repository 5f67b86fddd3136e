# Sourced by the checks of scripts/test: a copy of the script in a folder of its own ($work, gone
# when the check ends), with a setup, a cmake, a ctest and an input-test binary that only note how
# they were called, in $work/calls.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin" "$work/build" "$work/build-sanitize/tests/input"
cp "$1/scripts/test" "$work/scripts/test"
noting() { printf '#!/bin/sh\necho "%s $*" >> "%s/calls"\n' "$1" "$work" > "$2"; chmod +x "$2"; }
noting setup "$work/scripts/setup"
noting cmake "$work/bin/cmake"
noting ctest "$work/bin/ctest"
noting input-tests "$work/build-sanitize/tests/input/kobble_input_tests"

fail=0
check() {
  if [[ $1 != "$2" ]]; then echo "expected '$2', got '$1' ($3)"; fail=1; fi
}
