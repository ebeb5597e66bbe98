#!/usr/bin/env bash
# Builds the 64-bit Windows application and its installer into build-win/ with MinGW-w64, then runs
# the Windows tests under Wine (in an Xvfb display, in Wine's own prefix build-win/wine).
# Installs what this machine is missing (Debian 12, as root). Safe to run again.
#   bash scripts/build-windows.sh            build and test
#   bash scripts/build-windows.sh --no-test  build only
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-win"

wine_tests() {
  export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  local log="$out/wine-logs"
  mkdir -p "$log"
  # Wine's output goes to files: its persistent services inherit pipes and a reader would hang.
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "build-windows: creating the Wine prefix"
    rm -rf "$WINEPREFIX"
    timeout 300 /usr/lib/wine/wine64 wineboot -i >"$log/wineboot.txt" 2>&1
    timeout 60 /usr/lib/wine/wineserver -w
  fi
  # One server for the whole run, so each program starts without Wine's services starting again
  # (a server started before the prefix exists makes every run set the prefix up anew).
  /usr/lib/wine/wineserver -p || true
  trap '/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true' EXIT
  timeout 60 /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >"$log/reg.txt" 2>&1
  ctest --test-dir "$out" --output-on-failure --timeout 300
}

if [[ "${1:-}" == --wine-phase ]]; then
  wine_tests
  exit
fi

APT_PACKAGES=(
  cmake g++ libbrotli-dev dpkg-dev googletest
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine64 nsis xvfb xauth
  # the report's fonts, cut from Debian's DejaVu (scripts/report-fonts.sh)
  fonts-dejavu-core python3-fonttools python3-brotli
)
missing=()
for p in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "build-windows: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

mkdir -p "$out"

# The Brotli decoder for MinGW comes from Debian's own source package (Debian ships no MinGW build
# of it); fetched into build-win/, never into the repository.
brotli_src=$(find "$out/brotli" -maxdepth 1 -type d -name 'brotli-*' 2>/dev/null | head -n 1 || true)
if [[ -z "$brotli_src" ]]; then
  # apt reads a source list, keeps its indexes and caches under build-win/apt, so nothing of the
  # system's apt configuration or state changes; only Debian's own archive and keyring are used.
  apt_dir="$out/apt"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  printf '%s\n' 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main' \
    >"$apt_dir/sources.list"
  apt_private=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
  mkdir -p "$out/brotli"
  echo "build-windows: fetching Debian's brotli source package (apt configuration in $apt_dir)"
  { apt-get "${apt_private[@]}" update -q && (cd "$out/brotli" && apt-get "${apt_private[@]}" source -q brotli); } \
    >"$out/brotli/fetch.log" 2>&1 || { cat "$out/brotli/fetch.log"; exit 1; }
  brotli_src=$(find "$out/brotli" -maxdepth 1 -type d -name 'brotli-*' | head -n 1)
fi

bash scripts/report-fonts.sh

# The table generator runs on this machine.
embed="$out/host/brevanta-embed"
if [[ ! -x "$embed" || shell/tools/embed.cpp -nt "$embed" || shell/common/files.cpp -nt "$embed" ||
  shell/common/files.h -nt "$embed" ]]; then
  mkdir -p "$out/host"
  g++ -std=c++20 -O2 -Wall -Wextra -Ishell shell/tools/embed.cpp shell/common/files.cpp -lbrotlienc -lbrotlidec \
    -o "$embed"
fi

cmake -S . -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DBREVANTA_EMBED="$embed" -DBREVANTA_BROTLI_SOURCE="$brotli_src" >/dev/null
cmake --build "$out" -j "$(nproc)"

[[ "${1:-}" == --no-test ]] && exit 0
echo "== Windows build under Wine"
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --wine-phase
