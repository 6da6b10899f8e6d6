/*
 * Fills message templates.
 */
#include "base/Exceptions.h"

namespace classlib {

std::string Format(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string result;
  result.reserve(format.size() + 32);
  auto next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    // Once the arguments run out, "%s" is copied as text: "%s, %s" with only "a" gives "a, %s".
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && next != args.end()) {
      result += *next++;
      ++i;
    } else {
      result += format[i];
    }
  }
  return result;
}

}  // namespace classlib
