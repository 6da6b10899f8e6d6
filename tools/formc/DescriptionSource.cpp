#include "DescriptionSource.h"

#include <array>

#include "formcheck/CppText.h"

std::string WriteDescriptionSource(std::string_view bytes, std::string_view formClass,
                                   std::string_view textName, std::string_view origin) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 6 + 512);
  out.append("// Made by formc from ")
      .append(classlib::CppCommentText(textName))
      .append(": the description of the form class\n// ")
      .append(classlib::CppCommentText(formClass))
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
      .append(classlib::CppStringLiteral(formClass))
      .append(",\n                                                kDescription, ")
      .append(classlib::CppStringLiteral(origin))
      .append(");\n\n}  // namespace\n");
  return out;
}
