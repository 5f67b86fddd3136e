#!/usr/bin/env bash
# The private session buses the tests run on start no service the machine has installed: a
# notification daemon in the data folders a desktop's bus reads is never offered, and the bus of
# with-eds offers Evolution Data Server's services alone.
set -euo pipefail
source_dir=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/dbus-1/services"
printf '[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=/bin/false\n' \
  >"$data/dbus-1/services/org.freedesktop.Notifications.service"
offered() {
  XDG_DATA_DIRS="$data:/usr/local/share:/usr/share" "$source_dir/tests/platform/$1" \
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.ListActivatableNames \
    2>/dev/null | grep -o "'[A-Za-z0-9_.-]*'" | tr -d "'" | { grep -v '^org\.freedesktop\.DBus$' || true; } | sort | tr '\n' ' '
}
fail=0
for runner in with-bus with-keyring; do
  got=$(offered "$runner")
  if [[ -n $got ]]; then echo "$runner offers $got"; fail=1; fi
done
got=$(offered with-eds)
if [[ $got == *Notifications* || $got != *org.gnome.evolution.dataserver.Sources* ]]; then
  echo "with-eds offers $got"
  fail=1
fi
exit $fail
