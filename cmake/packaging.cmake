# Installing on Linux like any desktop application: the executable, its desktop entry, the icon in
# the hicolor theme, AppStream metadata, a manual page and the Debian documentation files; and
# CPack's Debian package of all of it (scripts/package.sh builds build/brevanta_<version>_amd64.deb).
include(GNUInstallDirs)

# The desktop entry, icon and metadata are named after the application id, which is also the
# window's class: read it from the shell's configuration so the two cannot drift apart.
file(STRINGS "${CMAKE_SOURCE_DIR}/shell/common/config.h" app_id_line REGEX "app_id = \"[^\"]+\"")
string(REGEX REPLACE ".*app_id = \"([^\"]+)\".*" "\\1" BREVANTA_APP_ID "${app_id_line}")
if(NOT BREVANTA_APP_ID MATCHES "^[A-Za-z0-9_.-]+$")
  message(FATAL_ERROR "shell/common/config.h: no application id (app_id = \"...\") found")
endif()
set(data "${CMAKE_SOURCE_DIR}/packaging")
foreach(file IN ITEMS "${BREVANTA_APP_ID}.desktop" "${BREVANTA_APP_ID}.metainfo.xml" "${BREVANTA_APP_ID}.svg")
  if(NOT EXISTS "${data}/${file}")
    message(FATAL_ERROR "packaging/${file} is missing: the desktop files are named after the application id")
  endif()
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)  # Debian package librsvg2-bin
find_program(GZIP gzip REQUIRED)

# PNG icons for desktops that do not draw SVG, rendered from the one picture.
set(BREVANTA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_svg "${data}/${BREVANTA_APP_ID}.svg")
set(icon_pngs "")
foreach(size IN LISTS BREVANTA_ICON_SIZES)
  set(png "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${BREVANTA_APP_ID}.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}"
    COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${png}" "${icon_svg}"
    DEPENDS "${icon_svg}"
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND icon_pngs "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Debian wants the manual page and the changelog compressed, without a time stamp (-n).
set(compressed "")
foreach(name IN ITEMS brevanta.1 changelog)
  set(gz "${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz")
  add_custom_command(
    OUTPUT "${gz}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packaging"
    COMMAND sh -c "\"$1\" -9 -n -c \"$2\" > \"$3\"" sh "${GZIP}" "${data}/${name}" "${gz}"
    DEPENDS "${data}/${name}"
    VERBATIM)
  list(APPEND compressed "${gz}")
endforeach()
add_custom_target(brevanta-desktop-files ALL DEPENDS ${icon_pngs} ${compressed})

install(FILES "${data}/${BREVANTA_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${data}/${BREVANTA_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/brevanta.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${data}/copyright" "${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The window's icon is drawn in code: its test compares it with the PNGs rendered above.
if(BREVANTA_TESTS)
  add_executable(icon_file_tests test/shell/icon_file_test.cpp shell/linux/icon_gtk.cpp)
  target_include_directories(icon_file_tests PRIVATE shell)
  target_compile_definitions(icon_file_tests PRIVATE
    BREVANTA_ICON_DIR="${CMAKE_CURRENT_BINARY_DIR}/icons" BREVANTA_APP_ID="${BREVANTA_APP_ID}")
  target_link_libraries(icon_file_tests PRIVATE PkgConfig::GTK GTest::gtest_main)
  add_dependencies(icon_file_tests brevanta-desktop-files)
  gtest_discover_tests(icon_file_tests)
endif()

# ---------------------------------------------------------------- Debian package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevanta)
set(CPACK_PACKAGE_VENDOR "Brevanta")
set(CPACK_PACKAGE_CONTACT "Brevanta developers <dev@brevanta.id>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # brevanta_<version>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brevanta.id/")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries come from what the executable links (dpkg-shlibdeps). The symbol font draws the few
# signs (⛰ ⫽ ⓘ ⧉ ⎙) Debian's default fonts lack; the application runs without it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-symbola)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "civil, MEP and architecture calculators for Indonesian practice
Brevanta gathers 160 engineering calculators in one window: concrete and
reinforcement, steel, geotechnics and foundations, general construction,
materials, structures, roads, water resources, electrical, plumbing and
sanitation, HVAC and fire protection, and architecture.

Every keystroke updates the results, pass/fail verdicts, notes, numbered
worked steps and a drawing whose dimensions follow the values typed. Most
calculators cite Indonesian national standards (SNI). The interface is in
Indonesian and works fully offline.")
include(CPack)
