# Embedding data and form descriptions in a program of the class library. This file comes with
# the library's CMake package (find_package(classlib)); the library's own build uses it too.
# Needs glib-compile-resources, the variable CLASSLIB_FORMC naming formc (a target or a path) and
# CLASSLIB_FORMCHECK_MAIN naming the library of the form check's main.

find_program(GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)
if(NOT TARGET PkgConfig::classlib_gio)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(classlib_gio REQUIRED IMPORTED_TARGET gio-2.0)
endif()

# classlib_add_resource_bundle(NAME SOURCE_DIRS dir... ENTRIES path file path file ...
#                              [DEPENDS file...])
#
# Embeds files into the executable's resource table with GResource. Each entry maps a resource
# path below /resources/ ("<type>/<name>/<language>": resource type 10 holds form descriptions,
# 14 icon groups, 3 icon images) to a file found in one of SOURCE_DIRS. DEPENDS names files that
# other rules of the build make. Makes an object library NAME whose bundle registers itself
# before main; link it into an executable to give it those resources.
function(classlib_add_resource_bundle NAME)
  cmake_parse_arguments(PARSE_ARGV 1 BUNDLE "" "" "SOURCE_DIRS;ENTRIES;DEPENDS")
  set(xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"/resources\">\n")
  set(depends ${BUNDLE_DEPENDS})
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
  # The generated source is C, and compiles as C++ too, for programs that use C++ alone.
  if(NOT CMAKE_C_COMPILER_LOADED)
    set_source_files_properties(${c_file} PROPERTIES LANGUAGE CXX)
  endif()
  add_library(${NAME} OBJECT ${c_file})
  target_link_libraries(${NAME} PRIVATE PkgConfig::classlib_gio)
endfunction()

# classlib_add_forms(TARGET FORM_TEXT... [CLASSES LIBRARY])
#
# Compiles each form text with formc and embeds it in TARGET as the description of its form
# class: TMainForm.txt becomes the resource "TMAINFORM" of type 10, which constructing a
# TMainForm reads. A fault in a form text fails the build with its place in the text.
# CLASSES names a library of the program's own form and control classes (linking classlib::core,
# each form class registered with a TFormClassRegistration): the build then checks every form
# text with those classes first, as reading it would, and fails on every fault at its line and
# column (TARGET_formcheck, a program of its own, does it).
function(classlib_add_forms TARGET)
  cmake_parse_arguments(PARSE_ARGV 1 FORMS "" "CLASSES" "")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_forms)
  file(MAKE_DIRECTORY ${dir})
  set(check "")
  if(FORMS_CLASSES)
    set(check ${TARGET}_formcheck)
    # The main comes from the library; the classes are linked whole, for their registrations.
    set(main_source ${dir}/formcheck.cpp)
    file(WRITE ${main_source} "// The form check of ${TARGET}: its main is the class library's.\n")
    add_executable(${check} ${main_source})
    target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${FORMS_CLASSES}>"
                          ${CLASSLIB_FORMCHECK_MAIN})
  endif()
  set(entries "")
  set(outputs "")
  foreach(text ${FORMS_UNPARSED_ARGUMENTS})
    get_filename_component(source ${text} ABSOLUTE)
    get_filename_component(class ${text} NAME_WE)
    string(TOUPPER ${class} name)
    set(checking "")
    if(check)
      set(checking COMMAND ${check} ${source})
    endif()
    add_custom_command(
      OUTPUT ${dir}/${name}.bin
      ${checking}
      COMMAND ${CLASSLIB_FORMC} compile ${source} -o ${dir}/${name}.bin
      DEPENDS ${source} ${CLASSLIB_FORMC} ${check}
      COMMENT "Compiling the form text ${text}"
      VERBATIM)
    list(APPEND entries 10/${name}/0 ${name}.bin)
    list(APPEND outputs ${dir}/${name}.bin)
  endforeach()
  classlib_add_resource_bundle(${TARGET}_forms SOURCE_DIRS ${dir} ENTRIES ${entries}
                               DEPENDS ${outputs})
  target_link_libraries(${TARGET} PRIVATE ${TARGET}_forms)
endfunction()
