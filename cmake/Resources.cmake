# add_resource_bundle(NAME SOURCE_DIRS dir... ENTRIES path file path file ...)
#
# Embeds files into the executable's resource table with GResource. Each entry maps a resource
# path below /resources/ ("<type>/<name>/<language>", see lib/embedded/ResourcePaths.h) to a file
# found in one of SOURCE_DIRS. Makes an object library NAME whose bundle registers itself before
# main; link it into an executable to give it those resources.
function(add_resource_bundle NAME)
  cmake_parse_arguments(PARSE_ARGV 1 BUNDLE "" "" "SOURCE_DIRS;ENTRIES")
  set(xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"/resources\">\n")
  set(depends "")
  list(LENGTH BUNDLE_ENTRIES count)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR j "${i} + 1")
      list(GET BUNDLE_ENTRIES ${i} path)
      list(GET BUNDLE_ENTRIES ${j} file)
      string(APPEND xml "    <file alias=\"${path}\">${file}</file>\n")
      foreach(dir ${BUNDLE_SOURCE_DIRS})
        if(EXISTS "${dir}/${file}" OR dir STREQUAL CMAKE_CURRENT_BINARY_DIR)
          list(APPEND depends "${dir}/${file}")
          break()
        endif()
      endforeach()
    endforeach()
  endif()
  string(APPEND xml "  </gresource>\n</gresources>\n")
  set(xml_file ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.gresource.xml)
  file(GENERATE OUTPUT ${xml_file} CONTENT "${xml}")
  set(source_dir_args "")
  foreach(dir ${BUNDLE_SOURCE_DIRS})
    list(APPEND source_dir_args --sourcedir=${dir})
  endforeach()
  set(c_file ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.c)
  add_custom_command(
    OUTPUT ${c_file}
    COMMAND ${GLIB_COMPILE_RESOURCES} ${source_dir_args} --generate-source
            --c-name=${NAME} --target=${c_file} ${xml_file}
    DEPENDS ${xml_file} ${depends}
    COMMENT "Embedding resources ${NAME}")
  add_library(${NAME} OBJECT ${c_file})
  target_link_libraries(${NAME} PRIVATE PkgConfig::GTK2)
endfunction()
