#!/usr/bin/env bash
# Checks that an installed game loads its chart module where it was installed: starts the game
# on an X server of its own, chooses one player and "Ok" in the setup window, opens the
# statistics window (Ctrl+T) and reads the game's memory map. The module must not be mapped
# before that window opens, and must be mapped from MODULE after; the game must print nothing.
# Usage: scripts/charts-check.sh GAME MODULE
set -euo pipefail
game=${1:?usage: scripts/charts-check.sh GAME MODULE}
module=${2:?usage: scripts/charts-check.sh GAME MODULE}
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "chart module check skipped: $tool (packages xvfb, xdotool) is not installed"
    exit 0
  fi
done

# shellcheck source-path=SCRIPTDIR source=private-x.sh
source "$(dirname "$0")/private-x.sh"
failed() {
  echo "FAILED: $*"
  [[ -s "$work/out" ]] && sed 's/^/  | /' "$work/out"
  exit 1
}

start_xvfb || failed "Xvfb did not start"
export DISPLAY=$display

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
(cd "$work/home" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  DISPLAY="$DISPLAY" LANG=C.UTF-8 "$game" --data-dir "$work/data" >"$work/out" 2>&1) &
game_pid=$!
pids+=("$game_pid")

# The game's windows carry its class; the setup window is the first one shown.
shown() { xdotool search --onlyvisible --classname '^hexaroll$' 2>/dev/null || true; }
setup=
for _ in $(seq 100); do
  setup=$(shown | head -n 1)
  [[ -n "$setup" ]] && break
  sleep 0.1
done
[[ -n "$setup" ]] || failed "no window of the game appeared"
sleep 0.5
# "1 Player" and "Ok" at their places in the setup window (its layout in pixels at 96 dpi).
xdotool mousemove --window "$setup" 163 74 click 1
sleep 0.3
xdotool mousemove --window "$setup" 120 216 click 1
board=
for _ in $(seq 50); do
  board=$(shown | grep -vx "$setup" | head -n 1 || true)
  [[ -n "$board" ]] && break
  sleep 0.1
done
[[ -n "$board" ]] || failed "the board did not appear after 1 Player and Ok"
if grep -q "$(basename "$module")" "/proc/$game_pid/maps"; then
  failed "the chart module is loaded before a window with charts is opened"
fi
xdotool windowfocus "$board" 2>/dev/null || true
sleep 0.3
xdotool key ctrl+t
loaded=0
for _ in $(seq 50); do
  if grep -qF " $module" "/proc/$game_pid/maps"; then
    loaded=1
    break
  fi
  sleep 0.1
done
((loaded == 1)) || failed "the statistics window did not load $module; the game maps: $(grep -o '[^ ]*charts[^ ]*' "/proc/$game_pid/maps" | sort -u | tr '\n' ' ')"
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || failed "the game ended"
[[ ! -s "$work/out" ]] || failed "the game printed something"
echo "ok: the installed game loads its charts from $module when the statistics window opens"
