#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/TypeInfo.h"

namespace classlib {

// The C++ source that brings into a program the handles that show what its form classes' texts
// name, for a program that links only the classes its texts name: for each form class and for
// each class that a record of its texts names (`recordClasses`, unnamed components and inherited
// records too; each field of a form has its record), the handle class that shows it
// (TClassInfo::HandleClass), referred to by its link name (classlib_handle_NAME,
// CLASSLIB_REGISTER_HANDLE). `madeFrom` names the texts in the source's first comment.
std::string HandleLinksSource(std::span<const TClassInfo* const> formClasses,
                              std::span<const std::string> recordClasses,
                              std::string_view madeFrom);

}  // namespace classlib
