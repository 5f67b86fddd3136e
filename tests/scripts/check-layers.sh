#!/usr/bin/env bash
# scripts/check-layers on small trees of its own: an include from below passes, one from above,
# from beside or into an unlisted module fails, and a part of a module ("low/part") sits apart.
# Tests follow their module's layer, and include another module's fixture with code only where
# their binary links or compiles it.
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

### Without Qt

    low mid

## After the list
    ignored: high
'

# The fixtures and the CMake files every tree has: the middle layer's fixtures library links the
# low one's; the high tests link the middle fixtures; "whole", a test folder of no module, links the
# high module and compiles one of the side's fixtures.
base() {
  local file
  for file in src/low/L.hpp src/mid/M.hpp src/side/S.hpp src/high/H.hpp \
    tests/{low/fixtures/LowRig,mid/fixtures/MidRig,side/fixtures/SideRig}.{hpp,cpp} \
    tests/low/fixtures/LowValues.hpp tests/high/fixtures/HighValues.hpp; do
    mkdir -p "$work/tree/$(dirname "$file")"
    printf '#pragma once\n' >"$work/tree/$file"
  done
  printf 'kobble_test_fixtures(mid FILES MidRig.cpp # (a comment)\n  LIBS kobble::mid kobble_low_fixtures)\n' \
    >"$work/tree/src/mid/CMakeLists.txt"
  printf 'if(TARGET kobble_high_tests)\n  target_link_libraries(kobble_high_tests PRIVATE\n    kobble_mid_fixtures)\nendif()\n' \
    >"$work/tree/src/high/CMakeLists.txt"
  mkdir -p "$work/tree/tests/whole"
  printf 'set(rigs ${PROJECT_SOURCE_DIR}/tests/side/fixtures/SideRig.cpp)\nkobble_test_binary(kobble_whole_tests SOURCES WholeTest.cpp ${rigs}\n  LIBS kobble::high)\n' \
    >"$work/tree/tests/whole/CMakeLists.txt"
}

# A fresh tree with the given "file:included path" pairs, the files under src/ unless they start
# with tests/.
tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src"/{low/part,mid,side,high}
  printf '%s' "$layers" >"$work/tree/CONTRIBUTING.md"
  base
  local pair file
  for pair in "$@"; do
    file=${pair%%:*}
    [[ $file == tests/* ]] || file=src/$file
    mkdir -p "$work/tree/$(dirname "$file")"
    printf '#include "%s"\n#include <vector>\n' "${pair#*:}" >>"$work/tree/$file"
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
expect pass "a test includes its module, what is below it and its own fixtures" \
  tests/mid/MidTest.cpp:mid/M.hpp tests/mid/MidTest.cpp:low/L.hpp tests/mid/MidTest.cpp:mid/fixtures/MidRig.hpp
expect pass "a test of a part includes what is listed below the part" tests/low/part/PartTest.cpp:mid/M.hpp
expect fail "a test includes a module above its own" tests/low/LowTest.cpp:mid/M.hpp
expect fail "a test includes a module beside its own" tests/mid/MidTest.cpp:side/S.hpp
expect fail "a fixture's header includes a module above its own" tests/low/fixtures/LowRig.hpp:high/H.hpp
expect pass "a test includes fixtures its binary links, directly and through another fixtures library" \
  tests/high/HighTest.cpp:mid/fixtures/MidRig.hpp tests/high/HighTest.cpp:low/fixtures/LowRig.hpp
expect fail "a test includes a fixture from below that its binary does not link" tests/mid/MidTest.cpp:low/fixtures/LowRig.hpp
expect fail "a test includes a fixture from beside" tests/high/HighTest.cpp:side/fixtures/SideRig.hpp
expect pass "a header-only fixture from below" tests/mid/MidTest.cpp:low/fixtures/LowValues.hpp
expect fail "a header-only fixture from above" tests/mid/MidTest.cpp:high/fixtures/HighValues.hpp
expect pass "a folder of no module includes what its binary links and compiles" \
  tests/whole/WholeTest.cpp:low/L.hpp tests/whole/WholeTest.cpp:side/fixtures/SideRig.hpp
expect fail "a folder of no module includes a fixture its binary neither links nor compiles" \
  tests/whole/WholeTest.cpp:low/fixtures/LowRig.hpp
expect fail "a folder with no binary includes a module" tests/loose/Peer.cpp:low/L.hpp
expect pass "a test includes a header that is nobody's" tests/low/LowTest.cpp:gtest/gtest.h
tree
printf '#include <QString>\n' >"$work/tree/src/side/Q.cpp"
printf '#include <QString>\n' >"$work/tree/src/low/part/Q.cpp"
printf 'kobble_module(side PRIVATE_DEPS Qt6::Core)\n' >"$work/tree/src/side/CMakeLists.txt"
"$source_dir/scripts/check-layers" "$work/tree" >/dev/null || { echo "Qt outside the pure modules failed"; fail=1; }
for qt in 'src/low/L.cpp:#include <QString>' 'src/mid/M.cpp:#include <QtCore/QStringView>' \
  'src/mid/CMakeLists.txt:kobble_module(mid PRIVATE_DEPS ICU::uc Qt6::Core)'; do
  tree
  printf '%s\n' "${qt#*:}" >"$work/tree/${qt%%:*}"
  "$source_dir/scripts/check-layers" "$work/tree" >"$work/out" && { echo "Qt in a pure module passed: $qt"; fail=1; }
done
tree low/L.cpp:mid/M.hpp
printf '#include <QtCore/QUrl>\n' >>"$work/tree/src/low/L.cpp"
printf 'kobble_module(mid PRIVATE_DEPS ICU::uc Qt6::Core)\n' >"$work/tree/src/mid/CMakeLists.txt"
message=$("$source_dir/scripts/check-layers" "$work/tree" || true)
[[ $message == "src/low/L.cpp:1: low includes mid/M.hpp, which is not below it
src/low/L.cpp:3: low uses no Qt, and includes <QtCore/QUrl>
src/mid/CMakeLists.txt:1: mid uses no Qt, and links Qt6::Core" ]] ||
  { echo "unexpected message: $message"; fail=1; }
tree
mkdir "$work/tree/src/unlisted"
"$source_dir/scripts/check-layers" "$work/tree" >/dev/null && { echo "an unlisted module passed"; fail=1; }

# The message names the file, the line and the include.
tree low/L.hpp:high/H.hpp
message=$("$source_dir/scripts/check-layers" "$work/tree" || true)
[[ $message == "src/low/L.hpp:2: low includes high/H.hpp, which is not below it" ]] ||
  { echo "unexpected message: $message"; fail=1; }
tree tests/high/HighTest.cpp:side/fixtures/SideRig.hpp
message=$("$source_dir/scripts/check-layers" "$work/tree" || true)
[[ $message == "tests/high/HighTest.cpp:1: the tests of high include side/fixtures/SideRig.hpp, whose code kobble_high_tests neither links nor compiles" ]] ||
  { echo "unexpected message: $message"; fail=1; }
exit $fail
