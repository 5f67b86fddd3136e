#!/usr/bin/env bash
# Writes what the program exports for the windows module (cmake/WindowsModule.cmake):
#   windows-exports.sh MODULE OUT   ->  OUT.list (a dynamic list) and OUT.rsp (the -u options)
# Our names are the ones that mention our namespace (_ZN6kobble..., a template over one of our
# types); the ui's own, which only the module holds, are left out.
set -euo pipefail
module=$1 out=$2
ours() { grep -E '6kobble|kobble_' | grep -v '6kobble2ui' || true; }
# objdump -T: value, flags, section, size, version, name. Undefined names stand in *UND*.
symbols=$(objdump -T "$module")
undefined=$(awk '$0 ~ /\*UND\*/ { print $NF }' <<<"$symbols" | ours | sort -u)
# Weak or unique objects the module may write, in .data or .bss (a function's static, a template's
# member), which the module keeps global for this (windows-version.sh): constants may stay twice.
writable=$(awk '{
  for (i = 2; i < NF; i++) if ($i ~ /^\./) break
  flags = substr($0, 18, 7)
  if (flags ~ /O/ && flags ~ /[wu]/ && $i ~ /^\.(data|bss|tdata|tbss)$/) print $NF
}' <<<"$symbols" | ours | sort -u)
{
  echo '{'
  printf '%s\n' $undefined $writable | sed '/^$/d; s/.*/  "&";/'
  echo '};'
} >"$out.list.new"
printf '%s\n' $undefined | sed '/^$/d; s/.*/-Wl,--undefined=&/' >"$out.rsp.new"
# Left alone when they stand as they were, so the program is linked again only when they change.
for file in "$out.list" "$out.rsp"; do
  if cmp -s "$file.new" "$file"; then rm "$file.new"; else mv "$file.new" "$file"; fi
done
