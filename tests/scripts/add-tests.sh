#!/usr/bin/env bash
# cmake/KobbleAddTests.cmake on a binary of its own that lists three suites: a plain one gets one
# entry that runs the whole suite, one whose file reaches a fixture of its own process through
# another header gets an entry per test, and a suite spread over two files, one of them reaching
# such a fixture, gets an entry per test too. The suites a wrapper runs (named, or matched by a
# pattern) get no entry, whether their file reaches such a fixture or not.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tests/plain" "$work/tests/desk/fixtures" "$work/tests/mix"
printf '#include "plain/Other.hpp"\n' >"$work/tests/plain/PlainTest.cpp"
printf '#pragma once\n#include <vector>\n' >"$work/tests/plain/Other.hpp"
printf '#include "desk/fixtures/Window.hpp"\n' >"$work/tests/desk/DeskTest.cpp"
printf '#pragma once\n#include "desk/fixtures/Server.hpp"\n' >"$work/tests/desk/fixtures/Window.hpp"
printf '#pragma once\n' >"$work/tests/desk/fixtures/Server.hpp"
printf '#include "plain/Other.hpp"\n' >"$work/tests/mix/MixOneTest.cpp"
printf '#include "fixtures/Window.hpp"\n' >"$work/tests/mix/MixTwoTest.cpp"
mkdir -p "$work/tests/mix/fixtures"
printf '#pragma once\n#include "desk/fixtures/Server.hpp"\n' >"$work/tests/mix/fixtures/Window.hpp"

cat >"$work/binary" <<EOF
#!/bin/sh
[ "\$1" = --gtest_list_tests ] || exit 1
cat >"\${2#--gtest_output=json:}" <<'JSON'
{"tests": 7, "name": "AllTests", "testsuites": [
 {"name": "Plain", "tests": 2, "testsuite": [
  {"name": "One", "file": "$work/tests/plain/PlainTest.cpp", "line": 1},
  {"name": "Two", "file": "$work/tests/plain/PlainTest.cpp", "line": 2}]},
 {"name": "Desk", "tests": 1, "testsuite": [
  {"name": "Shows", "file": "$work/tests/desk/DeskTest.cpp", "line": 1}]},
 {"name": "Mix", "tests": 2, "testsuite": [
  {"name": "First", "file": "$work/tests/mix/MixOneTest.cpp", "line": 1},
  {"name": "Second", "file": "$work/tests/mix/MixTwoTest.cpp", "line": 1}]},
 {"name": "BusLive", "tests": 1, "testsuite": [
  {"name": "Answers", "file": "$work/tests/plain/PlainTest.cpp", "line": 3}]},
 {"name": "CalendarEdsLive", "tests": 1, "testsuite": [
  {"name": "Reads", "file": "$work/tests/desk/DeskTest.cpp", "line": 2}]}]}
JSON
EOF
chmod +x "$work/binary"

cmake -D TEST_EXECUTABLE="$work/binary" -D CTEST_FILE="$work/tests.cmake" -D TEST_LIST=listed \
  -D TESTS_DIR="$work/tests" -D "OWN_PROCESS=other/Bus.hpp|desk/fixtures/Server.hpp" \
  -D "WRAPPED=BusLive|*EdsLive*" -D TIMEOUT=10 -P "$source_dir/cmake/KobbleAddTests.cmake"

# What CTest would make of the file: each entry's name and arguments, and the entries skipping.
cat >"$work/read.cmake" <<EOF
function(add_test name)
  list(JOIN ARGN " " arguments)
  string(REPLACE "$work/" "" arguments "\${arguments}")
  message("\${name}: \${arguments}")
endfunction()
function(set_tests_properties name)
  message("\${name} skips")
endfunction()
include("$work/tests.cmake")
list(JOIN listed "," names)
message("listed \${names}")
EOF
got=$(cmake -P "$work/read.cmake" 2>&1)
want='Plain: binary --gtest_filter=Plain.*
Desk.Shows: binary --gtest_filter=Desk.Shows
Desk.Shows skips
Mix.First: binary --gtest_filter=Mix.First
Mix.First skips
Mix.Second: binary --gtest_filter=Mix.Second
Mix.Second skips
listed Plain,Desk.Shows,Mix.First,Mix.Second'
if [[ $got != "$want" ]]; then
  printf 'expected:\n%s\ngot:\n%s\n' "$want" "$got"
  exit 1
fi

# A binary that cannot list its tests fails the build, saying so.
printf '#!/bin/sh\necho broken; exit 3\n' >"$work/binary"
if message=$(cmake -D TEST_EXECUTABLE="$work/binary" -D CTEST_FILE="$work/tests.cmake" -D TEST_LIST=listed \
  -D TESTS_DIR="$work/tests" -D OWN_PROCESS=x.hpp -D TIMEOUT=10 -P "$source_dir/cmake/KobbleAddTests.cmake" 2>&1); then
  echo "a binary that failed to list its tests passed"
  exit 1
fi
[[ $message == *"Listing the tests of $work/binary failed (3)"*broken* ]] || { echo "unexpected message: $message"; exit 1; }
