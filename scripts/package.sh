#!/usr/bin/env bash
# Builds the Debian package build/brevanta_<version>_amd64.deb: the executable, its desktop entry,
# icons, AppStream metadata and manual page (cmake/packaging.cmake), with the libraries it needs
# worked out by dpkg-shlibdeps. Install it with: apt-get install ./build/brevanta_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
cd build
rm -f brevanta_*.deb
cpack -G DEB
ls -l brevanta_*.deb
