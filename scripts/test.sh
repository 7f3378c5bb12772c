#!/usr/bin/env bash
# Installs what the tests need, builds the game twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds, then a short fuzzing run.
# Usage: scripts/test.sh            (HEXAROLL_FUZZ_SECONDS=0 skips the fuzzing run)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$top/scripts/install-deps.sh" --test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"

step() { printf '\n== %s\n' "$*"; }

step "Build and test"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$jobs"
ctest --test-dir "$top/build" -j"$jobs" --output-on-failure --timeout 600

step "Install and package"
cmake -S "$top" -B "$top/build-package" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DHEXAROLL_TESTS=OFF -DHEXAROLL_BENCH=OFF >/dev/null
cmake --build "$top/build-package" -j"$jobs"
"$top/scripts/check-install.sh" "$top/build-package"

step "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DHEXAROLL_SANITIZE=ON \
  -DHEXAROLL_BENCH=OFF >/dev/null
cmake --build "$top/build-asan" -j"$jobs"
ctest --test-dir "$top/build-asan" -j"$jobs" --output-on-failure --timeout 900

if [[ "${HEXAROLL_FUZZ_SECONDS:-30}" != 0 && -x "$top/fuzz/run.sh" ]]; then
  step "Fuzzing"
  "$top/fuzz/run.sh" "${HEXAROLL_FUZZ_SECONDS:-30}"
fi

step "All tests passed"
