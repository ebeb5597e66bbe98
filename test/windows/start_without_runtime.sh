#!/usr/bin/env bash
# brevanta.exe under Wine (and an X display) on a machine without the WebView2 Runtime: it shows
# the failure in Indonesian with its reason and the runtime it needs, and exits 1 once the box is
# dismissed, with no crash (a crash exits 5 with Wine's crash dialog turned off). Three ways to lack
# the runtime: no updater keys at all, keys naming a runtime whose library is not there (not found,
# as with no keys), and a library that is there but cannot be loaded.
#   start_without_runtime.sh <brevanta.exe> <read_message_box.exe>
set -u
app="$1" reader="$2"
wine="$(dirname "$0")/../../scripts/wine-run.sh"
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build-win/wine}"
out="$(dirname "$app")/test-output/start-without-runtime"
mkdir -p "$out"
client='HKCU\Software\Microsoft\EdgeUpdate\Clients\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}'
state='HKCU\Software\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}'
failures=0

fail() {
  echo "FAIL ($1): $2"
  failures=$((failures + 1))
}

expect_box() {  # <case> <texts that must be in the box...>
  local name="$1"
  shift
  WINE_TIMEOUT=90 "$wine" "$app" >"$out/$name.app.txt" 2>&1 &
  local pid=$!
  WINE_TIMEOUT=60 "$wine" "$reader" Brevanta 45 1500 >"$out/$name.box.txt" 2>"$out/$name.reader.txt" &
  local reader_pid=$!
  # A picture of the box for people to look at, taken while it is shown.
  if command -v import >/dev/null && [[ -n "${DISPLAY:-}" ]]; then
    for _ in $(seq 1 40); do
      [[ -s "$out/$name.box.txt" ]] && break
      sleep 0.5
    done
    import -window root "$out/$name.png" 2>/dev/null || true
  fi
  wait "$reader_pid"
  local read_status=$?
  wait "$pid"
  local status=$?
  [[ $read_status -eq 0 ]] || fail "$name" "no message box showed (reader exit $read_status)"
  [[ $status -eq 1 ]] || fail "$name" "brevanta.exe exited $status, expected 1"
  for text in "$@"; do
    grep -qF -- "$text" "$out/$name.box.txt" || fail "$name" "the box lacks \"$text\""
  done
  echo "-- $name: exit $status; box text:"
  cat "$out/$name.box.txt"
}

"$wine" reg delete "$client" /f >/dev/null 2>&1
"$wine" reg delete "$state" /f >/dev/null 2>&1
expect_box no-keys "gagal menjalankan aplikasi Brevanta" "WebView2 Runtime" "harus" "0x80070002"

# This case's own set-up, checked: a key left unwritten would turn it into the case above.
"$wine" reg add "$client" /v pv /t REG_SZ /d 120.0.2210.91 /f >"$out/keys.txt" 2>&1 ||
  fail keys-without-library "reg add of the client key exited $?"
"$wine" reg add "$state" /v EBWebView /t REG_SZ /d 'C:\Program Files (x86)\Microsoft\EdgeWebView\Application\120.0.2210.91' /f \
  >>"$out/keys.txt" 2>&1 || fail keys-without-library "reg add of the state key exited $?"
expect_box keys-without-library "gagal menjalankan aplikasi Brevanta" "WebView2 Runtime tidak ditemukan" "0x80070002"

# A library that is there but is none (a damaged install): it cannot be loaded.
damaged="$WINEPREFIX/drive_c/brevanta-damaged-runtime/120.0.2210.91/EBWebView/x64"
mkdir -p "$damaged"
echo "not a library" >"$damaged/EmbeddedBrowserWebView.dll"
"$wine" reg add "$state" /v EBWebView /t REG_SZ /d 'C:\brevanta-damaged-runtime\120.0.2210.91' /f >/dev/null 2>&1
expect_box damaged-library "gagal menjalankan aplikasi Brevanta" "WebView2 Runtime tidak dapat dimuat" "harus"
rm -rf "$WINEPREFIX/drive_c/brevanta-damaged-runtime"
"$wine" reg delete "$client" /f >/dev/null 2>&1
"$wine" reg delete "$state" /f >/dev/null 2>&1

# The web view's folder is made under the user's local application data, nothing beside the program.
compgen -G "$WINEPREFIX/drive_c/users/*/AppData/Local/Brevanta" >/dev/null ||
  fail data-folder "no Brevanta folder under %LOCALAPPDATA%"
[[ -z "$(find "$(dirname "$app")" -maxdepth 1 -newer "$app" -name '*.WebView2' -o -maxdepth 1 -newer "$app" -name 'EBWebView')" ]] ||
  fail data-folder "a web view folder beside the program"

exit $((failures > 0))
