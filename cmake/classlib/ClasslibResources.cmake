# Embedding data and form descriptions in a program of the class library. This file comes with
# the library's CMake package (find_package(classlib)); the library's own build uses it too.
# Needs glib-compile-resources, the variable CLASSLIB_FORMC naming formc (a target or a path),
# CLASSLIB_FORMCHECK_MAIN and CLASSLIB_FORMVIEW_MAIN naming the libraries of the form check's and
# formview's mains and CLASSLIB_LIVE_FORMS the library of the live forms.

find_program(GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)
if(NOT TARGET PkgConfig::classlib_gio)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(classlib_gio REQUIRED IMPORTED_TARGET gio-2.0)
endif()

# Sets VAR to TEXT with the marks that XML gives a meaning written as entities.
function(classlib_xml_escape VAR TEXT)
  string(REPLACE "&" "&amp;" TEXT "${TEXT}")
  string(REPLACE "<" "&lt;" TEXT "${TEXT}")
  string(REPLACE ">" "&gt;" TEXT "${TEXT}")
  string(REPLACE "\"" "&quot;" TEXT "${TEXT}")
  set(${VAR} "${TEXT}" PARENT_SCOPE)
endfunction()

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
      classlib_xml_escape(escaped_path "${path}")
      classlib_xml_escape(escaped_file "${file}")
      string(APPEND xml "    <file alias=\"${escaped_path}\">${escaped_file}</file>\n")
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
  string(MAKE_C_IDENTIFIER "${NAME}" c_name)
  add_custom_command(
    OUTPUT ${c_file}
    COMMAND ${GLIB_COMPILE_RESOURCES} ${source_dir_args} --generate-source
            --c-name=${c_name} --target=${c_file} ${xml_file}
    DEPENDS ${xml_file} ${depends}
    COMMENT "Embedding resources ${NAME}")
  # The generated source is C, and compiles as C++ too, for programs that use C++ alone.
  if(NOT CMAKE_C_COMPILER_LOADED)
    set_source_files_properties(${c_file} PROPERTIES LANGUAGE CXX)
  endif()
  add_library(${NAME} OBJECT ${c_file})
  target_link_libraries(${NAME} PRIVATE PkgConfig::classlib_gio)
endfunction()

# classlib_add_forms(TARGET FORM_TEXT... [CLASSES LIBRARY] [FIXED])
#
# For each form text (TMainForm.txt, the description of the form class TMainForm):
#   - writes its bindings, TMainForm.form.h, for FORM_BINDINGS and FORM_CLASS (formc bindings):
#     the form class's component fields and handlers, named once, in the text;
#   - compiles it into a source of TARGET that makes it the program's resource "TMAINFORM",
#     which constructing a TMainForm reads (formc source).
# A fault in a form text fails the build with its place in the text. CLASSES names a library of
# the program's own form and control classes (linking classlib::core, each form class
# registered with a TFormClassRegistration or FORM_CLASS): the build then checks every form
# text with those classes first, as reading it would, and fails on every fault at its line and
# column (TARGET_formcheck, a program of its own, does it). The library's objects are linked
# into TARGET whole, as into the check, so that every class the check found is in the program;
# TARGET_formview is formview with those classes.
# The bindings are on the include path of CLASSES (of TARGET without it). Started with
# CLASSLIB_LIVE_FORMS=1 in its environment, TARGET reads each form again from its text whenever
# the text is saved, as long as it runs (see docs/writing-a-program.md); FIXED leaves that out of
# the program, with the text's parser and check, for a program whose size and start-up count.
function(classlib_add_forms TARGET)
  cmake_parse_arguments(PARSE_ARGV 1 FORMS "FIXED" "CLASSES" "")
  string(MAKE_C_IDENTIFIER "${TARGET}" target_id)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target_id}_forms)
  file(MAKE_DIRECTORY ${dir})
  set(bound ${TARGET})
  set(check "")
  if(FORMS_CLASSES)
    set(bound ${FORMS_CLASSES})
    set(check ${TARGET}_formcheck)
    if(NOT TARGET ${check})
      # The main comes from the library; the classes are linked whole, for their registrations.
      set(main_source ${dir}/formcheck.cpp)
      file(WRITE ${main_source} "// The form check of a program: its main is the class library's.\n")
      add_executable(${check} ${main_source})
      target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${FORMS_CLASSES}>"
                            ${CLASSLIB_FORMCHECK_MAIN})
      target_sources(${TARGET} PRIVATE $<TARGET_OBJECTS:${FORMS_CLASSES}>)
      # formview with the program's classes: its forms' texts previewed as the program's own
      # controls show them, handlers left unbound.
      if(CLASSLIB_FORMVIEW_MAIN)
        set(view_source ${dir}/formview.cpp)
        file(WRITE ${view_source} "// formview with a program's classes: its main is the class library's.\n")
        add_executable(${TARGET}_formview ${view_source})
        target_link_libraries(${TARGET}_formview PRIVATE
                              "$<LINK_LIBRARY:WHOLE_ARCHIVE,${FORMS_CLASSES}>" ${CLASSLIB_FORMVIEW_MAIN})
      endif()
    endif()
  endif()
  # Each form class has one description: the texts of every call for TARGET are remembered.
  get_property(described TARGET ${TARGET} PROPERTY CLASSLIB_FORM_TEXTS)
  set(sources "")
  set(headers "")
  foreach(text ${FORMS_UNPARSED_ARGUMENTS})
    get_filename_component(source "${text}" ABSOLUTE)
    get_filename_component(class "${text}" NAME_WLE)
    string(TOUPPER "${class}" key)
    foreach(earlier IN LISTS described)
      get_filename_component(earlier_class "${earlier}" NAME_WLE)
      string(TOUPPER "${earlier_class}" earlier_key)
      if(earlier_key STREQUAL key)
        message(FATAL_ERROR "classlib_add_forms(${TARGET}): the form texts \"${earlier}\" and "
                            "\"${source}\" both describe the form class ${class}; a form class "
                            "has one description")
      endif()
    endforeach()
    list(APPEND described "${source}")
    # The files the text names (binary file "NAME", from the text's folder) are part of its
    # description: a new picture compiles it again, as a new text does.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    file(STRINGS "${source}" naming REGEX "binary[ \t]+file[ \t]+\"")
    set(named "")
    get_filename_component(text_dir "${source}" DIRECTORY)
    foreach(line IN LISTS naming)
      string(REGEX MATCHALL "binary[ \t]+file[ \t]+\"[^\"]+\"" files "${line}")
      foreach(file IN LISTS files)
        string(REGEX REPLACE "^binary[ \t]+file[ \t]+\"([^\"]+)\"$" "\\1" file "${file}")
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${text_dir}")
        list(APPEND named "${file}")
      endforeach()
    endforeach()
    set(checking "")
    # A fixed description names no text to follow: the program carries no path of the build.
    set(fixed_option "")
    if(FORMS_FIXED)
      set(fixed_option --fixed)
    endif()
    set(program_texts "")
    set(handles "")
    if(check)
      # Every text of the target, from all its calls, is one of the program's descriptions:
      # the check of each knows the others' form classes.
      set(program_texts "$<TARGET_PROPERTY:${TARGET},CLASSLIB_FORM_TEXTS>")
      set(handles_option "")
      if(FORMS_FIXED)
        # The program links the classes its texts name: the check names their handles.
        set(handles ${dir}/${class}.handles.cpp)
        set(handles_option --handles ${handles})
      endif()
      set(checking COMMAND ${check} ${source} ${handles_option} --with ${program_texts})
    endif()
    add_custom_command(
      OUTPUT ${dir}/${class}.form.h
      COMMAND ${CLASSLIB_FORMC} bindings ${source} -o ${dir}/${class}.form.h
      DEPENDS ${source} ${CLASSLIB_FORMC}
      COMMENT "Writing the bindings of the form text ${text}"
      VERBATIM)
    add_custom_command(
      OUTPUT ${dir}/${class}.description.cpp ${handles}
      ${checking}
      COMMAND ${CLASSLIB_FORMC} source ${fixed_option} ${source} -o ${dir}/${class}.description.cpp
      DEPENDS ${source} ${named} ${program_texts} ${CLASSLIB_FORMC} ${check}
      COMMENT "Compiling the form text ${text}"
      COMMAND_EXPAND_LISTS
      VERBATIM)
    list(APPEND headers ${dir}/${class}.form.h)
    list(APPEND sources ${dir}/${class}.description.cpp ${handles})
  endforeach()
  set_property(TARGET ${TARGET} PROPERTY CLASSLIB_FORM_TEXTS "${described}")
  # The bindings are made before anything of the classes compiles, whatever the generator.
  set(bindings_target ${target_id}_form_bindings)
  while(TARGET ${bindings_target})
    string(APPEND bindings_target _)
  endwhile()
  add_custom_target(${bindings_target} DEPENDS ${headers})
  add_dependencies(${bound} ${bindings_target})
  target_include_directories(${bound} PUBLIC ${dir})
  target_sources(${TARGET} PRIVATE ${sources})
  # A fixed program with its own classes links only the classes its texts name, with the
  # handles its form check named; the others link the library whole, for texts read at run time.
  if(FORMS_FIXED AND FORMS_CLASSES)
    set_property(TARGET ${TARGET} PROPERTY CLASSLIB_NAMED_CLASSES ON)
  endif()
  # With CLASSLIB_LIVE_FORMS=1 in its environment, the program follows its form texts while it
  # runs; linked in whole by the symbol of its own, since nothing else names it.
  get_property(live TARGET ${TARGET} PROPERTY CLASSLIB_LIVE_FORMS_LINKED)
  if(CLASSLIB_LIVE_FORMS AND NOT live AND NOT FORMS_FIXED)
    target_link_libraries(${TARGET} PRIVATE ${CLASSLIB_LIVE_FORMS})
    target_link_options(${TARGET} PRIVATE "LINKER:-u,classlib_live_forms")
    set_property(TARGET ${TARGET} PROPERTY CLASSLIB_LIVE_FORMS_LINKED ON)
  endif()
endfunction()
