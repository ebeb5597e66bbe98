; Per-user installer of Brevanta for 64-bit Windows (NSIS 3, built by CMake's "installer" target).
;   makensis -DVERSION=1.1.2 -DEXE=<brevanta.exe> -DICON=<brevanta.ico> -DOUTFILE=<setup.exe> brevanta.nsi
; Installs into %LOCALAPPDATA%\Programs\Brevanta without administrator rights, adds a Start-menu
; shortcut and the uninstall entry of this user. /S installs silently. The user's stored data (the
; web view's folder %LOCALAPPDATA%\Brevanta) is never touched, not even by the uninstaller.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Brevanta"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brevanta"
!define RUNTIME_KEY "Software\Microsoft\EdgeUpdate\Clients\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}"
; Held by every running Brevanta of this session (shell/windows/instance_win.h, running_mutex_name).
!define RUNNING_MUTEX "Local\id.brevanta.Brevanta.running"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
ShowInstDetails show
AutoCloseWindow true

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Indonesian.nlf"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}.0"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}.0"
VIAddVersionKey /LANG=0 "FileDescription" "Instalasi ${PRODUCT} ${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PRODUCT}"

Page instfiles
UninstPage instfiles

; A running Brevanta keeps its program file open: Windows refuses to replace or remove it. The
; user is asked to close it first, and asked again while it still runs; Cancel stops the install
; or the uninstall with nothing changed. A silent run stops at once (exit code 2).
!macro WAIT_FOR_CLOSED un
Function ${un}WaitForClosed
again:
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
  StrCmp $0 0 closed
  System::Call 'kernel32::CloseHandle(p r0)'
  MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "Brevanta sedang berjalan.$\n$\nTutup Brevanta, lalu pilih OK untuk melanjutkan." /SD IDCANCEL IDOK again
  SetErrorLevel 2
  Quit
closed:
FunctionEnd
!macroend
!insertmacro WAIT_FOR_CLOSED ""
!insertmacro WAIT_FOR_CLOSED "un."

; The runtime is found the way the application finds it: "pv" of the updater's client key above
; 0.0.0.0, per user first, then per machine (32-bit view), so a stale entry in one does not hide
; the other. Without it the program cannot open its window, so the user is told before anything
; is copied (installing still goes on: the runtime can come later). A silent install passes over
; the message.
Function .onInit
  Call WaitForClosed
  ReadRegStr $0 HKCU "${RUNTIME_KEY}" "pv"
  StrCmp $0 "" machine
  StrCmp $0 "0.0.0.0" machine
  Return
machine:
  SetRegView 32
  ReadRegStr $0 HKLM "${RUNTIME_KEY}" "pv"
  SetRegView 64
  StrCmp $0 "" missing
  StrCmp $0 "0.0.0.0" missing
  Return
missing:
  MessageBox MB_OK|MB_ICONEXCLAMATION "Microsoft Edge WebView2 Runtime belum terpasang di komputer ini.$\n$\nBrevanta memerlukan WebView2 Runtime untuk berjalan. Pasang WebView2 Runtime dari Microsoft sebelum menjalankan Brevanta." /SD IDOK
FunctionEnd

Function un.onInit
  Call un.WaitForClosed
FunctionEnd

Section "Brevanta"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=brevanta.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\brevanta.exe" "" "$INSTDIR\brevanta.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brevanta.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put in place, by name: nothing else in the folder, and never the
; user's stored data.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\brevanta.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
