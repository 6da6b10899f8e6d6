#include "formcheck/DescriptionCheck.h"

#include "base/ClassRegistry.h"
#include "base/Collection.h"
#include "base/Component.h"
#include "base/IntegerConstants.h"
#include "base/Messages.h"
#include "base/Text.h"
#include "formcheck/Suggestion.h"
#include "formtext/StreamSink.h"
#include "formtext/TextParser.h"

namespace classlib {

namespace {

using formtext::TStreamSink;
using formtext::TStreamValue;

// Ends the check once the limit of faults is reached.
struct TEnough {};

// What each property kind takes, for the message of a value it refuses.
std::string Takes(const TPropInfo& p) {
  const auto members = [&](const char* before) {
    std::string text = before;
    for (size_t i = 0; i < p.enumInfo->members.size(); ++i)
      text.append(i ? ", " : "").append(p.enumInfo->members[i]);
    return text;
  };
  switch (p.kind) {
    case TPropKind::Integer:
      return "an integer of up to 32 bits or the name of an integer constant";
    case TPropKind::Int64:
      return "an integer";
    case TPropKind::Float:
      return "an extended number or an integer";
    case TPropKind::Text:
      return "a string";
    case TPropKind::Event:
      return "nil or the name of a handler";
    case TPropKind::Enumeration:
      return members("one of ");
    case TPropKind::Boolean:
      return "true or false";
    case TPropKind::Set:
      return members("a set of ");
    case TPropKind::Object:
      return p.getObject ? "a collection" : "nil or the name of a component";
    case TPropKind::Strings:
      return "a list of strings";
  }
  return {};
}

// The checking sink: follows the records and values as the parser meets them.
class TChecker final : public TStreamSink {
 public:
  // `root` is the root's class, or null to find it among the program's form classes.
  TChecker(const TClassInfo* root, THandlerCheck handlers, size_t limit)
      : root_(root), checkHandlers_(handlers == THandlerCheck::Bound), limit_(limit) {}

  std::vector<TTextFault>& Faults() { return faults_; }

  void At(size_t offset) override { at_ = offset; }

  void BeginObject(const TRecordHeader& head) override {
    TFrame frame{TFrame::Object};
    frame.name = head.name;
    if (frames_.empty()) {
      if (!root_) root_ = FindFormClass(head.className);
      if (!root_) {
        // Nothing inside can be known without the class.
        frames_.push_back(frame);
        return Fault("Form class \"" + std::string(head.className) +
                     "\" is not one of the program's (each registers with a "
                     "TFormClassRegistration)");
      }
      frame.cls = root_;
      frame.handlers = root_;
    } else {
      const TFrame& parent = frames_.back();
      frame.handlers = parent.handlers;
      if (parent.cls) frame.cls = ComponentClass(head.className);
      // An inherited record's component comes from an ancestor's description, whatever class
      // the record names.
      if (parent.cls && !frame.cls && !head.Has(ffInherited)) {
        TSuggestion suggestion(head.className);
        for (const TClassInfo* c = root_; c; c = c->parent)
          for (const TFieldInfo& f : c->fields) suggestion.Consider(f.fieldClass->name);
        for (const TClassInfo* c : RegisteredClasses())
          if (IsComponentClass(*c)) suggestion.Consider(c->name);
        Fault(Format(msg::ClassNotFound, {head.className}) + suggestion.Text());
      }
      if (head.Has(ffInline) && frame.cls) frame.handlers = frame.cls;
    }
    frames_.push_back(frame);
  }
  void EndProperties() override {}
  void EndObject() override { frames_.pop_back(); }

  void Property(std::string_view name) override {
    property_ = nullptr;
    valueAt_ = true;
    const TFrame& frame = frames_.back();
    if (!frame.cls) return;
    // A path reaches a property of an object that an earlier step's property holds, of the
    // class that property declares.
    const TClassInfo* cls = frame.cls;
    std::string_view rest = name;
    for (;;) {
      const size_t dot = rest.find('.');
      const TPropInfo* p = cls->FindProperty(rest.substr(0, dot));
      if (p && dot == std::string_view::npos) {
        property_ = p;
        return;
      }
      if (!p || p->kind != TPropKind::Object || !p->getObject) break;
      if (!p->objectClass) return;
      cls = p->objectClass;
      rest.remove_prefix(dot + 1);
    }
    if (frame.cls->SkipsProperty(name)) return;
    // On a path, the step that names nothing is the one to suggest for.
    TSuggestion suggestion(rest.substr(0, rest.find('.')));
    for (const TClassInfo* c = cls; c; c = c->parent)
      for (auto table : {c->properties, c->storedProperties})
        for (const TPropInfo& p : table) suggestion.Consider(p.name);
    Fault(Format(msg::UnknownProperty, {name}) + " in class " + std::string(cls->name) +
          suggestion.Text());
  }

  void Scalar(const TStreamValue& v) override {
    if (const TPropInfo* list = frames_.back().strings) {
      if (!IsText(v.tag)) Refused(*list);
      return;
    }
    const TPropInfo* p = TakeProperty();
    if (!p || ReadOnly(*p)) return;
    const bool integer32 = IsInteger32Tag(v.tag);
    bool accepted = false;
    switch (p->kind) {
      case TPropKind::Integer:
        if (v.tag == vaIdent) return IntegerConstant(*p, v.bytes);
        accepted = integer32;
        break;
      case TPropKind::Int64:
        accepted = integer32 || v.tag == vaInt64;
        break;
      case TPropKind::Float:
        accepted = integer32 || v.tag == vaInt64 || v.tag == vaExtended;
        break;
      case TPropKind::Text:
        accepted = IsText(v.tag);
        break;
      case TPropKind::Boolean:
        accepted = v.tag == vaFalse || v.tag == vaTrue;
        break;
      case TPropKind::Enumeration:
        if (const std::string_view name = Identifier(v); !name.empty())
          return Member(*p, name, "enumeration");
        break;
      case TPropKind::Event:
        if (v.tag == vaNil) return;
        if (const std::string_view name = Identifier(v); !name.empty()) return Handler(*p, name);
        break;
      case TPropKind::Object:
        accepted = v.tag == vaNil || !Identifier(v).empty();
        break;
      case TPropKind::Set:
      case TPropKind::Strings:
        break;
    }
    if (!accepted) Refused(*p);
  }

  void BeginSet() override {
    RefusedInList();
    const TPropInfo* p = TakeProperty();
    TFrame frame{TFrame::Set};
    if (p && !ReadOnly(*p)) {
      if (p->kind == TPropKind::Set)
        frame.set = p;
      else
        Refused(*p);
    }
    frames_.push_back(frame);
  }
  void SetMember(std::string_view name) override {
    if (const TPropInfo* p = frames_.back().set) Member(*p, name, "set");
  }
  void EndSet() override { frames_.pop_back(); }

  void BeginList() override {
    // A string list takes a list of strings; no other property takes a list (one that is
    // passed over may hold any).
    RefusedInList();
    TFrame frame{TFrame::Nested};
    if (const TPropInfo* p = TakeProperty(); p && !ReadOnly(*p)) {
      if (p->kind == TPropKind::Strings)
        frame.strings = p;
      else
        Refused(*p);
    }
    frames_.push_back(frame);
  }
  void EndList() override { frames_.pop_back(); }

  void BeginCollection() override {
    RefusedInList();
    // What a property holds is filled in as a collection, if it is one.
    if (const TPropInfo* p = TakeProperty()) {
      if (p->kind == TPropKind::Object && p->getObject) {
        if (p->objectClass && !p->objectClass->InheritsFrom(TCollection::classInfo)) Refused(*p);
      } else if (!ReadOnly(*p)) {
        Refused(*p);
      }
    }
    frames_.push_back({TFrame::Nested});
  }
  // A collection's items belong to a class that only the collection knows.
  void BeginItem(const std::optional<TStoredInteger>&) override {
    frames_.push_back({TFrame::Object});
  }
  void EndItem() override { frames_.pop_back(); }
  void EndCollection() override { frames_.pop_back(); }

 private:
  struct TFrame {
    enum Kind { Object, Set, Nested } kind;
    const TClassInfo* cls = nullptr;       // Object: its class; null where it is not checked
    const TClassInfo* handlers = nullptr;  // Object: the class whose handlers its events name
    std::string_view name;
    const TPropInfo* set = nullptr;      // Set: the property whose members these are
    const TPropInfo* strings = nullptr;  // Nested: the string list whose strings these are
  };

  static bool IsText(TValueType tag) {
    return tag == vaString || tag == vaLString || tag == vaWString || tag == vaUString;
  }
  // A string list holds strings, not sets, lists or collections.
  void RefusedInList() {
    if (const TPropInfo* list = frames_.back().strings) Refused(*list);
  }

  static bool IsComponentClass(const TClassInfo& c) {
    return c.create && c.InheritsFrom(TComponent::classInfo);
  }
  // The class of a child record, found as reading finds it.
  const TClassInfo* ComponentClass(std::string_view className) const {
    if (const TClassInfo* declared = root_->FindFieldClass(className)) return declared;
    const TClassInfo* registered = FindRegisteredClass(className);
    return registered && IsComponentClass(*registered) ? registered : nullptr;
  }

  // The property whose value this is: a property entry's value, not one nested in a list.
  const TPropInfo* TakeProperty() {
    const bool direct = valueAt_;
    valueAt_ = false;
    return direct ? property_ : nullptr;
  }
  bool ReadOnly(const TPropInfo& p) {
    if (p.HasSetter()) return false;
    Fault(std::string(msg::PropertyReadOnly) + ": " + std::string(p.name));
    return true;
  }
  // An identifier where one is read: vaIdent, or the names that tags without payload stand for.
  static std::string_view Identifier(const TStreamValue& v) {
    return v.tag == vaIdent ? std::string_view(v.bytes) : TagIdentifier(v.tag);
  }

  void Refused(const TPropInfo& p) {
    Fault(std::string(msg::InvalidPropertyValue) + " " + std::string(p.name) + ": it takes " +
          Takes(p));
  }
  void IntegerConstant(const TPropInfo& p, std::string_view name) {
    if (FindIntegerConstant(name)) return;
    TSuggestion suggestion(name);
    for (auto table : IntegerConstantTables())
      for (const TIntegerConstant& c : table) suggestion.Consider(c.name);
    Fault(std::string(msg::InvalidPropertyValue) + " " + std::string(p.name) + ": \"" +
          std::string(name) + "\" is not the name of an integer constant" + suggestion.Text());
  }
  void Member(const TPropInfo& p, std::string_view name, const char* what) {
    if (p.enumInfo->ValueOf(name) >= 0) return;
    TSuggestion suggestion(name);
    for (std::string_view member : p.enumInfo->members) suggestion.Consider(member);
    Fault(std::string(msg::InvalidPropertyValue) + " " + std::string(p.name) + ": \"" +
          std::string(name) + "\" is not a member of the " + what + " " +
          std::string(p.enumInfo->name) + suggestion.Text());
  }
  void Handler(const TPropInfo& p, std::string_view name) {
    if (!checkHandlers_ || !frames_.back().handlers) return;
    const TClassInfo& handlers = *frames_.back().handlers;
    if (handlers.FindHandler(name)) return;
    TSuggestion suggestion(name);
    for (const TClassInfo* c = &handlers; c; c = c->parent)
      for (const THandlerInfo& h : c->handlers) suggestion.Consider(h.name);
    Fault(std::string(msg::InvalidPropertyValue) + " " + std::string(p.name) + ": " +
          std::string(handlers.name) + " has no handler \"" + std::string(name) + "\"" +
          suggestion.Text());
  }

  void Fault(std::string message) {
    faults_.push_back({at_, std::move(message)});
    if (faults_.size() >= limit_) throw TEnough();
  }

  const TClassInfo* root_;
  const bool checkHandlers_;
  const size_t limit_;
  std::vector<TFrame> frames_;
  std::vector<TTextFault> faults_;
  size_t at_ = 0;
  const TPropInfo* property_ = nullptr;  // the property whose value comes next, if checked
  bool valueAt_ = false;                 // the next value is a property entry's
};

}  // namespace

namespace {
std::vector<TTextFault> Check(std::string_view text, const TClassInfo* root, THandlerCheck handlers,
                              size_t limit) {
  TChecker checker(root, handlers, limit);
  try {
    formtext::ParseText(text, checker);
  } catch (const formtext::ETextError& e) {
    // The syntax fault ends the text that can be read; it comes after every fault found before.
    checker.Faults().push_back({e.offset, e.what()});
  } catch (const TEnough&) {
  }
  return std::move(checker.Faults());
}
}  // namespace

std::vector<TTextFault> CheckDescription(std::string_view text, const TClassInfo& root,
                                         THandlerCheck handlers, size_t limit) {
  return Check(text, &root, handlers, limit);
}

std::string FaultLines(const std::string& path, std::string_view text,
                       const std::vector<TTextFault>& faults) {
  std::string lines;
  for (const TTextFault& fault : faults) {
    const formtext::TTextPlace place = formtext::PlaceInText(text, fault.offset);
    lines.append(path)
        .append(":")
        .append(std::to_string(place.line))
        .append(":")
        .append(std::to_string(place.column))
        .append(": ")
        .append(fault.message)
        .append("\n");
  }
  return lines;
}

std::vector<TTextFault> CheckFormText(std::string_view text, size_t limit) {
  return Check(text, nullptr, THandlerCheck::Bound, limit);
}

}  // namespace classlib
