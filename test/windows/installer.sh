#!/usr/bin/env bash
# The installer under Wine. Without a WebView2 Runtime an interactive install warns first; a silent
# install (/S) puts brevanta.exe into %LOCALAPPDATA%\Programs\Brevanta with the uninstaller, a
# Start-menu shortcut and this user's uninstall key; a silent uninstall removes exactly those and
# leaves the user's stored data (%LOCALAPPDATA%\Brevanta) as it was. While Brevanta runs (a probe
# holding its running mutex: Wine does not lock a running program, Windows does), neither replaces
# or removes the program: a silent run stops with exit code 2, an interactive one asks until it is
# closed. A stale per-machine runtime entry does not hide a per-user runtime from the warning.
#   installer.sh <setup.exe> <brevanta.exe> <read_message_box.exe> <instance_probe.exe>
set -u
setup="$1" app="$2" reader="$3" probe="$4"
wine="$(dirname "$0")/../../scripts/wine-run.sh"
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build-win/wine}"
out="$(dirname "$app")/test-output/installer"
mkdir -p "$out"
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local | grep -v '/Public/' | head -n 1)
user_dir="${user_dir%/AppData/Local}"
local_dir="$user_dir/AppData/Local"
install_dir="$local_dir/Programs/Brevanta"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Brevanta.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brevanta'
failures=0

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# A user who has used Brevanta before: stored data that must outlive the uninstall.
mkdir -p "$local_dir/Brevanta/EBWebView/Default/Local Storage"
echo "kx.theme=dark" >"$local_dir/Brevanta/EBWebView/Default/Local Storage/kept.txt"
"$wine" reg delete 'HKCU\Software\Microsoft\EdgeUpdate\Clients\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}' /f >/dev/null 2>&1

# Interactive, without the runtime: the warning comes before anything is copied.
WINE_TIMEOUT=120 "$wine" "$setup" >"$out/interactive.txt" 2>&1 &
setup_pid=$!
WINE_TIMEOUT=60 "$wine" "$reader" "Instalasi Program Brevanta" 45 >"$out/warning.txt" 2>"$out/reader.txt"
read_status=$?
wait "$setup_pid"
setup_status=$?
[[ $read_status -eq 0 ]] || fail "no warning showed without the runtime (reader exit $read_status)"
grep -qF "WebView2 Runtime belum terpasang" "$out/warning.txt" || fail "the warning does not name the runtime"
[[ $setup_status -eq 0 ]] || fail "the interactive install exited $setup_status"
echo "-- warning shown by the installer:"
cat "$out/warning.txt"

# Silent install, on a clean slate (the interactive run above installed too).
rm -rf "$install_dir" "$shortcut"
"$wine" reg delete "$key" /f >/dev/null 2>&1
WINE_TIMEOUT=120 "$wine" "$setup" /S >"$out/install.txt" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "silent install exited $status"
cmp -s "$app" "$install_dir/brevanta.exe" || fail "brevanta.exe is not installed as built"
[[ -f "$install_dir/uninstall.exe" ]] || fail "no uninstaller"
[[ -f "$shortcut" ]] || fail "no Start-menu shortcut"
"$wine" reg query "$key" >"$out/key.txt" 2>&1 || fail "no uninstall key"
for value in 'DisplayName    REG_SZ    Brevanta' 'DisplayVersion    REG_SZ    1.1.2' 'UninstallString' 'Programs\Brevanta\uninstall.exe'; do
  grep -qF "$value" "$out/key.txt" || fail "the uninstall key lacks $value"
done
echo "-- after install: $(ls "$install_dir" | tr '\n' ' ')"

# Brevanta running: the probe owns as the application does, for at most 30 s; its window answers
# a later start, which is how Brevanta is closed here.
start_brevanta() {
  WINE_TIMEOUT=120 "$wine" "$probe" owner id.brevanta.Brevanta 'C:\brevanta-installer-test' 0 >"$out/probe.txt" 2>&1 &
  probe_pid=$!
  for _ in $(seq 1 100); do
    "$wine" "$probe" running id.brevanta.Brevanta >/dev/null 2>&1 && return
    sleep 0.2
  done
  fail "the probe never ran"
}
close_brevanta() {
  WINE_TIMEOUT=60 "$wine" "$probe" second id.brevanta.Brevanta 'C:\brevanta-installer-test' >/dev/null 2>&1
  wait "$probe_pid" || fail "the probe ended before it was closed: it ran out of time"
}

start_brevanta
printf 'marker' >"$install_dir/brevanta.exe"  # tells whether the program was replaced

WINE_TIMEOUT=120 "$wine" "$setup" /S >"$out/install-running.txt" 2>&1
status=$?
[[ $status -eq 2 ]] || fail "a silent install over a running Brevanta exited $status, expected 2"
[[ "$(cat "$install_dir/brevanta.exe")" == marker ]] || fail "a silent install replaced the running program"

WINE_TIMEOUT=60 "$wine" "$install_dir/uninstall.exe" /S "_?=$(printf '%s' "$install_dir" | sed 's|.*/drive_c|C:|; s|/|\\|g')" \
  >"$out/uninstall-running.txt" 2>&1
status=$?
[[ $status -eq 2 ]] || fail "a silent uninstall of a running Brevanta exited $status, expected 2"
[[ -f "$install_dir/brevanta.exe" ]] || fail "a silent uninstall removed the running program"
close_brevanta

# Interactive, with a healthy per-user runtime and a stale per-machine entry: asked to close
# Brevanta, asked again while it runs, then installed once it is closed, with no runtime warning.
client='Software\Microsoft\EdgeUpdate\Clients\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}'
"$wine" reg add "HKCU\\$client" /v pv /t REG_SZ /d 120.0.2210.91 /f >/dev/null 2>&1
"$wine" reg add "HKLM\\$client" /v pv /t REG_SZ /d 0.0.0.0 /reg:32 /f >/dev/null 2>&1
start_brevanta
WINE_TIMEOUT=120 "$wine" "$setup" >"$out/interactive-running.txt" 2>&1 &
setup_pid=$!
WINE_TIMEOUT=60 "$wine" "$reader" "Instalasi Program Brevanta" 45 >"$out/running-1.txt" 2>&1 ||
  fail "no question while Brevanta runs"
grep -qF "Brevanta sedang berjalan" "$out/running-1.txt" || fail "the question does not say Brevanta runs"
WINE_TIMEOUT=60 "$wine" "$reader" "Instalasi Program Brevanta" 45 >"$out/running-2.txt" 2>&1 ||
  fail "no second question while Brevanta still runs"
grep -qF "Brevanta sedang berjalan" "$out/running-2.txt" || fail "the second question does not say Brevanta runs"
# Brevanta closes (the probe ends once a later start reached it), then OK goes on.
close_brevanta
WINE_TIMEOUT=60 "$wine" "$reader" "Instalasi Program Brevanta" 45 >"$out/running-3.txt" 2>&1 ||
  fail "no third question"
grep -qF "Brevanta sedang berjalan" "$out/running-3.txt" || fail "the third box is not the question"
# A box now would be the runtime warning, which the healthy per-user runtime rules out.
WINE_TIMEOUT=30 "$wine" "$reader" "Instalasi Program Brevanta" 10 >"$out/running-warning.txt" 2>&1 &&
  fail "a runtime warning though the user has a runtime: $(cat "$out/running-warning.txt")"
wait "$setup_pid"
status=$?
[[ $status -eq 0 ]] || fail "the install after Brevanta closed exited $status"
cmp -s "$app" "$install_dir/brevanta.exe" || fail "the program was not replaced once Brevanta closed"
"$wine" reg delete "HKCU\\$client" /f >/dev/null 2>&1
"$wine" reg delete "HKLM\\$client" /reg:32 /f >/dev/null 2>&1
echo "-- while Brevanta ran: silent runs stopped (2), the interactive one asked until it closed:"
cat "$out/running-1.txt"

# Silent uninstall; it hands over to a copy of itself and returns at once, so wait for that copy's
# work, up to its last step: the uninstall key goes only after the program folder.
WINE_TIMEOUT=60 "$wine" "$install_dir/uninstall.exe" /S >"$out/uninstall.txt" 2>&1
for _ in $(seq 1 60); do
  [[ ! -e "$install_dir" ]] && ! "$wine" reg query "$key" >/dev/null 2>&1 && break
  sleep 1
done
[[ ! -e "$install_dir" ]] || fail "the program folder is still there: $(ls "$install_dir")"
[[ ! -e "$shortcut" ]] || fail "the shortcut is still there"
"$wine" reg query "$key" >"$out/key-after.txt" 2>&1 && fail "the uninstall key is still there"
[[ "$(cat "$local_dir/Brevanta/EBWebView/Default/Local Storage/kept.txt" 2>/dev/null)" == "kx.theme=dark" ]] ||
  fail "the user's stored data did not survive the uninstall"
echo "-- after uninstall: program folder, shortcut and key gone; stored data kept"

exit $((failures > 0))
