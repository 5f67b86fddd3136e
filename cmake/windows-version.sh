#!/usr/bin/env bash
# Writes the windows module's version script (cmake/WindowsModule.cmake) from what it is linked of:
#   windows-version.sh OUT OBJECT-OR-ARCHIVE...
# It exports its entry and the data objects that the program may hold a copy of too: a function's
# static with its guard, a template's or an inline variable (weak or unique, in writable data). Kept
# global, the program's one is the one both use; hidden, the module would have a second. Every
# other name is the module's own, bound inside it: no symbol, string and relocation a name.
# Names it lists that the link leaves out do no harm.
set -euo pipefail
out=$1
shift
# objdump -t: value, flags (7 columns from the 18th), section, size, [.hidden], name.
kept=$(objdump -t "$@" | awk '
  substr($0, 18, 7) ~ /O/ && substr($0, 18, 7) ~ /[wu]/ && $(NF - 1) != ".hidden" {
    for (i = 2; i < NF; i++) if ($i ~ /^\./) break
    if ($i ~ /^\.(data|bss|tdata|tbss)([.]|$)/ && $i !~ /^\.data\.rel\.ro/) print $NF
  }' | LC_ALL=C sort -u)
{
  echo '{'
  echo '  global:'
  echo '    kobble_windows_entry;'
  printf '%s\n' $kept | sed '/^$/d; s/.*/    "&";/'
  echo '  local: *;'
  echo '};'
} >"$out.new"
# Left alone when it stands as it was.
if cmp -s "$out.new" "$out"; then rm "$out.new"; else mv "$out.new" "$out"; fi
