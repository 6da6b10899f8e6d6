# cmake -DCOMPILER=CXX -DINCLUDES="DIR;..." -DSOURCE=FILE -DOUTPUT=FILE -DDEPFILE=FILE
#       -P MacroNames.cmake
#
# Writes OUTPUT, the names of the macros that SOURCE sees (as the compiler preprocesses it, in
# its GNU dialect, which defines a few more), that a form text could give a component or a
# handler: one C++ string literal a line, sorted. DEPFILE gets the headers it read, for the build
# to write OUTPUT again when one changes.
# (Make, unlike Ninja, leaves the folder of a command's output for the command to make.)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(flags "")
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(COMMAND ${COMPILER} -std=gnu++20 ${flags} -dM -E -MD -MF ${DEPFILE} -MT ${OUTPUT}
                        -x c++ ${SOURCE}
                OUTPUT_VARIABLE defines ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot preprocess ${SOURCE}: ${errors}")
endif()
string(REGEX MATCHALL "#define [A-Za-z_][A-Za-z0-9_]*" names "${defines}")
list(TRANSFORM names REPLACE "^#define " "")
# A text cannot give the names with a double underscore or an underscore and a capital first.
list(FILTER names EXCLUDE REGEX "__|^_[A-Z]")
list(REMOVE_DUPLICATES names)
list(SORT names)
set(content "// Made by the build (cmake/MacroNames.cmake): the macros a form's bindings see.\n")
foreach(name IN LISTS names)
  string(APPEND content "\"${name}\",\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${content}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
