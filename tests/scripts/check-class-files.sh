#!/usr/bin/env bash
# scripts/check-class-files on small trees of its own: a class whose members are defined in five
# files passes (a file and its header once, calls not counted), one in six fails unless listed with
# that count; a listed class that grew, shrank, or came down to five fails too.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$source_dir/scripts/check-class-files" "$work/scripts/"
fail=0

# Appends to src/<file> a definition of a member of <class>.
define() {
  mkdir -p "$work/src/$(dirname "$2")"
  printf 'void %s::member%s() {}\n' "$1" "$RANDOM" >>"$work/src/$2"
}
# Runs the check on the tree and its list; the second argument is "pass" or "fail", the third a
# text its output must hold.
expect() {
  local got=pass
  "$work/scripts/check-class-files" "$work" >"$work/out" 2>&1 || got=fail
  if [[ $got != "$2" || ( -n ${3:-} && $(<"$work/out") != *"$3"* ) ]]; then
    printf '%s: %s, wanted %s %s\n' "$1" "$got" "$2" "${3:-}"
    sed 's/^/  /' "$work/out"
    fail=1
  fi
}

# Small: its own file and header, three more files, a namespace-qualified definition in one of
# them, a constructor and a destructor; calls in initialisers and bodies elsewhere are no definitions.
define Small small/Small.cpp
printf 'inline int Small::inlined() { return 1; }\n' >>"$work/src/small/Small.hpp"
define Small small/SmallDraw.cpp
printf 'Small::Small() {}\nSmall::~Small() = default;\n' >>"$work/src/small/SmallMake.cpp"
printf 'std::optional<Small::Part> kobble::small::Small::part(int at,\n    int to) const {\n' >>"$work/src/small/SmallPart.cpp"
printf '    return Small::make(at);\n}\n' >>"$work/src/small/SmallPart.cpp"
define Small small/SmallSort.cpp
mkdir -p "$work/src/other"
for file in one two three; do
  printf 'const int used = Small::count(3);\nvoid run(int x = Small::count(1));\n' >"$work/src/other/$file.cpp"
done
# Wide: six files, listed with six; Wide::Inner is a class of its own, in one.
for file in a b c d e f; do define Wide "wide/Wide$file.cpp"; done
define Wide::Inner wide/Inner.cpp
printf '# The classes still over.\nWide 6  # a comment\n' >"$work/scripts/class-files.txt"
expect "five files and a listed six" pass

define Small small/SmallMore.cpp
expect "an unlisted class in six files" fail "Small: members defined in 6 source files, more than 5"
grep -q 'src/small/SmallMore$' "$work/out" || { echo "the failure names no file of Small"; fail=1; }
rm "$work/src/small/SmallMore.cpp"

define Wide wide/Wideg.cpp
expect "a listed class that grew" fail "Wide: in 7 source files, 6 when listed"
rm "$work/src/wide/Wideg.cpp"

for file in a b c d e; do define Wide::Inner "wide/Inner$file.cpp"; done
printf 'Wide 6\nWide::Inner 7\n' >"$work/scripts/class-files.txt"
expect "a listed class that shrank" fail "Wide::Inner: in 6 source files, 7 in scripts/class-files.txt: write 6 there"
rm "$work/src/wide/Innere.cpp"
expect "a listed class down to five" fail "Wide::Inner: in 5 source files now: take it off scripts/class-files.txt"

printf 'Wide 6\n' >"$work/scripts/class-files.txt"
expect "the list without the class that was split" pass
exit "$fail"
