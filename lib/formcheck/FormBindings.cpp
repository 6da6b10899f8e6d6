#include "formcheck/FormBindings.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "base/ClassRegistry.h"
#include "base/Text.h"
#include "controls/CustomForm.h"
#include "formcheck/CppText.h"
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
};

struct TComponentEntry {
  std::string name;
  std::string className;
  const TClassInfo* known;  // the library's class of that name, if it is one
  formtext::TTextPlace place;
};

// Collects the components and bound handlers of a text from its parse, record by record.
class TBindingsCollector : public formtext::TStreamSink {
 public:
  explicit TBindingsCollector(std::string_view text) : text_(text) {}

  std::string rootClass;
  std::vector<TComponentEntry> components;
  std::vector<THandlerEntry> handlers;

  void At(size_t offset) override { at_ = offset; }

  void BeginObject(const TRecordHeader& head) override {
    const bool root = records_.empty();
    const bool owned = root || (records_.back().ownsChildren && !head.Has(ffInherited));
    const TClassInfo* known = FindRegisteredClass(head.className);
    if (root) {
      rootClass = std::string(head.className);
      Require(IsDeclarable(head.className), head.className);
      // A form class of the program: its events are those of a form.
      if (!known) known = &TForm::classInfo;
    } else if (owned && !head.name.empty()) {
      Require(IsDeclarable(head.name), head.name);
      Require(IsIdentifier(head.className), head.className);
      if (std::none_of(components.begin(), components.end(),
                       [&](const TComponentEntry& c) { return c.name == head.name; }))
        components.push_back({std::string(head.name), std::string(head.className), known,
                              formtext::PlaceInText(text_, at_)});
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
    Require(IsDeclarable(value.bytes), value.bytes);
    const auto same = std::find_if(handlers.begin(), handlers.end(),
                                   [&](const THandlerEntry& h) { return h.name == value.bytes; });
    if (same == handlers.end())
      handlers.push_back({std::string(value.bytes), signature});
    else if (same->signature != signature)
      Fail(std::string("the handler ")
               .append(value.bytes)
               .append(" is bound to events of two kinds, ")
               .append(same->signature->name)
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

  void Require(bool declarable, std::string_view name) const {
    if (!declarable)
      Fail(std::string("\"").append(name).append("\" is not a name C++ can declare"));
  }
  [[noreturn]] void Fail(std::string message) const {
    const auto place = formtext::PlaceInText(text_, at_);
    throw ETextError(place.line, place.column, at_, std::move(message));
  }

  std::string_view text_;
  std::vector<TRecord> records_;
  std::string property_;
  int nesting_ = 0;
  size_t at_ = 0;
};

// The type of a component's field: the library's classes in their namespace, the program's in
// the global one.
std::string FieldClass(const TComponentEntry& c) {
  return (c.known ? std::string("::classlib::") : std::string("::")).append(c.className);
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

std::string WriteFormBindings(std::string_view text, std::string_view textName,
                              const std::filesystem::path& folder) {
  TBindingsCollector collected(text);
  formtext::ParseText(text, collected, folder);
  const std::string& form = collected.rootClass;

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
  for (size_t i = 0; i < collected.components.size(); ++i) {
    const auto& c = collected.components[i];
    const bool first = std::none_of(collected.components.begin(), collected.components.begin() + i,
                                    [&](const auto& e) { return e.className == c.className; });
    if (!c.known && first) {
      out.append("class ").append(c.className).append(";\n");
      declared = true;
    }
  }
  if (declared) out.push_back('\n');

  // The class's members, for FORM_BINDINGS inside the class.
  out.append("#define CLASSLIB_FORM_BINDINGS_").append(form).append("(Base)").append(" \\\n");
  out.append(" public: \\\n  using Inherited = Base; \\\n")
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
    out.append("  static_assert(::classlib::IsDeclaredClass<::")
        .append(c.className)
        .append(">, ")
        .append(CppStringLiteral(message))
        .append("); \\\n");
  }
  out.append("  namespace { \\\n");
  std::vector<std::string> componentNames;
  for (const auto& c : collected.components) componentNames.push_back(c.name);
  AppendTable(out, "TFieldInfo", fields, "Field", form, componentNames);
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
