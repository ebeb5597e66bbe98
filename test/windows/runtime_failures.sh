#!/usr/bin/env bash
# brevanta.exe under Wine with a runtime library that fails (test/windows/failing_runtime.cpp):
# the message box says which step failed, without the hint to install a runtime that is there;
# no empty main window stays beside it; the exit code is 1 once it is dismissed.
#   runtime_failures.sh <brevanta.exe> <read_message_box.exe> <runtime folder>
set -u
app="$1" reader="$2" runtime="$3"
wine="$(dirname "$0")/../../scripts/wine-run.sh"
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build-win/wine}"
out="$(dirname "$app")/test-output/runtime-failures"
mkdir -p "$out"
client='HKCU\Software\Microsoft\EdgeUpdate\Clients\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}'
state='HKCU\Software\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}'
failures=0

fail() {
  echo "FAIL ($1): $2"
  failures=$((failures + 1))
}

# Wine sees this machine's / as Z:.
runtime_windows="Z:$(cd "$runtime" && pwd | tr / '\\')"
"$wine" reg add "$client" /v pv /t REG_SZ /d 120.0.2210.91 /f >/dev/null 2>&1
"$wine" reg add "$state" /v EBWebView /t REG_SZ /d "$runtime_windows" /f >/dev/null 2>&1

expect_box() {  # <failure> <text the box must have>
  local name="$1" text="$2"
  BREVANTA_TEST_FAILURE="$name" WINE_TIMEOUT=90 "$wine" "$app" >"$out/$name.app.txt" 2>&1 &
  local pid=$!
  # The reader also looks for a shown window of the main window's class beside the box (exit 4).
  WINE_TIMEOUT=60 "$wine" "$reader" Brevanta 45 500 id.brevanta.Brevanta- >"$out/$name.box.txt" \
    2>"$out/$name.reader.txt"
  local read_status=$?
  wait "$pid"
  local status=$?
  case $read_status in
    0) ;;
    4) fail "$name" "an empty main window is shown beside the message box" ;;
    *) fail "$name" "no message box showed (reader exit $read_status)" ;;
  esac
  [[ $status -eq 1 ]] || fail "$name" "brevanta.exe exited $status, expected 1"
  grep -qF -- "gagal menjalankan aplikasi Brevanta" "$out/$name.box.txt" || fail "$name" "the box lacks the failure"
  grep -qF -- "$text" "$out/$name.box.txt" || fail "$name" "the box lacks \"$text\""
  grep -qF -- "harus terpasang" "$out/$name.box.txt" && fail "$name" "the box asks to install a runtime that is there"
  grep -qF -- "0x80070005" "$out/$name.app.txt" || fail "$name" "the error output lacks the HRESULT"
  echo "-- $name: exit $status; box text:"
  cat "$out/$name.box.txt"
}

expect_box environment "WebView2 Runtime tidak dapat dimulai (kode 0x80070005)."
expect_box controller "Tampilan web WebView2 tidak dapat dibuat (kode 0x80070005)."

"$wine" reg delete "$client" /f >/dev/null 2>&1
"$wine" reg delete "$state" /f >/dev/null 2>&1
exit $((failures > 0))
