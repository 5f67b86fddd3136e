#!/usr/bin/env bash
# The windows module and the program share our data objects that both hold a copy of (a function's
# static with its guard, a template's or an inline variable): each must be exported by the program
# and left global in the module, so that the module's code uses the program's one. Hidden on
# either side, there would be two, each with its own value. The module exports no function but its
# entry.
#   windows-shared-objects.sh PROGRAM MODULE
set -euo pipefail
program=$1 module=$2
# objdump -t and -T: value, flags (7 columns from the 18th), section, size, [version], name; the
# rows under the table's heading only, so that the file's own path in the header is never read as
# a symbol.
symbols() { objdump "$@" | awk 'table; /SYMBOL TABLE:$/ { table = 1 }'; }
vague_writable() {
  awk 'substr($0, 18, 7) ~ /O/ && substr($0, 18, 7) ~ /[wu]/ {
    for (i = 2; i < NF; i++) if ($i ~ /^\./) break
    if ($i ~ /^\.(data|bss|tdata|tbss)([.]|$)/ && $i !~ /^\.data\.rel\.ro/) print $NF
  }' | grep -E '6kobble|kobble_' | LC_ALL=C sort -u || true
}
names() { awk '$NF !~ /^\./ { print $NF }' | LC_ALL=C sort -u; }
defined_dynamic() { symbols -T "$1" | awk '!/\*UND\*/' | names; }

both=$(LC_ALL=C comm -12 <(symbols -t "$program" | vague_writable) <(symbols -t "$module" | names))
[[ -n $both ]] || { echo "no shared object found: the check reads nothing" >&2; exit 1; }
fault=0
for side in "$program" "$module"; do
  missing=$(LC_ALL=C comm -23 <(printf '%s\n' "$both") <(defined_dynamic "$side"))
  if [[ -n $missing ]]; then
    echo "held by both, not exported by $side:" >&2
    printf '  %s\n' $missing >&2
    fault=1
  fi
done
functions=$(symbols -T "$module" | awk '!/\*UND\*/ && substr($0, 18, 7) ~ /F/ { print $NF }')
if [[ $functions != kobble_windows_entry ]]; then
  echo "the module exports functions besides its entry:" >&2
  printf '  %s\n' $functions | head -n 20 >&2
  fault=1
fi
echo "$(wc -l <<<"$both") objects held by both, shared"
exit $fault
