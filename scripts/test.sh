#!/usr/bin/env bash
# Installs what the tests need, then runs every check of the project, one step after another:
#   1. the plain build (RelWithDebInfo) and all its tests through ctest;
#   2. a release build installed into a temporary folder, its desktop files and its Debian
#      package checked;
#   3. a build with AddressSanitizer and UndefinedBehaviorSanitizer, and all tests again;
#   4. fuzzing: the fuzz targets of fuzz/run.sh (the readers of hi.dat, of a cell's number and
#      of the saved game) built with clang and run for 30 seconds each.
# Each step prints one summary line; its whole output is kept in build-logs/<step>.log. A step
# that fails prints the end of its log and ends the run with a non-zero status.
# Usage: scripts/test.sh
#   HEXAROLL_FUZZ_SECONDS=N  seconds per fuzz target (default 30; 0 skips the fuzzing)
#   HEXAROLL_JOBS=N          parallel build and test jobs (default: every core)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${HEXAROLL_JOBS:-$(nproc)}
fuzz_seconds=${HEXAROLL_FUZZ_SECONDS:-30}
logs="$top/build-logs"
mkdir -p "$logs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
# A runtime folder of the run's own, so Qt does not warn about a missing one in every test;
# tests that start a server give it a folder of its own in turn.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

total_passed=0
total_failed=0
total_skipped=0

# run_step NAME LOG COMMAND...: runs the command with all its output in LOG and prints one
# line; on failure the end of the log follows and the run stops.
run_step() {
  local name=$1 log=$2
  shift 2
  local start=$SECONDS
  printf '%-44s ' "$name"
  if "$@" >"$log" 2>&1; then
    printf 'ok      %4ds   log: %s\n' $((SECONDS - start)) "${log#"$top"/}"
  else
    printf 'FAILED  %4ds   log: %s\n' $((SECONDS - start)) "${log#"$top"/}"
    # What failed, wherever it stands in a long log: test assertions, sanitizer reports, crashes.
    if grep -qE ': Failure$|ERROR: (Address|Leak)Sanitizer|runtime error:|^==[0-9]+==ERROR' "$log"; then
      printf -- '---- what failed, from %s:\n' "$log"
      grep -E -A8 ': Failure$|ERROR: (Address|Leak)Sanitizer|runtime error:|^==[0-9]+==ERROR' "$log" |
        grep -vE 'This plugin does not support' | head -n 80
    fi
    printf -- '---- the last 40 lines of %s:\n' "$log"
    tail -n 40 "$log"
    printf -- '----\n'
    exit 1
  fi
}

configure_and_build() {
  local build=$1
  shift
  cmake -S "$top" -B "$build" "$@" && cmake --build "$build" -j"$jobs"
}

package_step() {
  configure_and_build "$top/build-package" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DHEXAROLL_TESTS=OFF -DHEXAROLL_BENCH=OFF &&
    "$top/scripts/check-install.sh" "$top/build-package"
}

# Prints what a ctest log says: the count line, and each skipped test with the reason its
# test gave (read from a verbose run of that test alone).
summarize_tests() {
  local build=$1 log=$2
  local line total failed skipped
  line=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)
  printf '    %s\n' "$line"
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  failed=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$line")
  skipped=0
  while read -r number name; do
    [[ -n "$number" ]] || continue
    skipped=$((skipped + 1))
    local reason
    reason=$(ctest --test-dir "$build" -I "$number,$number" -V 2>&1 |
      grep -A1 -E ': Skipped$' | tail -n 1 | sed -E 's/^[0-9]+: //')
    printf '    skipped: %s: %s\n' "$name" "${reason:-no reason given}"
  done < <(sed -nE 's/^[[:space:]]*([0-9]+) - (.*) \(Skipped\)$/\1 \2/p' "$log" |
    sed -E 's/  # GetParam\(\).*//')
  total_passed=$((total_passed + total - failed - skipped))
  total_failed=$((total_failed + failed))
  total_skipped=$((total_skipped + skipped))
}

test_step() {
  local name=$1 build=$2
  run_step "$name: tests" "$logs/$(basename "$build")-tests.log" \
    ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 900
  summarize_tests "$build" "$logs/$(basename "$build")-tests.log"
}

echo "Logs of every step are kept in ${logs#"$top"/}/."
run_step "Packages the tests need" "$logs/install-deps.log" \
  "$top/scripts/install-deps.sh" --test

run_step "Plain build" "$logs/build.log" \
  configure_and_build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
test_step "Plain build" "$top/build"

run_step "Install and package" "$logs/build-package.log" package_step

run_step "Sanitizer build (ASan, UBSan)" "$logs/build-asan.log" \
  configure_and_build "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DHEXAROLL_SANITIZE=ON \
  -DHEXAROLL_BENCH=OFF
test_step "Sanitizer build" "$top/build-asan"

if [[ "$fuzz_seconds" != 0 ]]; then
  run_step "Fuzzing, ${fuzz_seconds}s per target" "$logs/fuzz.log" \
    "$top/fuzz/run.sh" "$fuzz_seconds"
  # run.sh names each target before its run; libFuzzer closes each run with "Done N runs".
  awk '/^== [a-z_]+: / { target = $2; sub(/:$/, "", target) }
       /^Done [0-9]+ runs/ { printf "    %s: %s\n", target, $0 }' "$logs/fuzz.log"
else
  echo "Fuzzing skipped: HEXAROLL_FUZZ_SECONDS=0"
fi

echo "All steps passed."
echo "Tests: $total_passed passed, $total_failed failed, $total_skipped skipped"
