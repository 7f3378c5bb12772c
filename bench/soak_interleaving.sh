#!/usr/bin/env bash
# The interleaving test of every command against every other, run as a soak: fresh seeds one
# after another for a given time, each printed with its games and kills; the first seed that
# fails stops the run and is printed for a replay (HEXAROLL_INTERLEAVE_SEED=N).
#
#   bench/soak_interleaving.sh [SECONDS] [FIRST_SEED]
#
# HEXAROLL_BENCH_BUILD      build folder with the tests (default: build in the repository)
# HEXAROLL_INTERLEAVE_STEPS steps of each seed (default: 1500)
# HEXAROLL_INTERLEAVE_HELP  0 leaves the help window out of the mix (it is in by default)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/.." && pwd)"
build="${HEXAROLL_BENCH_BUILD:-$repo/build}"
seconds="${1:-600}"
first="${2:-$(date +%s)}"
binary="$build/tests/ui/app/hexaroll_interleaving_tests"
[ -x "$binary" ] || cmake --build "$build" --target hexaroll_interleaving_tests
export QT_QPA_PLATFORM=offscreen
# The fixed seeds of the test command are left to it: the soak runs fresh ones only.
HEXAROLL_INTERLEAVE_SEED="$first" HEXAROLL_INTERLEAVE_FIRST_SEED="$((first + 1))" \
  HEXAROLL_INTERLEAVE_SECONDS="$seconds" \
  "$binary" 2>&1 | grep -E '^interleaving|replay|Failure|seed [0-9]+, step' || true
