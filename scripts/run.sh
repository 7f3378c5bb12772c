#!/usr/bin/env bash
# Builds and starts Hexaroll. Its options are passed on (scripts/run.sh --help lists them); the
# game keeps hi.dat in its data folder, $XDG_DATA_HOME/hexaroll unless --data-dir says another.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# The game is a desktop program: without a graphical session it cannot open its windows, so
# say so before spending minutes on installing and building.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  {
    echo "Hexaroll needs a graphical session, and there is none here (neither DISPLAY nor"
    echo "WAYLAND_DISPLAY is set). Start it from a terminal of your desktop, or over ssh -X."
  } >&2
  exit 1
fi
"$top/scripts/install-deps.sh"
build="$top/build-run"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHEXAROLL_TESTS=OFF -DHEXAROLL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target hexaroll
exec "$build/app/hexaroll" "$@"
