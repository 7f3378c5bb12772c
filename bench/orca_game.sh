#!/usr/bin/env bash
# A whole game of a person against a Hard computer played through the accessibility bus with
# Orca listening (its speech off, what it would say written to its debug log), and the share of
# the game's news that Orca would have spoken. Usage: bench/orca_game.sh PATH_TO_HEXAROLL [ROUNDS]
# Needs what the AT-SPI tests need (scripts/install-deps.sh --test) and orca.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "$1")
rounds=${2:-20}
# HEXAROLL_ORCA_KEEP=DIR keeps Orca's log and the news there.
if [[ -n ${HEXAROLL_ORCA_KEEP:-} ]]; then
  out=$HEXAROLL_ORCA_KEEP
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

HEXAROLL_ORCA_LOG=$out/orca.log HEXAROLL_ATSPI_NEEDS_WM=1 HEXAROLL_ATSPI_TIMEOUT=1800 \
  HEXAROLL_ATSPI_SCRIPT=$here/../tests/atspi/play_against_computer.py \
  HEXAROLL_ATSPI_ARGS="--rounds $rounds --level Hard --record $out/news.txt" \
  bash "$here/../tests/atspi/atspi_turn.sh" "$game" | grep -v '^round '
status=${PIPESTATUS[0]}
[[ $status -eq 0 ]] || { echo "the game did not go as it should (status $status)"; exit "$status"; }
/usr/bin/python3 "$here/orca_share.py" "$out/news.txt" "$out/orca.log"
