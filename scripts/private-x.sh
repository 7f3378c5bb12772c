# shellcheck shell=bash
# Sourced by the checks that start the game on an X server of their own. It makes the folder
# $work, removed at the end with the processes the check started: a check adds the pid of every
# process it starts in the background to pids, and cleanup ends each and waits for it.
# start_xvfb starts the X server and sets display (":N"); it fails when none started.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself, by trying to listen on each, and writes it to the
# pipe. Looking for lock files misses a server whose files are elsewhere (another root sharing
# the abstract sockets, say), whose display the game would then reach instead.
start_xvfb() {
  mkfifo "$work/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
  pids+=($!)
  display=
  read -r -t 20 display <"$work/displayfd" || true
  [[ -n "$display" ]] || return 1
  display=:$display
}
