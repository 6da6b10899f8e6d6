#pragma once

#include <string>
#include <string_view>

// A C++ source that holds a compiled description and makes it, before main, the program's
// resource of its form class (TCompiledResource): a program's build compiles and links it like
// any of its sources, and needs no resource bundle. `origin` is the text's file, which a program
// that follows its form texts reads again ("" for none).
std::string WriteDescriptionSource(std::string_view bytes, std::string_view formClass,
                                   std::string_view textName, std::string_view origin);
