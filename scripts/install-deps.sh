#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Usage: scripts/install-deps.sh [--test]   (--test adds what only the tests and CI need)
# Installing needs root: run it as root, or as a user who may use sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  # The saved game and the history (JSON); the charts of the statistics and the review (Qt Charts
  # of Debian 12 needs Qt OpenGL's CMake files, which qt6-charts-dev does not bring).
  nlohmann-json3-dev qt6-charts-dev libqt6opengl6-dev
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 libgl-dev libfontconfig-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # The faces the game maps its design fonts to, DejaVu being the last fallback of each.
  fonts-liberation fonts-croscore fonts-kaushanscript fonts-dejavu-core
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xauth clang clang-14 libclang-rt-14-dev
    libx11-dev libxtst-dev
    qt6-svg-dev desktop-file-utils appstream lintian dpkg-dev file x11-utils pulseaudio pulseaudio-utils
    # llvm-symbolizer, so that sanitizer and fuzzer reports name functions and lines.
    llvm
    # The screen reader tests: a private session bus, the accessibility bus and its client, and a
    # window manager that gives the focus to the game's windows.
    dbus dbus-x11 at-spi2-core python3-pyatspi openbox
    # The package check drives the installed game to its statistics window.
    xdotool
    # The locale sources a test builds a Swedish locale from (a decimal comma).
    locales)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    {
      echo "These Debian packages are missing: ${missing[*]}"
      echo "Installing them needs root, and sudo is not installed here."
      echo "Run this script as root (for example after 'su -'), or install sudo and allow"
      echo "your user to use it, then run it again."
    } >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
