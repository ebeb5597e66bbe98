# brevanta_embed(<out_var> <root> <function>): globs the interface files under <root> and
# generates a source defining brevanta::<function>() over them (pages, style sheets, scripts and
# the report's fonts): the files directly inside web/
# (served at the root), core/, svg/ and calcs/, and every file under app/ with its subfolders
# (served as /app/<folder>/<file>). The file list goes through a
# manifest that only changes when the list does, so removing a file also regenerates the table.
function(brevanta_embed out_var root function)
  set(manifest "")
  set(sources "")
  foreach(dir IN ITEMS web core svg app calcs)
    set(glob GLOB)
    if(dir STREQUAL "app")
      set(glob GLOB_RECURSE)
    endif()
    file(${glob} found CONFIGURE_DEPENDS "${root}/${dir}/*.html" "${root}/${dir}/*.css" "${root}/${dir}/*.js"
       "${root}/${dir}/*.woff2")
    list(SORT found)
    foreach(file IN LISTS found)
      get_filename_component(name "${file}" NAME)
      if(name MATCHES "^\\.")
        continue()  # editor lock and swap files
      endif()
      file(RELATIVE_PATH inside "${root}/${dir}" "${file}")
      if(inside MATCHES "(^|/)\\.")
        continue()  # hidden folders
      endif()
      if(dir STREQUAL "web")
        set(served "/${name}")
      else()
        set(served "/${dir}/${inside}")
      endif()
      string(APPEND manifest "${served}\t${file}\n")
      list(APPEND sources "${file}")
    endforeach()
  endforeach()
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${function}.list")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
  file(CONFIGURE OUTPUT "${list_file}" CONTENT "${manifest}" @ONLY)
  add_custom_command(
    OUTPUT "${out}"
    COMMAND brevanta-embed "${list_file}" "${out}" "${function}"
    DEPENDS brevanta-embed "${list_file}" ${sources}
    COMMENT "Compressing interface files into ${function}.cpp"
    VERBATIM)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
