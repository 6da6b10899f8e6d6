#pragma once

#include <string>
#include <string_view>

namespace classlib {

// Text for the C++ sources that formc writes from form texts.

// A string literal of any bytes: letters, digits and a few marks as they are, the rest as octal
// escapes (which, unlike hexadecimal ones, end after three digits).
std::string CppStringLiteral(std::string_view bytes);

// A name (a file's) for a line comment: nothing in it may end the line or continue it.
std::string CppCommentText(std::string_view name);

}  // namespace classlib
