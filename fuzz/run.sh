#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while on a copy of the seed corpus.
#   fuzz/run.sh [seconds per target, default 30]
# Environment: HEXAROLL_FUZZ_BUILD build folder (default build-fuzz in the repository),
#              CXX the clang++ to use (default clang++), HEXAROLL_JOBS build jobs.
# Exits non-zero when a target crashes; the input that did it is kept under
# <build>/artifacts/<target>/.
set -euo pipefail

seconds="${1:-30}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${HEXAROLL_FUZZ_BUILD:-$root/build-fuzz}"

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" >/dev/null
cmake --build "$build" -j"${HEXAROLL_JOBS:-$(nproc)}"

status=0
for pair in fuzz_hiscore:hiscore fuzz_cell_value:cell fuzz_saved_game:save; do
    target="${pair%%:*}"
    seeds="$here/corpus/${pair#*:}"
    corpus="$build/corpus/${pair#*:}"
    artifacts="$build/artifacts/$target"
    # The fuzzer adds what it finds to the copy; the committed seeds stay as they are.
    mkdir -p "$corpus" "$artifacts"
    cp "$seeds"/* "$corpus"/

    echo "== $target: ${seconds}s"
    if ! "$build/$target" -max_len=4096 -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus"; then
        echo "== $target FAILED; input kept in $artifacts/" >&2
        status=1
    fi
done
exit "$status"
