#!/usr/bin/env bash
# scripts/check-order-lists on a copy with lists of its own, over two small binaries: lists that
# name their binary's functions pass, local ones too and a few names gone; a list with more than
# the limit gone fails, naming that list; a list held against the other binary counts as gone.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/cmake"
cp "$source_dir/scripts/check-order-lists" "$work/scripts/"
functions() {
  for name in "$@"; do printf 'extern "C" int %s(int x) { return x + 1; }\n' "$name"; done
  printf 'static int kept(int x) { return x * 3; }\nextern "C" {\nint (*keep)(int) = kept;\n}\n'
}
functions one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen \
  sixteen seventeen eighteen nineteen twenty >"$work/program.cpp"
functions panel settings >"$work/module.cpp"
g++ -O0 -fPIC -shared "$work/program.cpp" -o "$work/program"
g++ -O0 -fPIC -shared "$work/module.cpp" -o "$work/module"

printf '%s\n' one two three four five six seven eight nine ten eleven twelve thirteen fourteen \
  fifteen sixteen seventeen eighteen nineteen _ZL4kepti >"$work/cmake/program-order.txt"
printf '%s\n' twenty ten >"$work/cmake/life-order.txt"
printf '%s\n' panel settings >"$work/cmake/windows-order.txt"
if ! out=$("$work/scripts/check-order-lists" "$work/program" "$work/module" 2>&1); then
  printf 'current lists failed:\n%s\n' "$out"
  exit 1
fi

# One name in twenty-one gone (under 5%) passes; two in twenty-one fail.
echo gone >>"$work/cmake/program-order.txt"
"$work/scripts/check-order-lists" "$work/program" "$work/module" >/dev/null 2>&1 ||
  { echo "one name gone in twenty-one failed"; exit 1; }
echo also_gone >>"$work/cmake/program-order.txt"
if out=$("$work/scripts/check-order-lists" "$work/program" "$work/module" 2>&1); then
  printf 'two names gone in twenty-two passed:\n%s\n' "$out"
  exit 1
fi
[[ $out == *"cmake/program-order.txt: 2 of 22 names missing"* ]] || { printf 'unexpected:\n%s\n' "$out"; exit 1; }

# The windows list names the module's functions, not the program's.
head -n 19 "$work/cmake/program-order.txt" >"$work/list" && mv "$work/list" "$work/cmake/program-order.txt"
printf '%s\n' panel one >"$work/cmake/windows-order.txt"
if out=$("$work/scripts/check-order-lists" "$work/program" "$work/module" 2>&1); then
  printf 'a program function in the windows list passed:\n%s\n' "$out"
  exit 1
fi
[[ $out == *"cmake/windows-order.txt: 1 of 2 names missing"* ]] || { printf 'unexpected:\n%s\n' "$out"; exit 1; }
