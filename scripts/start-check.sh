#!/usr/bin/env bash
# Starts the game the way the desktop does, from the Exec line of its desktop entry, on an X
# server of its own, and checks that a window of the game appears and that the game prints
# nothing: once with no audio server, once with a PulseAudio server whose only output is a
# null sink (where pulseaudio is installed).
# Usage: scripts/start-check.sh DESKTOP_FILE BIN_DIR   (BIN_DIR goes first on PATH)
set -euo pipefail
entry=${1:?usage: scripts/start-check.sh DESKTOP_FILE BIN_DIR}
bin_dir=${2:?usage: scripts/start-check.sh DESKTOP_FILE BIN_DIR}
if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "start check skipped: Xvfb and xwininfo (packages xvfb, x11-utils) are not installed"
  exit 0
fi
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
[[ -n "$exec_line" ]] || { echo "FAILED: $entry has no Exec line"; exit 1; }
# The entry's field codes (%f, %u ...) stand for files the desktop hands over: none here.
read -r -a command <<<"${exec_line//%[fFuUik]/}"

# shellcheck source-path=SCRIPTDIR source=private-x.sh
source "$(dirname "$0")/private-x.sh"
start_xvfb || { echo "FAILED: Xvfb did not start"; exit 1; }
for _ in $(seq 50); do
  DISPLAY=$display xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done

failures=0
# One start: the game's window must appear within 10 s, and after 3 s more the game must
# have printed nothing at all.
start_once() {
  local what=$1 runtime=$2
  local out="$work/out-$what"
  (cd "$work/home" && exec env -i PATH="$bin_dir:/usr/local/bin:/usr/bin:/bin:/usr/games" \
    HOME="$work/home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$display" LANG=C.UTF-8 \
    "${command[@]}" >"$out" 2>&1) &
  local game=$!
  local shown=0
  for _ in $(seq 100); do
    if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '("hexaroll" "Hexaroll")'; then
      shown=1
      break
    fi
    sleep 0.1
  done
  sleep 3
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  if ((shown == 0)); then
    echo "FAILED: $what: no window of the game appeared"
    failures=$((failures + 1))
  elif [[ -s "$out" ]]; then
    echo "FAILED: $what: the game printed:"
    sed 's/^/  | /' "$out"
    failures=$((failures + 1))
  else
    echo "ok: $what: the game started from its desktop entry and printed nothing"
  fi
}

mkdir -p "$work/home" "$work/run-quiet" "$work/run-audio"
chmod 700 "$work/run-quiet" "$work/run-audio"
start_once "no audio server" "$work/run-quiet"

if command -v pulseaudio >/dev/null; then
  XDG_RUNTIME_DIR="$work/run-audio" HOME="$work/home" pulseaudio -n --daemonize=no \
    --exit-idle-time=-1 --disable-shm -L "module-null-sink sink_name=check" \
    -L module-native-protocol-unix >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    [[ -S "$work/run-audio/pulse/native" ]] && break
    sleep 0.1
  done
  start_once "a null-sink audio server" "$work/run-audio"
else
  echo "start with an audio server skipped: pulseaudio is not installed"
fi
exit $((failures > 0))
