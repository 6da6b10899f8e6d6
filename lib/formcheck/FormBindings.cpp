#include "formcheck/FormBindings.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/ClassRegistry.h"
#include "base/Text.h"
#include "controls/CustomForm.h"
#include "formcheck/CppText.h"
#include "formcheck/DescriptionCheck.h"
#include "formtext/TextParser.h"

namespace classlib {

namespace {

using formtext::ETextError;

// What C++ cannot take as a member's name.
constexpr std::string_view kKeywords[] = {
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char16_t",    "char32_t",
    "char8_t",       "class",       "compl",
    "concept",       "const",       "const_cast",
    "consteval",     "constexpr",   "constinit",
    "continue",      "co_await",    "co_return",
    "co_yield",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq",      "classInfo",
    "ClassType",     "Inherited",   "final",
    "override",
};

bool IsIdentifier(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && c != '_' && !(c >= '0' && c <= '9')) return false;
  }
  // Names with a double underscore, or an underscore and a capital first, are the compiler's.
  return name.find("__") == std::string_view::npos &&
         !(name[0] == '_' && name.size() > 1 && name[1] >= 'A' && name[1] <= 'Z');
}

// The macros that the bindings see where a program compiles them (made by the build from the
// headers they include and the standard library's, sorted): a field or a handler of such a name
// would be taken for the macro.
constexpr std::string_view kMacros[] = {
#include "MacroNames.inc"
};

bool IsMacro(std::string_view name) {
  // The library's own, and those of the generated code, whether defined yet or not.
  return name.starts_with("CLASSLIB_") ||
         std::binary_search(std::begin(kMacros), std::end(kMacros), name);
}

bool IsDeclarable(std::string_view name) {
  return IsIdentifier(name) &&
         std::find(std::begin(kKeywords), std::end(kKeywords), name) == std::end(kKeywords);
}

// The signature of the event that a property of an object of the class named `className` is,
// or null when it is no event. The library's classes say so in their tables; of the program's
// own classes, which the generator does not have, a property is an event when a class of the
// library has an event of that name (of that event's signature), or when its name starts with
// "On", as event names do (a notify event).
const TEventSignature* EventSignature(const TClassInfo* known, std::string_view property) {
  if (known) {
    const TPropInfo* found = known->FindProperty(property);
    return found && found->kind == TPropKind::Event ? found->signature : nullptr;
  }
  for (const TClassInfo* cls : RegisteredClasses()) {
    const TPropInfo* found = cls->FindProperty(property);
    if (found && found->kind == TPropKind::Event) return found->signature;
  }
  return property.size() > 2 && SameText(property.substr(0, 2), "On") ? &TNotifyEventSignature
                                                                      : nullptr;
}

struct THandlerEntry {
  std::string name;
  const TEventSignature* signature;
  size_t at;  // where the text first binds it
};

struct TComponentEntry {
  std::string name;
  std::string className;
  const TClassInfo* known;  // the library's class of that name, if it is one
  formtext::TTextPlace place;
  size_t at;  // the offset of its record
};

// Collects the components and bound handlers of a text from its parse, record by record.
class TBindingsCollector : public formtext::TStreamSink {
 public:
  explicit TBindingsCollector(std::string_view text) : text_(text) {}

  std::string rootClass;
  std::vector<TComponentEntry> components;
  std::vector<THandlerEntry> handlers;
  // Every fault the bindings find, where it is; the text is parsed to its end.
  std::vector<TTextFault> faults;

  void Fault(std::string message, std::optional<size_t> at = {}) {
    faults.push_back({at.value_or(at_), std::move(message)});
  }

  void At(size_t offset) override { at_ = offset; }

  void BeginObject(const TRecordHeader& head) override {
    const bool root = records_.empty();
    const bool owned = root || (records_.back().ownsChildren && !head.Has(ffInherited));
    const TClassInfo* known = FindRegisteredClass(head.className);
    if (root) {
      rootClass = std::string(head.className);
      // A form class of the program: its events are those of a form.
      if (!known) known = &TForm::classInfo;
    } else if (owned && !head.name.empty()) {
      Require(head.name);
      if (!IsIdentifier(head.className) || (!known && IsMacro(head.className)))
        Require(head.className);
      if (componentNames_.insert(std::string(head.name)).second)
        components.push_back(
            {std::string(head.name), std::string(head.className), known, Place(at_), at_});
    }
    // Inherited records name components their ancestor owns; an inline record's children are
    // its own class's.
    records_.push_back({known, !head.Has(ffInline) && (root || owned)});
  }
  void EndProperties() override {}
  void EndObject() override { records_.pop_back(); }

  void Property(std::string_view name) override {
    if (nesting_ == 0) property_ = std::string(name);
  }
  void Scalar(const formtext::TStreamValue& value) override {
    if (nesting_ != 0 || value.tag != vaIdent || records_.empty() || !records_.back().ownsChildren)
      return;
    if (SameText(value.bytes, "nil")) return;
    const TEventSignature* signature = EventSignature(records_.back().cls, property_);
    if (!signature) return;
    Require(value.bytes);
    const auto [known, added] =
        handlerIndex_.try_emplace(std::string(value.bytes), handlers.size());
    if (added)
      handlers.push_back({std::string(value.bytes), signature, at_});
    else if (handlers[known->second].signature != signature)
      Fault(std::string("the handler ")
                .append(value.bytes)
                .append(" is bound to events of two kinds, ")
                .append(handlers[known->second].signature->name)
                .append(" and ")
                .append(signature->name)
                .append(": one method cannot take both"));
  }
  void BeginSet() override { ++nesting_; }
  void SetMember(std::string_view) override {}
  void EndSet() override { --nesting_; }
  void BeginList() override { ++nesting_; }
  void EndList() override { --nesting_; }
  void BeginCollection() override { ++nesting_; }
  void BeginItem(const std::optional<TStoredInteger>&) override {}
  void EndItem() override {}
  void EndCollection() override { --nesting_; }

 private:
  struct TRecord {
    const TClassInfo* cls;
    bool ownsChildren;  // whether its children (and its events) are the root class's
  };

  // A name that the bindings declare, or that names a class in them.
  void Require(std::string_view name) {
    if (!IsDeclarable(name))
      Fault(std::string("\"").append(name).append("\" is not a name C++ can declare"));
    else if (IsMacro(name))
      Fault(std::string("\"").append(name).append(
          "\" is the name of a macro: C++ would take it for the macro"));
  }

  // The place of `at`, counted on from the last place asked for: the components' places, asked
  // for in text order, cost one pass over the text in all.
  formtext::TTextPlace Place(size_t at) {
    if (at < placeAt_) return formtext::PlaceInText(text_, at);
    placeLine_ +=
        size_t(std::count(text_.begin() + long(placeAt_), text_.begin() + long(at), '\n'));
    placeAt_ = at;
    const size_t lineEnd = at == 0 ? std::string_view::npos : text_.rfind('\n', at - 1);
    const size_t from = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
    return {placeLine_, formtext::PlaceInText(text_.substr(from), at - from).column};
  }

  size_t placeAt_ = 0, placeLine_ = 1;
  std::unordered_set<std::string> componentNames_;
  std::unordered_map<std::string, size_t> handlerIndex_;

  std::string_view text_;
  std::vector<TRecord> records_;
  std::string property_;
  int nesting_ = 0;
  size_t at_ = 0;
};

// The type of a component's field: the library's classes in their namespace, the program's in
// the global one. A class of the library is written as it is registered, whatever the text's
// case.
std::string FieldClass(const TComponentEntry& c) {
  return c.known ? std::string("::classlib::").append(c.known->name)
                 : std::string("::").append(c.className);
}

// One table of the class's type information, for FORM_CLASS: an entry `Builder<&Form::Name>`
// for each name; none at all for no names (an array may not be empty).
void AppendTable(std::string& out, std::string_view type, std::string_view table,
                 std::string_view builder, std::string_view form,
                 const std::vector<std::string>& names) {
  if (names.empty()) return;
  out.append("  constexpr ::classlib::").append(type).append(" ").append(table);
  out.append("[] = { \\\n");
  for (const auto& name : names)
    out.append("      ::classlib::")
        .append(builder)
        .append("<&")
        .append(form)
        .append("::")
        .append(name)
        .append(">(\"")
        .append(name)
        .append("\"), \\\n");
  out.append("  }; \\\n");
}

}  // namespace

namespace {

// What a text gives its form class's bindings, with every fault of its names; the form class is
// the one the file is named after, as the check and the description take it (standard input's:
// the one its root record names). Raises formtext::ETextError for a text that does not parse.
struct TBindings {
  TBindings(std::string_view text, std::string_view textName, const std::filesystem::path& folder)
      : collected(text) {
    formtext::ParseText(text, collected, folder);
    form = textName == "-" ? collected.rootClass : FormClassOfText(std::string(textName));
    if (!Bindable()) return;
    const auto fault = [&](std::string_view name, std::string_view what, size_t at) {
      collected.Fault(std::string("\"").append(name).append("\" ").append(what), at);
    };
    // Each name declares one member of the form class, which has the form class's name too.
    std::unordered_set<std::string_view> components;
    for (const auto& c : collected.components) {
      if (c.name == form)
        fault(c.name, "names a component like its form class: C++ would take it for a constructor",
              c.at);
      components.insert(c.name);
    }
    for (const auto& h : collected.handlers) {
      if (h.name == form)
        fault(h.name, "names a handler like the form class: C++ would take it for a constructor",
              h.at);
      if (components.contains(h.name))
        fault(h.name, "names a handler like a component: one class cannot have both members", h.at);
    }
    std::stable_sort(collected.faults.begin(), collected.faults.end(),
                     [](const TTextFault& a, const TTextFault& b) { return a.offset < b.offset; });
  }
  // No C++ class can have a name that is not one (a description of such a name is still the
  // program's resource): such a form class has bindings that define nothing.
  bool Bindable() const { return IsDeclarable(form) && !IsMacro(form); }

  TBindingsCollector collected;
  std::string form;
};

}  // namespace

std::vector<TTextFault> FormBindingsFaults(std::string_view text, std::string_view textName,
                                           const std::filesystem::path& folder) {
  return TBindings(text, textName, folder).collected.faults;
}

std::string WriteFormBindings(std::string_view text, std::string_view textName,
                              const std::filesystem::path& folder) {
  TBindings bindings(text, textName, folder);
  const TBindingsCollector& collected = bindings.collected;
  const std::string& form = bindings.form;
  if (!collected.faults.empty()) {
    const TTextFault& first = collected.faults.front();
    const auto place = formtext::PlaceInText(text, first.offset);
    throw ETextError(place.line, place.column, first.offset, first.message);
  }
  if (!bindings.Bindable())
    return std::string("// Made by formc from ")
        .append(CppCommentText(textName))
        .append(": no C++ class can be named ")
        .append(CppCommentText(form))
        .append(", the form class of\n// the text's file name, so these bindings define nothing.\n")
        .append("#pragma once\n");

  std::string out;
  out.append("// Made by formc from ")
      .append(CppCommentText(textName))
      .append(": the component fields and handlers that the\n// form text gives the form class ")
      .append(form)
      .append(". Change the text, not this file.\n#pragma once\n\n")
      .append("#include \"base/ClassRegistry.h\"\n#include \"base/ComponentField.h\"\n")
      .append("#include \"base/FormBindings.h\"\n#include \"controls/Controls.h\"\n\n");
  // The program's own classes, declared for the fields; their headers are the program's.
  bool declared = false;
  std::unordered_set<std::string_view> ownClasses;
  for (const auto& c : collected.components)
    if (!c.known && ownClasses.insert(c.className).second) {
      out.append("class ").append(c.className).append(";\n");
      declared = true;
    }
  if (declared) out.push_back('\n');

  // The class's members, for FORM_BINDINGS inside the class.
  // (The parameter has the library's prefix, which no name of a text has.)
  out.append("#define CLASSLIB_FORM_BINDINGS_")
      .append(form)
      .append("(CLASSLIB_BASE)")
      .append(" \\\n");
  out.append(" public: \\\n  using Inherited = CLASSLIB_BASE; \\\n")
      .append("  static const ::classlib::TClassInfo classInfo; \\\n")
      .append(
          "  const ::classlib::TClassInfo& ClassType() const override { return classInfo; } \\\n");
  for (const auto& c : collected.components)
    out.append("  ::classlib::TComponentField<")
        .append(FieldClass(c))
        .append("> ")
        .append(c.name)
        .append("{\"")
        .append(c.name)
        .append("\"}; \\\n");
  for (const auto& h : collected.handlers) {
    out.append("  void ").append(h.name).append("(::classlib::TObject* Sender");
    if (!h.signature->parameters.empty()) out.append(", ").append(h.signature->parameters);
    out.append("); \\\n");
  }
  out.append("\\\n private:\n\n");

  // The class's type information and registration, for FORM_CLASS in one source file.
  const std::string fields = std::string("kFormFields_").append(form);
  const std::string handlers = std::string("kFormHandlers_").append(form);
  out.append("#define CLASSLIB_FORM_CLASS_").append(form).append(" \\\n");
  // A class of the program's that the text names is one the form's source must see.
  for (const auto& c : collected.components) {
    if (c.known) continue;
    const std::string message =
        std::string(textName)
            .append(":")
            .append(std::to_string(c.place.line))
            .append(":")
            .append(std::to_string(c.place.column))
            .append(": the class ")
            .append(c.className)
            .append(" of the component ")
            .append(c.name)
            .append(" is not declared: include its header before FORM_CLASS");
    out.append("  static_assert(::classlib::kDeclaredClass<::")
        .append(c.className)
        .append(">, ")
        .append(CppStringLiteral(message))
        .append("); \\\n");
  }
  out.append("  namespace { \\\n");
  std::vector<std::string> componentNames;
  for (const auto& c : collected.components) componentNames.push_back(c.name);
  AppendTable(out, "TFieldInfo", fields, "BoundField", form, componentNames);
  std::vector<std::string> handlerNames;
  for (const auto& h : collected.handlers) handlerNames.push_back(h.name);
  AppendTable(out, "THandlerInfo", handlers, "Handler", form, handlerNames);
  out.append("  } \\\n  constinit const ::classlib::TClassInfo ")
      .append(form)
      .append("::classInfo{ \\\n      .name = \"")
      .append(form)
      .append("\", \\\n      .parent = &")
      .append(form)
      .append("::Inherited::classInfo, \\\n      .create = ::classlib::CreatorOf<")
      .append(form)
      .append(">(), \\\n      .properties = {}, \\\n      .fields = ")
      .append(collected.components.empty() ? std::string("{}") : fields)
      .append(", \\\n      .handlers = ")
      .append(collected.handlers.empty() ? std::string("{}") : handlers)
      .append(
          "}; \\\n  namespace { \\\n  const ::classlib::TFormClassRegistration kFormRegistration_")
      .append(form)
      .append("(")
      .append(form)
      .append("::classInfo); \\\n  }\n");
  return out;
}

}  // namespace classlib
