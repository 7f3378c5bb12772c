#!/usr/bin/env bash
# Builds and starts Hexaroll. The game keeps hi.dat and plays its wave files from the current
# folder, so it runs in a per-user data folder that is filled with the waves on first start.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build-run"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHEXAROLL_TESTS=OFF -DHEXAROLL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target hexaroll
exec "$build/app/hexaroll-run" "$@"
