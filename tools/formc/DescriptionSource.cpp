#include "DescriptionSource.h"

#include <array>

namespace {

// A C++ string literal of any bytes: letters, digits and a few marks as they are, the rest as
// octal escapes (which, unlike hexadecimal ones, end after three digits).
std::string Literal(std::string_view bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == ' ' || c == '.' || c == '-';
    if (plain) {
      out.push_back(char(c));
    } else {
      out.push_back('\\');
      out.push_back(char('0' + (c >> 6)));
      out.push_back(char('0' + ((c >> 3) & 7)));
      out.push_back(char('0' + (c & 7)));
    }
  }
  return out.append("\"");
}

// A name for a comment line: nothing in it may end the line or continue it.
std::string CommentSafe(std::string_view name) {
  std::string safe;
  for (char c : name) safe.push_back(c == '\n' || c == '\r' ? ' ' : c == '\\' ? '/' : c);
  return safe;
}

}  // namespace

std::string WriteDescriptionSource(std::string_view bytes, std::string_view formClass,
                                   std::string_view textName) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 6 + 512);
  out.append("// Made by formc from ")
      .append(CommentSafe(textName))
      .append(": the description of the form class\n// ")
      .append(CommentSafe(formClass))
      .append(", the program's resource under that name. Change the text, not this file.\n")
      .append("#include \"embedded/CompiledResource.h\"\n#include \"embedded/Resources.h\"\n\n")
      .append("namespace {\n\nconstexpr unsigned char kDescription[] = {");
  for (size_t i = 0; i < bytes.size(); ++i) {
    out.append(i % 12 == 0 ? "\n   " : "");
    const auto c = static_cast<unsigned char>(bytes[i]);
    const std::array<char, 6> hex{' ', '0', 'x', kDigits[c >> 4], kDigits[c & 15], ','};
    out.append(hex.data(), hex.size());
  }
  out.append("\n};\n\nconst ::classlib::TCompiledResource kResource(::classlib::RT_RCDATA, ")
      .append(Literal(formClass))
      .append(", kDescription);\n\n}  // namespace\n");
  return out;
}
