/*
 * Collects the names of handle classes, from form classes and from the names of record classes,
 * into one ordered set and writes C++ source from it. The set drops duplicates and keeps the
 * handles' order free of the input's order.
 */
#include "formcheck/HandleLinks.h"

#include <set>

#include "base/ClassRegistry.h"

namespace classlib {

std::string HandleLinksSource(std::span<const TClassInfo* const> formClasses,
                              std::span<const std::string> recordClasses,
                              std::string_view madeFrom) {
  std::set<std::string_view> handles;
  // A null class, or one without a handle class, adds nothing. The set holds views, so the class
  // information must outlive this call.
  const auto add = [&](const TClassInfo* cls) {
    if (const TClassInfo* shown = cls ? cls->HandleClass() : nullptr) handles.insert(shown->name);
  };
  for (const TClassInfo* form : formClasses) add(form);
  for (const std::string& name : recordClasses) add(FindRegisteredClass(name));
  std::string out = std::string("// Made by the form check of the program from ")
                        .append(madeFrom)
                        .append(
                            ":\n// the handles that show the classes its texts name, which the "
                            "program then links.\n// Change the texts, not this file.\n");
  // C++ has no array without elements, so the comment is then the whole source.
  if (handles.empty()) return out;
  out.append("extern \"C\" {\n");
  for (std::string_view name : handles)
    out.append("void classlib_handle_").append(name).append("();\n");
  // Nothing refers to the array; gnu::used keeps it, and with it the references that the linker
  // must resolve.
  out.append("}\nnamespace {\n[[gnu::used]] void (*const kHandles[])() = {\n");
  for (std::string_view name : handles)
    out.append("    classlib_handle_").append(name).append(",\n");
  out.append("};\n}  // namespace\n");
  return out;
}

}  // namespace classlib
