#!/usr/bin/env bash
# Checks what a packager and a desktop get from the game: installs a build into a temporary
# folder and validates the desktop entry, the AppStream metainfo and every icon size there,
# asks the installed game for its version, its usage and an unknown option, starts it from
# its desktop entry, has it open the statistics window (its charts' module loaded from the
# game's library folder), then builds the Debian package and has lintian check it.
# Usage: scripts/check-install.sh BUILD_DIR
#   BUILD_DIR is a Release build configured with -DCMAKE_INSTALL_PREFIX=/usr.
set -euo pipefail
build=${1:?usage: scripts/check-install.sh BUILD_DIR}
build=$(cd "$build" && pwd)
app_id=io.github.hexaroll.Hexaroll
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() {
  printf 'FAILED: %s\n' "$*"
  failures=$((failures + 1))
}
pass() { printf 'ok: %s\n' "$*"; }

DESTDIR="$stage/install" cmake --install "$build" >/dev/null
usr="$stage/install/usr"

if desktop-file-validate "$usr/share/applications/$app_id.desktop"; then
  pass "desktop entry"
else
  fail "desktop-file-validate $app_id.desktop"
fi
grep -qx "Exec=hexaroll" "$usr/share/applications/$app_id.desktop" || fail "the desktop entry runs hexaroll"
grep -qx "Icon=$app_id" "$usr/share/applications/$app_id.desktop" || fail "the desktop entry's icon is $app_id"

if appstreamcli validate --no-net --explain "$usr/share/metainfo/$app_id.metainfo.xml"; then
  pass "metainfo"
else
  fail "appstreamcli validate $app_id.metainfo.xml"
fi

for size in 16 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  if [[ -f "$icon" ]] && file -b "$icon" | grep -q "^PNG image data, $size x $size,"; then
    pass "icon $size x $size"
  else
    fail "icon $icon: $(file -b "$icon" 2>&1)"
  fi
done
svg="$usr/share/icons/hicolor/scalable/apps/$app_id.svg"
if [[ -f "$svg" ]] && file -b "$svg" | grep -q "SVG"; then
  pass "scalable icon"
else
  fail "scalable icon $svg"
fi

[[ -x "$usr/games/hexaroll" ]] || fail "the game is installed as /usr/games/hexaroll"
[[ -f "$usr/share/man/man6/hexaroll.6.gz" ]] || fail "the manual page hexaroll.6"
[[ -f "$usr/share/doc/hexaroll/copyright" ]] || fail "the copyright"
# The charts' module, in the game's own library folder.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
module="$usr/lib/$multiarch/hexaroll/hexaroll_charts.so"
[[ -f "$module" ]] || fail "the chart module is installed as /usr/lib/$multiarch/hexaroll/hexaroll_charts.so"

# The command line answers without a window: no display is given, so a window could not open.
game="$usr/games/hexaroll"
run_game() { env -u DISPLAY -u WAYLAND_DISPLAY LANG=C QT_QPA_PLATFORM=xcb "$game" "$@"; }
status=0
out=$(run_game --version 2>&1) || status=$?
if [[ $status -eq 0 && "$out" == "Hexaroll $version" ]]; then
  pass "hexaroll --version"
else
  fail "hexaroll --version: status $status, printed '$out'"
fi
status=0
out=$(run_game --help 2>&1) || status=$?
if [[ $status -eq 0 && "$out" == *"--data-dir"* && "$out" == *"--version"* ]]; then
  pass "hexaroll --help"
else
  fail "hexaroll --help: status $status, printed '$out'"
fi
status=0
out=$(run_game --no-such-option 2>&1) || status=$?
if [[ $status -eq 2 && "$out" == *"Usage:"* ]]; then
  pass "an unknown option: status 2 and the usage"
else
  fail "hexaroll --no-such-option: status $status (2 expected), printed '$out'"
fi

# Started as the desktop starts it, the game opens its window and prints nothing.
"$(dirname "$0")/start-check.sh" "$usr/share/applications/$app_id.desktop" "$usr/games" ||
  fail "starting from the desktop entry"

# The installed game finds and loads its chart module when the statistics window opens.
"$(dirname "$0")/charts-check.sh" "$usr/games/hexaroll" "$module" || fail "the chart module"

# The package, and what lintian says of it: an error or a warning fails.
(cd "$build" && cpack -G DEB >/dev/null)
deb="$build/hexaroll_${version}_${arch}.deb"
if [[ -f "$deb" ]]; then
  pass "package $(basename "$deb")"
  depends=$(dpkg-deb -f "$deb" Depends)
  for dependency in fonts-liberation fonts-croscore fonts-kaushanscript libqt6widgets6 libqt6multimedia6; do
    [[ "$depends" == *"$dependency"* ]] || fail "the package depends on $dependency ($depends)"
  done
  dpkg-deb -x "$deb" "$stage/deb"
  file -b "$stage/deb/usr/games/hexaroll" | grep -q ", stripped" || fail "the packaged program is stripped"
  [[ -f "$stage/deb/usr/lib/$multiarch/hexaroll/hexaroll_charts.so" ]] ||
    fail "the package holds the chart module"
  [[ "$depends" == *libqt6charts6* ]] || fail "the package depends on libqt6charts6 ($depends)"
  if lintian --fail-on error,warning "$deb"; then
    pass "lintian"
  else
    fail "lintian reports errors or warnings on $(basename "$deb")"
  fi
else
  fail "cpack wrote no $deb"
fi

if ((failures > 0)); then
  printf '%d install checks failed\n' "$failures"
  exit 1
fi
printf 'All install checks passed\n'
