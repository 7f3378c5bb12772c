#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program from a folder of
# its own: the prefix holds the program itself (no launcher, no wave files beside it), the
# desktop entry runs it by name, and started from anywhere it keeps its data in its data folder.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
work=$(mktemp -d)
game_pid=""
cleanup() {
  if [[ -n "$game_pid" ]]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
game=$(find "$prefix" -type f -name hexaroll -perm -u+x | head -n 1)
[[ -n "$game" ]] || fail "no program hexaroll in the prefix"
launchers=$(find "$prefix" -name '*launcher*' -o -name 'hexaroll-run' -o -name '*.sh')
[[ -z "$launchers" ]] || fail "a launcher is installed: $launchers"
waves=$(find "$prefix" -name '*.wav')
[[ -z "$waves" ]] || fail "wave files are installed beside the program: $waves"
entry=$(find "$prefix/share/applications" -name '*.desktop' | head -n 1)
[[ -n "$entry" ]] && grep -qx 'Exec=hexaroll' "$entry" || fail "the desktop entry does not run hexaroll"
[[ -n $(find "$prefix/share/icons" -name '*.png' | head -n 1) ]] || fail "no icon is installed"
[[ -z "$game" ]] && exit 1
# The chart module, in the game's library folder where the program looks for it.
module=$(find "$prefix" -path '*/hexaroll/hexaroll_charts.so' | head -n 1)
[[ -n "$module" ]] || fail "no chart module lib*/hexaroll/hexaroll_charts.so in the prefix"
[[ -z $(find "$(dirname "$game")" -name 'hexaroll_charts.so') ]] ||
  fail "the chart module is installed beside the program"

# The computer players' self-play stands beside the game and plays without any display.
selfplay="$(dirname "$game")/hexaroll-selfplay"
[[ -x "$selfplay" ]] || fail "no hexaroll-selfplay beside hexaroll"
played=$(cd "$work" && env -i PATH=/usr/bin:/bin "$selfplay" --level easy --games 3 --seed 1) ||
  fail "hexaroll-selfplay ended with $?"
[[ "$played" == "mean "*" turn-ms mean "*" worst "* ]] || fail "hexaroll-selfplay printed '$played'"

version=$("$game" --version) || fail "hexaroll --version ended with $?"
[[ "$version" == "Hexaroll "* ]] || fail "hexaroll --version printed '$version'"

# Started from an unrelated folder, on no display, with a data folder that is not there yet.
mkdir -p "$work/elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
(cd "$work/elsewhere" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" \
  XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$game" >"$work/out" 2>&1) &
game_pid=$!
for _ in $(seq 100); do
  [[ -d "$work/data/hexaroll" ]] && break
  sleep 0.05
done
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the installed game ended at once: $(cat "$work/out")"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
[[ -d "$work/data/hexaroll" ]] || fail "the data folder \$XDG_DATA_HOME/hexaroll was not made"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the game wrote into the folder it was started from: $(ls -A "$work/elsewhere")"
# The offscreen window system itself says it cannot raise a window; that is not the game's.
printed=$(grep -v '^This plugin does not support' "$work/out" || true)
[[ -z "$printed" ]] || fail "the game printed: $printed"

# --data-dir: the folder given, made when missing, and nothing in the default one.
(cd "$work/elsewhere" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" \
  XDG_DATA_HOME="$work/data2" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$game" --data-dir ../mine >"$work/out2" 2>&1) &
game_pid=$!
for _ in $(seq 100); do
  [[ -d "$work/mine" ]] && break
  sleep 0.05
done
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
[[ -d "$work/mine" ]] || fail "--data-dir ../mine made no folder $work/mine"
[[ ! -e "$work/data2/hexaroll" ]] || fail "--data-dir still made the default data folder"

if ((failures > 0)); then
  exit 1
fi
echo "ok: installed into a temporary prefix; the program alone, its data in its data folder"
