# The private desktop the desktop benchmarks measure on, sourced by them: a 1920x1080 Xvfb, openbox
# and picom, each started into the caller's `work` folder (its logs there) and added to its `pids`;
# with the helpers they share.

# Waits (bounded: `tries` times 50 ms) until a command succeeds.
until_ok() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "gave up waiting for: $*" >&2
  return 1
}

# Removes the folders given, first detaching what is mounted in them: the document portal that a
# session's bus starts mounts its files at $XDG_RUNTIME_DIR/doc and leaves them mounted once the
# bus has gone, and a mounted folder can be neither removed nor emptied.
remove_folders() {
  local folder mount
  for folder in "$@"; do
    while read -r mount; do
      if [[ $mount == "$folder"/* ]]; then
        fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null || umount -l "$mount"
      fi
    done < <(findmnt -rn -o TARGET)
    rm -rf "$folder"
  done
}

# What `kobble debug frames` of the program on the session bus in the file `bus_file` says so far,
# "SHOWN PIXELS PICTURES": the frames that showed a change, the pixels they sent and the pet
# pictures made for them; nothing (and the verb's refusal) from a build without the development
# verbs.
frames_told() {
  local bus_file=$1 kobble=$2
  DBUS_SESSION_BUS_ADDRESS=$(cat "$bus_file") "$kobble" debug frames |
    sed -n 's/.* \([0-9]*\) shown, \([0-9]*\) pixels sent, \([0-9]*\) pet pictures made\..*/\1 \2 \3/p'
}

# Starts the X server (its pid in `server`, its display exported as DISPLAY), openbox with the
# arguments given, and picom once openbox manages the screen; returns once picom composites.
start_private_desktop() {
  local fd number
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1920x1080x24 -nolisten tcp 2>"$work/xvfb.log" &
  server=$!
  pids+=("$server")
  read -r -t 20 number <&"$fd"
  export DISPLAY=":$number"
  openbox --sm-disable "$@" 2>"$work/openbox.log" &
  pids+=("$!")
  until_ok 200 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window'
  # In daemon mode picom returns once it is compositing.
  picom --config /dev/null --backend xrender --daemon --write-pid-path "$work/picom.pid" 2>"$work/picom.log"
  pids+=("$(cat "$work/picom.pid")")
}
