#!/usr/bin/env bash
# Installs what this machine is missing to build, run and test Brevanta (Debian 12, as root).
# Safe to run again: it only installs what is absent.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  build-essential cmake pkg-config
  # the C++ format check of scripts/test.sh
  clang-format
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev libsqlite3-dev
  googletest libgtest-dev
  # real LevelDB databases as the shell tests' fixtures (never linked into the program)
  libleveldb-dev
  xvfb xauth webkit2gtk-driver x11-utils xdotool
  # import: the whole screen, where WebKitGTK's open drop-down list stands outside the page
  imagemagick
  # a small window manager, for the window tests of minimising and focus
  jwm
  chromium
  # the real window's accessibility tree, as a screen reader reads it: a session bus of the
  # tests' own, the accessibility bus it starts, and Debian's AT-SPI client for Python
  dbus-daemon at-spi2-core python3-pyatspi
  # reading back the printed report in the interface tests (pdftotext, pdftoppm)
  poppler-utils
  # the Debian package: icons rendered at build time, dependencies worked out from the executable
  # (dpkg-shlibdeps, which CPack calls after sorting files with `file`), and its validators
  librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian
  # symbols the interface uses (⛰ ⫽ ⓘ ⧉ ⎙) that the default fonts lack
  fonts-symbola
  # the families the window's own font configuration (shell/linux/fonts.conf) names, which the
  # report's own fonts are also cut from at build time (scripts/report-fonts.sh)
  fonts-dejavu-core python3-fonttools python3-brotli
)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js 20 may already stand outside the package manager; Debian's nodejs and npm come only
# when there is no node at all (they conflict with such an installation).
if ! command -v node >/dev/null; then
  missing+=(nodejs npm)
fi
if ((${#missing[@]})); then
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# npm packages as pinned in package-lock.json; reinstalled only when the lock file changes.
stamp=node_modules/.lock-installed
if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
  npm ci --no-audit --no-fund
  cp package-lock.json "$stamp"
fi
