#include "formcheck/DescriptionCheck.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include "base/ClassRegistry.h"
#include "base/Collection.h"
#include "base/Component.h"
#include "base/IntegerConstants.h"
#include "base/Messages.h"
#include "base/Text.h"
#include "formcheck/Suggestion.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"
#include "streaming/DescriptionLoading.h"
#include "streaming/Reader.h"

namespace classlib {

namespace {

// The end of a namesake's fault, which tells it from reading's own.
constexpr std::string_view kNamesakeReason = "\": names that differ only in case are the same name";

using Kind = TReadFault::TKind;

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
    case TPropKind::Binary:
      return "binary data (binary { ... } or binary file \"NAME\")";
  }
  return {};
}

bool IsComponentClass(const TClassInfo& c) {
  return c.create && c.InheritsFrom(TComponent::classInfo);
}

// A fault of the reader in words a person fixes it by: what is not found with the nearest name
// that would be taken, what a property takes. Reading decides what is a fault; this says it.
std::string Explained(const TReadFault& f) {
  const std::string invalid = std::string(msg::InvalidPropertyValue) + " ";
  switch (f.kind) {
    case Kind::Class: {
      TSuggestion suggestion(f.name);
      for (const TClassInfo* c = f.scope; c; c = c->parent)
        for (const TFieldInfo& field : c->fields) suggestion.Consider(field.fieldClass->name);
      for (const TClassInfo* c : RegisteredClasses())
        if (IsComponentClass(*c)) suggestion.Consider(c->name);
      return Format(msg::ClassNotFound, {f.name}) + suggestion.Text();
    }
    case Kind::Property: {
      TSuggestion suggestion(f.name);
      for (const TClassInfo* c = f.scope; c; c = c->parent)
        for (auto table : {c->properties, c->storedProperties})
          for (const TPropInfo& p : table) suggestion.Consider(p.name);
      return Format(msg::UnknownProperty, {f.entry}) + " in class " + std::string(f.scope->name) +
             suggestion.Text();
    }
    case Kind::ReadOnly:
      return std::string(msg::PropertyReadOnly) + ": " + std::string(f.property->name);
    case Kind::Value: {
      const TPropInfo& p = *f.property;
      const std::string named = std::string("\"").append(f.name).append("\"");
      if (!f.name.empty() && p.kind == TPropKind::Integer) {
        TSuggestion suggestion(f.name);
        for (auto table : IntegerConstantTables())
          for (const TIntegerConstant& c : table) suggestion.Consider(c.name);
        return invalid + std::string(p.name) + ": " + named +
               " is not the name of an integer constant" + suggestion.Text();
      }
      if (!f.name.empty() && p.kind == TPropKind::Enumeration) {
        TSuggestion suggestion(f.name);
        for (std::string_view member : p.enumInfo->members) suggestion.Consider(member);
        return invalid + std::string(p.name) + ": " + named +
               " is not a member of the enumeration " + std::string(p.enumInfo->name) +
               suggestion.Text();
      }
      if (!f.name.empty() && p.kind == TPropKind::Event && f.scope) {
        if (const THandlerInfo* other = f.scope->FindHandler(f.name))
          return invalid + std::string(p.name) + ": the handler " + std::string(other->name) +
                 " of " + std::string(f.scope->name) + " takes a " +
                 std::string(other->signature->name) + ", and " + std::string(p.name) + " is a " +
                 std::string(p.signature->name);
        TSuggestion suggestion(f.name);
        for (const TClassInfo* c = f.scope; c; c = c->parent)
          for (const THandlerInfo& h : c->handlers) suggestion.Consider(h.name);
        return invalid + std::string(p.name) + ": " + std::string(f.scope->name) +
               " has no handler " + named + suggestion.Text();
      }
      return invalid + std::string(p.name) + ": it takes " + Takes(p);
    }
    case Kind::Inherited:
    case Kind::Other:
      break;
  }
  return f.error.Message();
}

// The faults of one description, at their places in its text, up to a limit; the rest are
// counted.
class TFaultList final : public TReadFaults {
 public:
  TFaultList(const formtext::TPlacedStream& placed, size_t limit)
      : placed_(placed), limit_(limit) {}

  void Fault(const TReadFault& fault) override {
    if (Counted()) return;
    faults_.push_back({placed_.TextOffset(fault.position), Explained(fault)});
  }
  void Fault(size_t offset, std::string message) {
    if (Counted()) return;
    faults_.push_back({offset, std::move(message)});
  }

  // In text order (a reference's fault is told once the whole root is read), with a last line
  // that counts those left out.
  std::vector<TTextFault> Take() {
    std::stable_sort(faults_.begin(), faults_.end(),
                     [](const TTextFault& a, const TTextFault& b) { return a.offset < b.offset; });
    if (leftOut_)
      faults_.push_back({SIZE_MAX, std::string("(")
                                       .append(std::to_string(leftOut_))
                                       .append(leftOut_ == 1 ? " more fault" : " more faults")
                                       .append(" left out)")});
    return std::move(faults_);
  }

 private:
  // Past the limit a fault is only counted, not worded.
  bool Counted() {
    if (faults_.size() < limit_) return false;
    ++leftOut_;
    return true;
  }

  const formtext::TPlacedStream& placed_;
  const size_t limit_;
  std::vector<TTextFault> faults_;
  size_t leftOut_ = 0;
};

// A check without the program's handlers binds none and says nothing of them.
class TIgnoredHandlers final : public TUnboundHandlers {
 public:
  void Unbound(const TPersistent&, std::string_view, std::string_view) override {}
};

// The components of a text's records: their names and classes with the places of their records,
// the root's class, and the records that give a name that another component of the same owner
// has already, whatever the case.
class TComponentPlaces final : public formtext::TStreamSink {
 public:
  struct TPlace {
    std::string name;
    std::string className;
    size_t at;
  };
  std::vector<TPlace> places;
  std::string rootClass;
  // A record that repeats a name, and the place of the first that gave it.
  struct TNamesake {
    std::string name;
    size_t at;
    const TPlace* first;
  };
  std::vector<TNamesake> namesakes;

  void At(size_t offset) override { at_ = offset; }
  void BeginObject(const TRecordHeader& head) override {
    const uint8_t flags = head.flags.value_or(0);
    if (opened_.empty()) {
      rootClass = head.className;
    } else if (!head.name.empty() && !(flags & (1u << ffInherited))) {
      places.push_back({std::string(head.name), std::string(head.className), at_});
      std::string key(head.name);
      for (char& c : key) c = AsciiLower(c);
      const auto [first, fresh] = owners_.back().try_emplace(std::move(key), places.size() - 1);
      if (!fresh) {
        namesakes.push_back({std::string(head.name), at_, nullptr});
        firsts_.push_back(first->second);
      }
    }
    // The root and each inline record own what they hold.
    const bool owns = opened_.empty() || (flags & (1u << ffInline));
    if (owns) owners_.emplace_back();
    opened_.push_back(owns);
  }
  void EndProperties() override {}
  void EndObject() override {
    if (opened_.back()) owners_.pop_back();
    opened_.pop_back();
  }
  // Points each namesake at its first, once the places no longer move.
  void Finish() {
    for (size_t i = 0; i < namesakes.size(); ++i) namesakes[i].first = &places[firsts_[i]];
  }
  void Property(std::string_view) override {}
  void Scalar(const formtext::TStreamValue&) override {}
  void BeginSet() override {}
  void SetMember(std::string_view) override {}
  void EndSet() override {}
  void BeginList() override {}
  void EndList() override {}
  void BeginCollection() override {}
  void BeginItem(const std::optional<TStoredInteger>&) override {}
  void EndItem() override {}
  void EndCollection() override {}

 private:
  size_t at_ = 0;
  // The names each open owner's components have taken (ASCII lower case), with their places.
  std::vector<std::unordered_map<std::string, size_t>> owners_;
  // Whether each open record owns what it holds.
  std::vector<bool> opened_;
  // The place of the first of each namesake's name.
  std::vector<size_t> firsts_;
};

// A component field of the root's own class that no component of the text fills: the program's
// first use of it would raise. Told at the component whose name is nearest, if one is near,
// else at the root record.
void CheckFieldsFilled(const TComponentPlaces& named, const TComponentPlaces* previous,
                       const TClassInfo& root, TComponent& instance, size_t rootAt,
                       TFaultList& faults) {
  const auto hasName = [](const TComponentPlaces& places, std::string_view name) {
    return std::any_of(places.places.begin(), places.places.end(),
                       [&](const auto& p) { return SameText(p.name, name); });
  };
  for (const TFieldInfo& field : root.fields) {
    if (field.get(instance)) continue;
    // The record that had the field's name before, in its place with its class but a new name:
    // the component was renamed.
    if (previous && !hasName(named, field.name)) {
      const auto& before = previous->places;
      const auto had = std::find_if(before.begin(), before.end(),
                                    [&](const auto& p) { return SameText(p.name, field.name); });
      const size_t at = size_t(had - before.begin());
      if (had != before.end() && at < named.places.size() &&
          SameText(named.places[at].className, had->className) &&
          !hasName(*previous, named.places[at].name)) {
        faults.Fault(named.places[at].at, std::string("No component of the text fills the field \"")
                                              .append(field.name)
                                              .append("\" of ")
                                              .append(root.name)
                                              .append(": \"")
                                              .append(named.places[at].name)
                                              .append("\" was named \"")
                                              .append(had->name)
                                              .append("\" before this save"));
        continue;
      }
    }
    // A component of the field's name whose class is another: told at its record.
    const auto same = std::find_if(named.places.begin(), named.places.end(),
                                   [&](const auto& p) { return SameText(p.name, field.name); });
    if (same != named.places.end()) {
      faults.Fault(same->at, std::string("Component \"")
                                 .append(same->name)
                                 .append("\" is a ")
                                 .append(same->className)
                                 .append(", and the field \"")
                                 .append(field.name)
                                 .append("\" of ")
                                 .append(root.name)
                                 .append(" holds a ")
                                 .append(field.fieldClass->name));
      continue;
    }
    TSuggestion suggestion(field.name);
    for (const auto& p : named.places) suggestion.Consider(p.name);
    size_t at = rootAt;
    for (const auto& p : named.places)
      if (!suggestion.Best().empty() && p.name == suggestion.Best()) at = p.at;
    faults.Fault(at, std::string("No component of the text fills the field \"")
                         .append(field.name)
                         .append("\" of ")
                         .append(root.name)
                         .append(suggestion.Text()));
  }
}

// Reads the text's description into a new root of class `root` (found as `rootName`), as a
// program would at the form's construction, recording every fault reading meets.
// With `fieldsFilled`, also every field of the root's class that no component fills.
std::vector<TTextFault> Check(std::string_view text, const TClassInfo* root,
                              std::string_view rootName, THandlerCheck handlers, size_t limit,
                              const std::filesystem::path& folder, bool fieldsFilled = false,
                              std::string_view previous = {}) {
  formtext::TPlacedStream placed;
  try {
    placed = formtext::CompilePlacedText(text, folder);
  } catch (const formtext::ETextError& e) {
    return {{e.offset, e.what()}};
  }
  // The root record's place: its class name.
  const size_t rootAt = placed.TextOffset(4);
  TFaultList faults(placed, limit);
  TComponentPlaces named;
  formtext::ParseText(text, named, folder);
  named.Finish();
  // Reading finds a component by its name whatever its case: a second one of the same owner
  // would never be found, nor fill a field.
  for (const auto& namesake : named.namesakes)
    faults.Fault(namesake.at,
                 std::string("Component name \"")
                     .append(namesake.name)
                     .append("\" is taken at line ")
                     .append(std::to_string(formtext::PlaceInText(text, namesake.first->at).line))
                     .append(" by \"")
                     .append(namesake.first->name)
                     .append(kNamesakeReason));
  // The text is the description of the form class its file names.
  if (fieldsFilled && root && !SameText(named.rootClass, root->name))
    faults.Fault(rootAt, std::string("The root class \"")
                             .append(named.rootClass)
                             .append("\" is not the form class \"")
                             .append(root->name)
                             .append("\" that the file's name gives"));
  if (!root) {
    faults.Fault(rootAt, std::string("Form class \"").append(rootName) +
                             "\" is not one of the program's (each registers with a "
                             "TFormClassRegistration)");
    return faults.Take();
  }
  if (!root->create) {
    faults.Fault(rootAt, std::string("Class \"").append(root->name).append("\" cannot be created"));
    return faults.Take();
  }
  TIgnoredHandlers ignored;
  std::optional<TUnboundHandlersScope> unbound;
  if (handlers == THandlerCheck::Unchecked) unbound.emplace(ignored);

  const auto bytes =
      std::span(reinterpret_cast<const uint8_t*>(placed.bytes.data()), placed.bytes.size());
  TDescriptionScope checking(root->name, bytes, &faults);
  try {
    // A form class reads its descriptions as it is made, its ancestors' first; a root that
    // reads none is read into afterwards.
    const std::unique_ptr<TComponent> instance(root->create(nullptr));
    if (!checking.Read()) {
      const TStreamToRead stream{bytes, &faults};
      ReadComponents(*instance, std::span(&stream, 1));
    }
    if (fieldsFilled) {
      // The text read last, if it parses, for the places of renamed components.
      std::optional<TComponentPlaces> before;
      if (!previous.empty()) {
        try {
          formtext::ParseText(previous, before.emplace(), folder);
        } catch (const formtext::ETextError&) {
          before.reset();
        }
      }
      CheckFieldsFilled(named, before ? &*before : nullptr, *root, *instance, rootAt, faults);
    }
  } catch (const Exception& e) {
    // The root could not be made: its own construction, or an ancestor's description, failed.
    faults.Fault(rootAt, std::string(e.ClassName()) + ": " + e.Message());
  }
  return faults.Take();
}

}  // namespace

std::vector<TTextFault> CheckDescription(std::string_view text, const TClassInfo& root,
                                         THandlerCheck handlers, size_t limit,
                                         const std::filesystem::path& folder) {
  return Check(text, &root, root.name, handlers, limit, folder);
}

bool IsNamesakeFault(const TTextFault& fault) {
  return fault.message.ends_with(kNamesakeReason);
}

std::string FaultLines(const std::string& path, std::string_view text,
                       const std::vector<TTextFault>& faults) {
  std::string lines;
  for (const TTextFault& fault : faults) {
    lines.append(path).append(":");
    if (fault.offset != SIZE_MAX) {
      const formtext::TTextPlace place = formtext::PlaceInText(text, fault.offset);
      lines.append(std::to_string(place.line))
          .append(":")
          .append(std::to_string(place.column))
          .append(":");
    }
    lines.append(" ").append(fault.message).append("\n");
  }
  return lines;
}

std::string FormClassOfText(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

std::vector<TTextFault> CheckFormText(std::string_view text, std::string_view formClass,
                                      size_t limit, const std::filesystem::path& folder,
                                      std::string_view previous) {
  return Check(text, FindFormClass(formClass), formClass, THandlerCheck::Bound, limit, folder, true,
               previous);
}

}  // namespace classlib
