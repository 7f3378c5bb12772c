#!/usr/bin/env bash
# Runs the game on a private X server and a private accessibility bus and plays one turn of it
# through AT-SPI alone (play_turn.py). Usage: atspi_turn.sh PATH_TO_HEXAROLL
# Exits 77 (skipped) with a message when Xvfb, D-Bus, the AT-SPI bus or pyatspi is missing.
set -uo pipefail
python=/usr/bin/python3

skip() {
  echo "SKIPPED: $* (scripts/install-deps.sh --test installs it)"
  exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is missing"
command -v dbus-daemon >/dev/null || skip "dbus-daemon is missing"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || skip "at-spi-bus-launcher (at-spi2-core) is missing"
[[ -x $python ]] && "$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"

game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# Everything private: runtime folder, home, data and the session bus, so that a desktop's own
# accessibility bus is never touched.
work=$(mktemp -d)
pids=()
orca_pid=""
game_pid=""
# Orca writes its log through a buffer, which it writes out as it exits. A SIGTERM makes it shut
# down in order and exit, but it acts on the signal only when an event of the accessibility bus
# wakes it: the game's leaving the bus, sent just after, does. So Orca goes first, then the game,
# with the buses still there; Orca is waited for (at most 20 s, then killed).
stop_orca() {
  [[ -n $orca_pid ]] || return 0
  kill -TERM "$orca_pid" 2>/dev/null
  if [[ -n $game_pid ]]; then
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  for _ in $(seq 200); do
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$orca_pid" 2>/dev/null
  wait "$orca_pid" 2>/dev/null
  orca_pid=""
}
cleanup() {
  stop_orca
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_DATA_HOME=$work/data
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# Xvfb picks a free display number itself and writes it to the pipe, so tests running at the
# same time never race for one.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
read -r -t 20 display <"$work/displayfd"
[[ -n $display ]] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$display

bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 \
  --address="unix:path=$XDG_RUNTIME_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
pids+=("$(echo "$bus" | sed -n 2p)")
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
sleep 0.5

# A window manager, where there is one, gives the game's windows the input focus as on a desktop,
# so keys sent through the accessibility bus reach the focused control.
if [[ -n ${HEXAROLL_ATSPI_NEEDS_WM:-} ]]; then
  command -v openbox >/dev/null || skip "openbox is missing"
fi
if command -v openbox >/dev/null; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 0.3
fi

# A screen reader listening, where a run asks for one: Orca with its speech off, writing what it
# would say to the file HEXAROLL_ORCA_LOG.
if [[ -n ${HEXAROLL_ORCA_LOG:-} ]]; then
  command -v orca >/dev/null || skip "orca is missing"
  mkdir -p "$work/orca"
  GSETTINGS_BACKEND=memory orca -d speech -d braille -u "$work/orca" \
    --debug-file "$HEXAROLL_ORCA_LOG" >"$work/orca.log" 2>&1 &
  orca_pid=$!
  sleep 4
fi

cd "$work" || exit 1
# Under AddressSanitizer: libxkbcommon-x11 reads a string past its end when it connects to the
# X server, which strict string checks stop; that is the library's, not the game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# The setup's title: the name and version the program itself prints.
HEXAROLL_TITLE=$("$game" --version) || exit 1
export HEXAROLL_TITLE
timeout "${HEXAROLL_ATSPI_TIMEOUT:-120}" "$python" "${HEXAROLL_ATSPI_SCRIPT:-$here/play_turn.py}" ${HEXAROLL_ATSPI_ARGS:-}
status=$?
if [[ -n $orca_pid ]]; then
  # The player is done once it has seen the last news; Orca, told at the same moment, takes a
  # few tenths of a second to say it. A stop any sooner drops what is still in its queue.
  sleep 1
  stop_orca
fi
if [[ $status -ne 0 ]]; then
  echo "--- game output"
  cat "$work/game.log"
fi
exit $status
