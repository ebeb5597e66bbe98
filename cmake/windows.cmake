# The Windows application (WebView2), cross-built with cmake/mingw-w64.cmake. Included from the
# top-level CMakeLists.txt, which stops after it: nothing of the GTK build applies here.
#
#   BREVANTA_EMBED           the host's brevanta-embed (the generator runs on the build machine)
#   BREVANTA_BROTLI_SOURCE   an unpacked Brotli source tree (Debian's brotli source package); only
#                            its decoder is built, for the embedded files' decompression

enable_language(C)
enable_language(RC)

set(BREVANTA_EMBED "" CACHE FILEPATH "brevanta-embed built for the build machine")
set(BREVANTA_BROTLI_SOURCE "" CACHE PATH "Unpacked Brotli source tree")
if(NOT EXISTS "${BREVANTA_EMBED}")
  message(FATAL_ERROR "BREVANTA_EMBED must name the host's brevanta-embed (scripts/build-windows.sh builds it)")
endif()
if(NOT EXISTS "${BREVANTA_BROTLI_SOURCE}/c/include/brotli/decode.h")
  message(FATAL_ERROR "BREVANTA_BROTLI_SOURCE must hold Brotli's c/ tree (scripts/build-windows.sh fetches it)")
endif()

# Everything static: the executable needs no MinGW runtime DLLs beside it.
add_link_options(-static)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

file(GLOB brotli_decoder "${BREVANTA_BROTLI_SOURCE}/c/common/*.c" "${BREVANTA_BROTLI_SOURCE}/c/dec/*.c")
add_library(brevanta_brotlidec STATIC ${brotli_decoder})
target_include_directories(brevanta_brotlidec SYSTEM PUBLIC "${BREVANTA_BROTLI_SOURCE}/c/include")
target_compile_options(brevanta_brotlidec PRIVATE -w)  # not our code

add_executable(brevanta-embed IMPORTED)
set_target_properties(brevanta-embed PROPERTIES IMPORTED_LOCATION "${BREVANTA_EMBED}")
include(cmake/embed.cmake)

# The common pieces, as on Linux.
add_library(brevanta_files STATIC shell/common/files.cpp shell/common/config.cpp)
target_include_directories(brevanta_files PUBLIC shell)
target_link_libraries(brevanta_files PUBLIC brevanta_brotlidec)
target_compile_definitions(brevanta_files PUBLIC
  BREVANTA_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  BREVANTA_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  BREVANTA_VERSION_PATCH=${PROJECT_VERSION_PATCH})

brevanta_embed(interface_source "${BREVANTA_UI_ROOT}" interface_files)
add_library(brevanta_interface STATIC "${interface_source}")
target_link_libraries(brevanta_interface PUBLIC brevanta_files)

# What the Windows window decides without a live web view: the virtual host's answers, navigation,
# folders, the runtime look-up, the one-window hand-over and the stored state's guard (the common
# guard and LevelDB check on the Win32 file seam).
add_library(brevanta_win STATIC shell/common/instance.cpp shell/windows/webhost_win.cpp
  shell/windows/webview2_runtime.cpp shell/windows/instance_win.cpp shell/windows/window_win.cpp
  shell/common/storage_guard.cpp shell/common/storage_leveldb.cpp shell/windows/storage_files_win.cpp
  shell/windows/storage_win.cpp)
target_link_libraries(brevanta_win PUBLIC brevanta_files advapi32 shell32 shlwapi ole32 user32)

configure_file(shell/windows/brevanta.rc.in brevanta.rc @ONLY)
add_executable(brevanta WIN32 shell/common/main.cpp shell/common/start.cpp shell/common/reload_guard.cpp
  shell/windows/platform_win.cpp
  "${CMAKE_CURRENT_BINARY_DIR}/brevanta.rc")
target_include_directories(brevanta PRIVATE shell)
target_link_libraries(brevanta PRIVATE brevanta_interface brevanta_win)
target_link_options(brevanta PRIVATE -s)  # no symbols in the shipped program

# The per-user installer (NSIS).
find_program(MAKENSIS makensis REQUIRED)
set(installer "${CMAKE_BINARY_DIR}/brevanta-${PROJECT_VERSION}-setup.exe")
add_custom_command(
  OUTPUT "${installer}"
  COMMAND "${MAKENSIS}" -V2 -DVERSION=${PROJECT_VERSION} -DEXE=$<TARGET_FILE:brevanta>
    -DICON=${CMAKE_SOURCE_DIR}/shell/windows/brevanta.ico -DOUTFILE=${installer} ${CMAKE_SOURCE_DIR}/installer/brevanta.nsi
  DEPENDS brevanta installer/brevanta.nsi shell/windows/brevanta.ico
  COMMENT "Building the installer"
  VERBATIM)
add_custom_target(installer ALL DEPENDS "${installer}")

# ---------------------------------------------------------------- tests
option(BREVANTA_TESTS "Build the shell's tests" ON)
if(BREVANTA_TESTS)
  enable_testing()
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  include(GoogleTest)

  # The common tests, unchanged, under Wine.
  # One target owns the generated fixture table: a generated source listed in two targets is
  # generated twice at once by a parallel build, and the two writers trip over each other.
  brevanta_embed(fixture_source "${CMAKE_SOURCE_DIR}/test/shell/fixtures" fixture_files)
  add_library(brevanta_fixture_files STATIC "${fixture_source}")
  target_link_libraries(brevanta_fixture_files PUBLIC brevanta_files)
  add_executable(shell_tests
    test/shell/files_test.cpp
    test/shell/config_test.cpp
    test/shell/reload_guard_test.cpp
    test/shell/name_hash_test.cpp
    shell/common/reload_guard.cpp)
  target_compile_definitions(shell_tests PRIVATE
    BREVANTA_UI_ROOT="${BREVANTA_UI_ROOT}"
    BREVANTA_FIXTURE_ROOT="${CMAKE_SOURCE_DIR}/test/shell/fixtures")
  target_link_libraries(shell_tests PRIVATE brevanta_interface brevanta_fixture_files GTest::gtest_main)
  gtest_discover_tests(shell_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)

  # The Windows-only logic, under Wine.
  add_executable(instance_probe test/windows/instance_probe.cpp)
  target_link_libraries(instance_probe PRIVATE brevanta_win)
  target_link_options(instance_probe PRIVATE -municode)
  add_executable(windows_tests
    test/windows/webview2_abi_test.cpp
    test/windows/webview2_com_test.cpp
    test/windows/window_win_test.cpp
    test/windows/webhost_win_test.cpp
    test/windows/webview2_runtime_test.cpp
    test/windows/instance_win_test.cpp
    test/windows/resources_test.cpp
    test/windows/storage_win_test.cpp)
  target_link_libraries(windows_tests PRIVATE brevanta_win brevanta_fixture_files version GTest::gtest_main)
  target_compile_definitions(windows_tests PRIVATE
    BREVANTA_LEVELDB_FIXTURE="${CMAKE_SOURCE_DIR}/test/windows/fixtures/leveldb")
  add_dependencies(windows_tests instance_probe brevanta)
  gtest_discover_tests(windows_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)

  # The real executable under Wine without a WebView2 Runtime: the failure message, then exit 1.
  add_executable(read_message_box test/windows/read_message_box.cpp)
  target_link_options(read_message_box PRIVATE -municode)
  add_test(NAME StartWithoutRuntime.ShowsTheFailureAndExits
    COMMAND bash "${CMAKE_SOURCE_DIR}/test/windows/start_without_runtime.sh"
      $<TARGET_FILE:brevanta> $<TARGET_FILE:read_message_box>)

  # The real executable under Wine with a runtime library that fails at the environment or the
  # controller: the box names the step, and no empty window stays beside it.
  add_library(failing_runtime SHARED test/windows/failing_runtime.cpp)
  target_include_directories(failing_runtime PRIVATE shell)
  set_target_properties(failing_runtime PROPERTIES PREFIX "" OUTPUT_NAME EmbeddedBrowserWebView
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/failing-runtime/EBWebView/x64")
  add_test(NAME RuntimeFailures.NameTheStepAndLeaveNoWindow
    COMMAND bash "${CMAKE_SOURCE_DIR}/test/windows/runtime_failures.sh"
      $<TARGET_FILE:brevanta> $<TARGET_FILE:read_message_box> "${CMAKE_BINARY_DIR}/failing-runtime")
  add_dependencies(read_message_box failing_runtime)

  # The installer under Wine: silent install, the runtime warning, silent uninstall keeping the data.
  add_test(NAME Installer.InstallsPerUserAndUninstallsKeepingTheData
    COMMAND bash "${CMAKE_SOURCE_DIR}/test/windows/installer.sh" "${installer}" $<TARGET_FILE:brevanta>
      $<TARGET_FILE:read_message_box> $<TARGET_FILE:instance_probe>)

  # ------------------------------------------------------------ the stand-in runtime
  # brevanta.exe under Wine against a stand-in EmbeddedBrowserWebView.dll (test/windows/standin/):
  # test-only, never installed or shipped. standin_tests registers it as a runtime, runs the real
  # program with it and checks what the runtime saw. One process runs them all, so each run of the
  # program serves every check made on it.
  add_library(brevanta_standin SHARED test/windows/standin/standin.cpp)
  set_target_properties(brevanta_standin PROPERTIES OUTPUT_NAME EmbeddedBrowserWebView PREFIX "")
  target_include_directories(brevanta_standin PRIVATE shell)
  target_link_libraries(brevanta_standin PRIVATE ole32 user32)
  add_executable(standin_tests test/windows/standin_test.cpp)
  target_link_libraries(standin_tests PRIVATE brevanta_win GTest::gtest_main)
  target_compile_definitions(standin_tests PRIVATE
    BREVANTA_EXE="$<TARGET_FILE:brevanta>"
    BREVANTA_STANDIN_DLL="$<TARGET_FILE:brevanta_standin>"
    BREVANTA_TABLE_LIST="${CMAKE_BINARY_DIR}/interface_files.list")
  add_dependencies(standin_tests brevanta brevanta_standin)
  add_test(NAME StandInRuntime COMMAND standin_tests)
endif()
