#!/usr/bin/env bash
# The figures of docs/performance.md in one go: builds the game and the benchmarks in Release,
# runs them all on an Xvfb of its own and prints one markdown table of figure, goal and result.
# Figures only: nothing here fails on a time.
#
#   bench/run.sh
#   HEXAROLL_BENCH_ONLY=floor HEXAROLL_BENCH_BUILD=build HEXAROLL_BENCH_BEFORE=old/app/hexaroll bench/run.sh
#
# HEXAROLL_BENCH_BUILD   build folder (default: build-bench in the repository). A folder that is
#                        configured already keeps its own configuration; a new one is configured
#                        in Release. Only the targets of the chosen sections are built.
# HEXAROLL_BENCH_NO_BUILD  1: build nothing, use the programs in the build folder as they are
# HEXAROLL_BENCH_ONLY    the sections to run, separated by commas or blanks (default: all of
#                        them): start, floor, board, throw, pacing, scoring, save. The tables
#                        have the rows of these sections only.
# HEXAROLL_BENCH_BEFORE  a second game program (another build's app/hexaroll) that the floor
#                        section runs in turn with the game and the floor, so that "before" and
#                        "after" come from one run
# HEXAROLL_BENCH_RUNS    runs of each program whose median is taken (default: 5)
# HEXAROLL_BENCH_SETTLE  milliseconds the floor section leaves each program up after its window
#                        is mapped before it reads the peak memory (default: 3000); 0 ends each
#                        at the map, for many start-ups in little time (the memory columns then
#                        hold the start's own peak only)
# HEXAROLL_BENCH_THROWS  throws of the throw benchmark (default: 10)
# HEXAROLL_BENCH_JOBS    parallel build jobs (default: 2)
#
# When tali is installed, its start-up is measured the same way as a reference; it is never
# needed by the game.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/.." && pwd)"
build="${HEXAROLL_BENCH_BUILD:-$repo/build-bench}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
runs="${HEXAROLL_BENCH_RUNS:-5}"
settle="${HEXAROLL_BENCH_SETTLE:-3000}"
throws="${HEXAROLL_BENCH_THROWS:-10}"
idle_seconds=10
before="${HEXAROLL_BENCH_BEFORE:-}"
all_sections="start floor board throw pacing scoring save"
sections="$(tr ',' ' ' <<<"${HEXAROLL_BENCH_ONLY:-$all_sections}")"

say() { echo "bench: $*" >&2; }
want() { [[ " $sections " == *" $1 "* ]]; }

for section in $sections; do
  [[ " $all_sections " == *" $section "* ]] ||
    { say "no section '$section' (sections: $all_sections)"; exit 2; }
done
if [ -n "$before" ]; then
  [ -x "$before" ] || { say "HEXAROLL_BENCH_BEFORE: $before is not a program"; exit 2; }
  before="$(cd "$(dirname "$before")" && pwd)/$(basename "$before")"
  want floor || say "HEXAROLL_BENCH_BEFORE is only measured in the floor section"
fi

work="$(mktemp -d)"
xvfb_pid=""
side_pids=()
cleanup() {
  for pid in "${side_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# ---- build ---------------------------------------------------------------------------------
targets=()
want start && targets+=(hexaroll map_timer)
want floor && targets+=(hexaroll map_timer floor_window)
want board && targets+=(hexaroll map_timer)
want throw && targets+=(bench_throw)
want pacing && targets+=(bench_roll_pacing)
want scoring && targets+=(bench_scoring)
want save && targets+=(bench_save)
read -r -a targets <<<"$(printf '%s\n' "${targets[@]}" | sort -u | tr '\n' ' ')"
if [ "${HEXAROLL_BENCH_NO_BUILD:-0}" = 1 ]; then
  say "using the programs in $build as they are"
else
  "$repo/scripts/install-deps.sh" --test >&2
  configure=(true)
  if [ ! -f "$build/CMakeCache.txt" ]; then
    configure=(cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release)
  fi
  say "building ${targets[*]} in $build"
  if ! { "${configure[@]}" &&
    cmake --build "$build" -j"${HEXAROLL_BENCH_JOBS:-2}" --target "${targets[@]}"; } >"$work/build.log" 2>&1; then
    tail -n 30 "$work/build.log" >&2
    say "build failed (map_timer needs libx11-dev and libxtst-dev)"
    exit 1
  fi
fi
game="$build/app/hexaroll"
floor="$build/bench/floor_window"
map_timer="$build/bench/map_timer"
for target in "${targets[@]}"; do
  case $target in
  hexaroll) program="$game" ;;
  floor_window) program="$floor" ;;
  *) program="$build/bench/$target" ;;
  esac
  [ -x "$program" ] || { say "$program is missing"; exit 1; }
done
# The windows' title: the name and version the program itself prints.
title=""
if want start || want floor || want board; then
  title="$("$game" --version)"
fi
before_title=""
if [ -n "$before" ] && want floor; then
  before_title="$("$before" --version)"
fi

# ---- a private X server and a clean environment ---------------------------------------------
# -displayfd picks a free display number and tells it once the server is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { say "Xvfb did not start"; exit 1; }

mkdir -p "$work/home" "$work/runtime" "$work/game" "$work/before"
chmod 700 "$work/runtime"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
export GDK_BACKEND=x11
unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
# No session bus for any program: the same for the game and the reference, and no bus
# daemon started on the side that would outlive the run.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
# The game runs in a folder holding its waves and no hi.dat, as on a first start.
cp "$repo"/sounds/{tern2,tada,beet,oh_ooh}.wav "$work/game/"
cp "$repo"/sounds/{tern2,tada,beet,oh_ooh}.wav "$work/before/"
log="$work/programs.log"

tali=""
if command -v tali >/dev/null 2>&1; then
  tali="$(command -v tali)"
elif [ -x /usr/games/tali ]; then
  tali=/usr/games/tali
fi

# ---- helpers ---------------------------------------------------------------------------------
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "nan" }
  else if (NR % 2) { print v[(NR + 1) / 2] } else { print (v[NR / 2] + v[NR / 2 + 1]) / 2 } }'; }
field() { awk -v k="$1" '$1 == k { print $2 }'; }
observe() {
  if ! "$map_timer" "$@" 2>>"$log"; then
    say "map_timer $* failed:"
    tail -n 20 "$log" >&2
    exit 1
  fi
}

# ---- start-up: process start to the first window mapped ------------------------------------
# A first run of each program is left out: it fills the file caches.
if want start; then
  say "start-up, $runs runs${tali:+ (and tali)}"
  : >"$work/start.game"
  : >"$work/start.tali"
  for run in $(seq 0 "$runs"); do
    out="$(observe --title "$title" --dir "$work/game" --settle 0 -- "$game")"
    if [ "$run" -gt 0 ]; then
      field map_ms <<<"$out" >>"$work/start.game"
    fi
    if [ -n "$tali" ]; then
      out="$(observe --title "Tali" --dir "$work/home" --settle 0 -- "$tali")"
      if [ "$run" -gt 0 ]; then
        field map_ms <<<"$out" >>"$work/start.tali"
      fi
    fi
  done
  start_game="$(median <"$work/start.game")"
  start_tali="$(median <"$work/start.tali")"
fi

# ---- start-up and peak memory against the floor, with and without a session bus ------------
# The floor is the least a Qt Widgets program with sound does before its first window is up
# (bench/floor_window.cpp). Absolute times wander on a shared machine, so the game is read as
# its ratio to the floor, the two (and tali, and the program of HEXAROLL_BENCH_BEFORE) taking
# turns within one run. Each program has a PulseAudio server to talk to, as on a desktop, and
# runs in three conditions: a private session bus; DBUS_SESSION_BUS_ADDRESS naming a socket
# that does not exist; no bus variable at all (libdbus may then try to launch a bus). The peak
# memory is read 3 s after the first window is mapped.
floor_rows=""
if want floor; then
  say "start-up and memory against the floor, $runs runs in each of three bus conditions${before:+ (and the program before)}"
  pulse_runtime="$work/pulse-runtime"
  mkdir -p "$pulse_runtime"
  chmod 700 "$pulse_runtime"
  if command -v pulseaudio >/dev/null 2>&1; then
    XDG_RUNTIME_DIR="$pulse_runtime" HOME="$pulse_runtime" pulseaudio -n --daemonize=no \
      --use-pid-file=no --exit-idle-time=-1 --disallow-exit --log-level=error \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$pulse_runtime/native" \
      --load="module-null-sink sink_name=bench" >"$work/pulse.log" 2>&1 &
    side_pids+=($!)
    for _ in $(seq 100); do
      [ -S "$pulse_runtime/native" ] && break
      sleep 0.05
    done
  fi
  bus="$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 \
    --address="unix:path=$work/runtime/bench-bus")"
  bus_address="$(sed -n 1p <<<"$bus")"
  side_pids+=("$(sed -n 2p <<<"$bus")")
  in_condition() {
    local condition=$1
    shift
    case $condition in
    bus) DBUS_SESSION_BUS_ADDRESS="$bus_address" PULSE_SERVER="unix:$pulse_runtime/native" "$@" ;;
    missing) PULSE_SERVER="unix:$pulse_runtime/native" "$@" ;;
    unset) env -u DBUS_SESSION_BUS_ADDRESS PULSE_SERVER="unix:$pulse_runtime/native" "$@" ;;
    esac
  }
  cp "$repo/sounds/tern2.wav" "$work/home/"
  one() { awk -v v="$1" 'BEGIN { printf "%.1f", v }'; }
  for condition in bus missing unset; do
    for program in floor game before tali; do
      : >"$work/$condition.$program.ms"
      : >"$work/$condition.$program.kb"
    done
    for run in $(seq 0 "$runs"); do
      # Where a program stands in the turn moves its start-up: the same game program, started
      # right after the floor, mapped 2-3 ms later (medians of 30) than in the next place,
      # as much as the differences looked for. Every other run takes the programs in the
      # opposite order, so that each stands in each place about as often.
      order="floor game before tali"
      [ $((run % 2)) -eq 1 ] && order="tali before game floor"
      for program in $order; do
        case $program in
        floor) args=(--title "Floor" --dir "$work/home" --settle "$settle" -- "$floor") ;;
        game) args=(--title "$title" --dir "$work/game" --settle "$settle" -- "$game") ;;
        before)
          [ -n "$before" ] || continue
          args=(--title "$before_title" --dir "$work/before" --settle "$settle" -- "$before")
          ;;
        tali)
          [ -n "$tali" ] || continue
          args=(--title "Tali" --dir "$work/home" --settle "$settle" -- "$tali")
          ;;
        esac
        out="$(in_condition "$condition" "$map_timer" "${args[@]}" 2>>"$log")" ||
          { say "map_timer ${args[*]} failed in condition $condition"; tail -n 20 "$log" >&2; exit 1; }
        if [ "$run" -gt 0 ]; then
          field map_ms <<<"$out" >>"$work/$condition.$program.ms"
          field vmhwm_kb <<<"$out" >>"$work/$condition.$program.kb"
        fi
      done
    done
    f_ms="$(median <"$work/$condition.floor.ms")"
    g_ms="$(median <"$work/$condition.game.ms")"
    f_kb="$(median <"$work/$condition.floor.kb")"
    g_kb="$(median <"$work/$condition.game.kb")"
    ratio="$(awk -v g="$g_ms" -v f="$f_ms" 'BEGIN { printf "%.2f", g / f }')"
    extra="$(awk -v g="$g_kb" -v f="$f_kb" 'BEGIN { printf "%.1f", (g - f) / 1024 }')"
    before_text=""
    if [ -n "$before" ]; then
      b_ms="$(median <"$work/$condition.before.ms")"
      b_kb="$(median <"$work/$condition.before.kb")"
      before_text="$(awk -v b="$b_ms" -v f="$f_ms" -v bk="$b_kb" -v fk="$f_kb" \
        'BEGIN { printf "%.1f ms, %.2fx, %+.1f MiB", b, b / f, (bk - fk) / 1024 }') | "
    fi
    tali_text="not installed"
    if [ -n "$tali" ]; then
      t_ms="$(median <"$work/$condition.tali.ms")"
      tali_text="$(awk -v g="$g_ms" -v t="$t_ms" 'BEGIN { printf "%.1f ms; game %.2fx", t, g / t }')"
    fi
    case $condition in
    bus) name="a private session bus" ;;
    missing) name="DBUS_SESSION_BUS_ADDRESS naming a missing socket" ;;
    unset) name="no bus variable" ;;
    esac
    floor_rows+="| $name | $(one "$f_ms") ms | $(one "$g_ms") ms | ${ratio}x: $(awk -v r="$ratio" 'BEGIN { print (r <= 1.2) ? "met" : "missed" }') | $(one "$(awk -v v="$f_kb" 'BEGIN { print v / 1024 }')") MiB | $(one "$(awk -v v="$g_kb" 'BEGIN { print v / 1024 }')") MiB | +$extra MiB: $(awk -v e="$extra" 'BEGIN { print (e <= 6) ? "met" : "missed" }') | ${before_text}$tali_text |
"
  done
  for pid in "${side_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  side_pids=()
fi

# ---- memory and idle, with the board shown ----------------------------------------------------
# The setup window's client area is at (162, 129); the centres of "1 Player" (Option3D1) and
# "Ok" (Command3D1) within it, from its layout in twips / 15: (120 + 1785 + 1335 / 2) / 15,
# (930 + 375 / 2) / 15 and (120 + 840 + 1695 / 2) / 15, (3000 + 495 / 2) / 15.
if want board; then
  say "memory and idle CPU on the board, $runs runs of ${idle_seconds} s"
  : >"$work/hwm"
  : >"$work/anon"
  : >"$work/idle"
  : >"$work/switches"
  for _ in $(seq "$runs"); do
    out="$(observe --title "$title" --dir "$work/game" --click 171,74 --click 120,216 \
      --next-title "$title" --settle 1000 --idle "$idle_seconds" -- "$game")"
    field vmhwm_kb <<<"$out" >>"$work/hwm"
    field rss_anon_kb <<<"$out" >>"$work/anon"
    field idle_cpu_ms <<<"$out" >>"$work/idle"
    field idle_switches <<<"$out" >>"$work/switches"
  done
  hwm_kb="$(median <"$work/hwm")"
  anon_kb="$(median <"$work/anon")"
  idle_ms="$(median <"$work/idle")"
  switches="$(median <"$work/switches")"
fi

# ---- a throw through the real windows -------------------------------------------------------
if want throw; then
  say "throws, $throws"
  throw_out="$(cd "$work/game" && "$build/bench/bench_throw" --throws "$throws" 2>>"$log")" ||
    { say "bench_throw failed"; tail -n 20 "$log" >&2; exit 1; }
  throw_field() { grep '^figure ' <<<"$throw_out" | awk -v k="$1" '$2 == k { print $3 }'; }
  first_median="$(throw_field first_median_ms)"
  first_worst="$(throw_field first_worst_ms)"
  last_median="$(throw_field last_median_ms)"
  last_worst="$(throw_field last_worst_ms)"
  fewest_frames="$(throw_field fewest_frames)"
  fewest_presents="$(throw_field fewest_presents)"
  min_shown="$(throw_field min_shown_ms)"
  period="$(throw_field frame_period_ms)"
  stall_worst="$(throw_field stall_worst_ms)"
fi

# ---- the roll pacing of bare picture boxes ----------------------------------------------------
if want pacing; then
  say "roll pacing"
  pacing_out="$("$build/bench/bench_roll_pacing" 2>>"$log")"
  # The paced rolls: roll, time, paints, frames, stall, period, min gap.
  pacing="$(awk '/^Paced roll/ { on = 1; next } on && /median roll time/ { print "median", $4; exit }
    on && $1 ~ /^[0-9]+$/ { if (fewest == "" || $4 < fewest) fewest = $4
      if (gap == "" || $7 < gap) gap = $7; print "fewest", fewest; print "gap", gap }' \
    <<<"$pacing_out")"
  pacing_median="$(field median <<<"$pacing")"
  pacing_frames="$(field fewest <<<"$pacing" | tail -n1)"
  pacing_gap="$(field gap <<<"$pacing" | tail -n1)"
  # The pacing is judged against the refresh period the throw benchmark read; alone, 60 Hz.
  period="${period:-16.666667}"
fi

# ---- scoring ---------------------------------------------------------------------------------
if want scoring; then
  say "scoring"
  scoring="$("$build/bench/bench_scoring" --benchmark_filter='^scoreAllThrows$' \
    --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>>"$log" |
    awk '$1 == "scoreAllThrows_median" { print $2, $3 }')"
  scoring_ms="$(awk '{ v = $1; if ($2 == "us") v /= 1000; if ($2 == "s") v *= 1000; print v }' \
    <<<"$scoring")"
fi

# ---- keeping the game in progress ------------------------------------------------------------
# In the build folder, so that the flushes reach a real disk rather than a memory file system.
if want save; then
  say "saving"
  save_out="$(cd "$build" && "$build/bench/bench_save" --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true 2>>"$log")"
  save_us() { awk -v n="$1_median" '$1 == n { v = $2; if ($3 == "ns") v /= 1000; if ($3 == "ms") v *= 1000; print v }' <<<"$save_out"; }
  save_gui_us="$(save_us saveOnGuiThread)"
  save_write_us="$(save_us writeAndFlush)"
  save_read_us="$(save_us readAtStart)"
  save_gui_ms="$(awk -v u="$save_gui_us" 'BEGIN { print u / 1000 }')"
fi

# ---- the tables ----------------------------------------------------------------------------
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r + 0 <= g + 0) ? "met" : "missed" }'; }
fmt() { awk -v v="$1" -v d="${2:-1}" 'BEGIN { printf "%.*f", d, v }'; }

rows=""
if want start; then
  if [ -n "$tali" ]; then
    start_goal="$(awk -v t="$start_tali" 'BEGIN { print t / 2 }')"
    start_goal_text="at most half of tali's $(fmt "$start_tali") ms in the same run: $(fmt "$start_goal") ms"
  else
    start_goal=82.5
    start_goal_text="at most half of tali's (not installed here; its known figure of about 165 ms gives 82.5 ms)"
  fi
  rows+="| Start-up: process start to the setup window mapped (median of $runs) | $start_goal_text | $(fmt "$start_game") ms: $(verdict "$start_game" "$start_goal") |
"
fi
if want board; then
  hwm_mib="$(awk -v k="$hwm_kb" 'BEGIN { printf "%.1f", k / 1024 }')"
  hwm_mb="$(awk -v k="$hwm_kb" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }')"
  anon_mib="$(awk -v k="$anon_kb" 'BEGIN { printf "%.1f", k / 1024 }')"
  idle_s="$(awk -v m="$idle_ms" 'BEGIN { printf "%.4f", m / 1000 }')"
  rows+="| Peak resident memory (VmHWM) with the board shown (median of $runs) | at most 40 MB | $hwm_mib MiB ($hwm_kb kB = $hwm_mb MB): $(verdict "$hwm_mb" 40); $anon_mib MiB of it the program's own memory, the rest pages of shared libraries |
| CPU time in ${idle_seconds} s on the board, timers running (median of $runs) | at most 0.02 s | $idle_s s, $switches context switches: $(verdict "$idle_s" 0.02) |
"
fi
if want throw; then
  frames_ok="$([ "$fewest_frames" -ge 10 ] && echo met || echo missed)"
  shown_ok="$(awk -v s="$min_shown" -v p="$period" 'BEGIN { print (s >= p) ? "met" : "missed" }')"
  rows+="| Throw: click to the first new frame ($throws throws) | at most 200 ms | median $(fmt "$first_median") ms, worst $(fmt "$first_worst") ms: $(verdict "$first_worst" 200) |
| Throw: click to the last frame on screen ($throws throws) | at most 400 ms | median $(fmt "$last_median") ms, worst $(fmt "$last_worst") ms: $(verdict "$last_worst" 400) |
| Throw: frames presented | 10 of 10 | fewest $fewest_frames of 10 ($fewest_presents die presents): $frames_ok |
| Throw: shortest time a frame stays on screen | at least one refresh, $(fmt "$period" 2) ms | $(fmt "$min_shown" 2) ms: $shown_ok |
| Throw: longest event-loop stall from the click to the last frame ($throws throws) | under 17 ms | $(fmt "$stall_worst" 2) ms: $(verdict "$stall_worst" 16.99) |
"
fi
if want pacing; then
  pacing_ok="$(awk -v f="$pacing_frames" -v s="$pacing_gap" -v p="$period" \
    'BEGIN { print (f >= 10 && s >= p) ? "met" : "missed" }')"
  rows+="| Roll pacing of six bare die pictures, one roll (bench_roll_pacing, median of 5) | 10 of 10 frames, each at least one refresh | $(fmt "$pacing_median") ms, fewest $pacing_frames of 10 frames, shortest gap $(fmt "$pacing_gap" 2) ms: $pacing_ok |
"
fi
if want scoring; then
  rows+="| Scoring: all 46,656 throws with all 20 rules (bench_scoring, median of $runs) | at most 3 ms | $(fmt "$scoring_ms" 2) ms: $(verdict "$scoring_ms" 3) |
"
fi
if want save; then
  rows+="| Saving the game after a move: the board's thread (bench_save saveOnGuiThread, median of $runs) | under 1 ms | $(fmt "$save_gui_us" 1) µs: $(verdict "$save_gui_ms" 1); the write, flushes and rename on the keeper's thread take $(fmt "$save_write_us" 0) µs (writeAndFlush); reading a save at the start $(fmt "$save_read_us" 1) µs |
"
fi

if [ -n "$rows" ]; then
  echo "| Figure | Goal | Result |"
  echo "|---|---|---|"
  printf "%s" "$rows"
  echo
fi
if want floor; then
  echo "Against the floor (medians of $runs, the programs taking turns in one run; goals: start-up at most 1.2 times the floor's, peak memory at most 6 MiB above it):"
  echo
  if [ -n "$before" ]; then
    echo "| condition | floor start | game start | ratio | floor peak | game peak | above the floor | before ($before_title): start, ratio, above the floor | tali |"
    echo "|---|---|---|---|---|---|---|---|---|"
  else
    echo "| condition | floor start | game start | ratio | floor peak | game peak | above the floor | tali |"
    echo "|---|---|---|---|---|---|---|---|"
  fi
  printf "%s" "$floor_rows"
  echo
fi
cpu="$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
build_type="$(awk -F= '/^CMAKE_BUILD_TYPE:/ { print $2 }' "$build/CMakeCache.txt" 2>/dev/null || true)"
echo "Xvfb 1024x768x24 at 96 dpi, no window manager, no session bus (but in the rows that say so); ${cpu:-unknown CPU}, $(nproc) threads, Linux $(uname -r); ${build_type:-unknown} build."
