/*
 * Writes bytes and names in a form that C++ source can hold.
 */
#include "formcheck/CppText.h"

namespace classlib {

std::string CppStringLiteral(std::string_view bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == ' ' || c == '.' || c == '-' || c == '/' || c == ':';
    if (plain) {
      out.push_back(char(c));
    } else {
      // Three octal digits, highest bits first: a newline, 10, becomes \012.
      out.push_back('\\');
      out.push_back(char('0' + (c >> 6)));
      out.push_back(char('0' + ((c >> 3) & 7)));
      out.push_back(char('0' + (c & 7)));
    }
  }
  return out.append("\"");
}

std::string CppCommentText(std::string_view name) {
  std::string safe;
  // A backslash ending a line comment would join the next line to it, so each becomes a slash.
  for (char c : name) safe.push_back(c == '\n' || c == '\r' ? ' ' : c == '\\' ? '/' : c);
  return safe;
}

}  // namespace classlib
