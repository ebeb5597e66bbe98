#!/usr/bin/env bash
# Runs one Windows program under Wine in the Windows build's own prefix, quietly and with a time
# limit, passing its exit code through. Used as CMake's emulator for the Windows test programs.
#   scripts/wine-run.sh program.exe [arguments...]
# WINEPREFIX defaults to build-win/wine; WINE_TIMEOUT (seconds) to 300.
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$here/build-win/wine}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec timeout -k 5 "${WINE_TIMEOUT:-300}" /usr/lib/wine/wine64 "$@"
