/*
 * Decodes a binary component stream straight into live objects: a record creates or finds a
 * component, and its property entries are set as they are read. Control runs from ReadComponents
 * through ReadRoot, ReadBody and ReadChild to ReadProperty, whose value decoder is picked by the
 * property's kind. References by name wait as fixups until the root's whole record is read. With a
 * fault list, a failed entry or record is noted and passed over from a saved cursor; without one,
 * the exception ends the reading. The observer and the unbound-handler sink are file-wide pointers
 * set by scopes, which must end in reverse order.
 */
#include "streaming/Reader.h"

#include <algorithm>

#include "base/ClassRegistry.h"
#include "base/Collection.h"
#include "base/IntegerConstants.h"
#include "base/Messages.h"
#include "base/Text.h"
#include "streaming/Extended.h"
#include "streaming/NestingLevel.h"
#include "streaming/StreamErrors.h"
#include "streaming/StreamWalker.h"

namespace classlib {

namespace {
constexpr std::string_view kSignature = "TPF0";

// A refusal inside a property entry, with what it concerns for a checker. It never leaves the
// reader: the property entry wraps it with the object and property, as every failure there is.
struct ERefused : EReadError {
  ERefused(std::string message, TReadFault::TKind kind, const TClassInfo* scope = nullptr,
           std::string_view name = {})
      : EReadError(std::move(message)), kind(kind), scope(scope), name(name) {}
  TReadFault::TKind kind;
  // The class searched for the name: the one at the failing step of a property path, or the
  // current root's for a handler; null for other refusals.
  const TClassInfo* scope;
  // Owns no characters, so the text it points to must outlive the refusal.
  std::string_view name;
};

// A value that the property does not take; `name` is the identifier refused, if one is.
[[noreturn]] void InvalidValue(std::string_view name = {}, const TClassInfo* scope = nullptr) {
  throw ERefused(std::string(msg::InvalidPropertyValue), TReadFault::TKind::Value, scope, name);
}

// Null when nobody observes. Decoders that must build a string for it test it first, so that an
// unobserved loading does not pay for the text.
TReadObserver* observer = nullptr;
// While set, ReadEventValue gives it the handler names and leaves the events empty instead of
// looking the handlers up.
TUnboundHandlers* unboundHandlers = nullptr;

// Bit i stands for member i: for members A, B, C the bits 5 (binary 101) give "[A,C]". A length
// above 1 means that a name follows the bracket already, so a comma is due.
std::string SetText(const TEnumInfo& info, uint32_t bits) {
  std::string shown = "[";
  for (size_t i = 0; i < info.members.size() && i < 32; ++i) {
    if (!((bits >> i) & 1u)) continue;
    if (shown.size() > 1) shown += ',';
    shown += info.members[i];
  }
  return shown + "]";
}

}  // namespace

TReadObserverScope::TReadObserverScope(TReadObserver& installed) : outer_(observer) {
  observer = &installed;
}
TReadObserverScope::~TReadObserverScope() {
  observer = outer_;
}

TUnboundHandlersScope::TUnboundHandlersScope(TUnboundHandlers& unbound) : outer_(unboundHandlers) {
  unboundHandlers = &unbound;
}
TUnboundHandlersScope::~TUnboundHandlersScope() {
  unboundHandlers = outer_;
}

// `read` is shared by all the streams and AddToRead lists a component at its first record only, so
// one that three streams describe still gets a single Loaded call.
void ReadComponents(TComponent& root, std::span<const TStreamToRead> streams) {
  std::vector<TComponent*> read;
  TReadFaults* checked = nullptr;
  size_t end = 0;
  for (const TStreamToRead& stream : streams) {
    TReader(stream.bytes, stream.faults).ReadRootComponent(root, read);
    if (stream.faults) {
      checked = stream.faults;
      end = stream.bytes.size();
    }
  }
  for (TComponent* component : read) {
    try {
      component->Loaded();
    } catch (const Exception& e) {
      if (!checked) throw;
      // A failure in Loaded has no place of its own in a stream, so it is put at the end of the
      // last stream checked, and the components after it are still notified.
      checked->Fault({TReadFault::TKind::Other, end, e});
    }
  }
}

void ReadComponents(TComponent& root, std::span<const std::span<const uint8_t>> streams) {
  std::vector<TStreamToRead> toRead;
  toRead.reserve(streams.size());
  for (const std::span<const uint8_t> stream : streams) toRead.push_back({stream});
  ReadComponents(root, toRead);
}

void TReader::Report(std::string_view name, std::string_view value) {
  if (observer) observer->PropertyRead(name, value, itemLevel_);
}

void TReader::ReadRootComponent(TComponent& root, std::vector<TComponent*>& read) {
  try {
    ReadRoot(root, read);
  } catch (const Exception& e) {
    if (observer) observer->ReadingFailed(Position());
    // What cannot be passed over (a stream cut short, a structure the format does not have)
    // ends a check too.
    if (!faults_) throw;
    faults_->Fault({TReadFault::TKind::Other, Position(), e});
  } catch (...) {
    // An exception that is not the library's own is never made a fault: it leaves even a check,
    // after the observer is told.
    if (observer) observer->ReadingFailed(Position());
    throw;
  }
}

void TReader::ReadRoot(TComponent& root, std::vector<TComponent*>& read) {
  if (cursor_.ReadBytes(kSignature.size()) != kSignature)
    throw EReadError(msg::InvalidFilerSignature);
  // root_ is where handlers, references and declared classes are looked up, owner_ is who owns new
  // components. Both are the same object here and change together at an inline child.
  root_ = owner_ = &root;
  read_ = &read;
  // The stored class name is not compared with the root's: a description may be read into any
  // root.
  const TRecordHeader header = ReadRecordHeader(cursor_);
  AddToRead(root);
  // The reading state spans this record only and is cleared before ResolveFixups, while the
  // loading state set just above lasts on. Setters that receive a reference therefore run with
  // reading already clear.
  root.SetState(csReading);
  root.SetName(header.name);
  if (observer) observer->ObjectStarted(root);
  ReadBody(root);
  root.ClearState(csReading);
  // Done for each stream on its own: a reference to a component that only a later stream creates
  // finds nothing and is dropped.
  ResolveFixups();
}

// A body is two lists, the properties and then the children, each closed by its own vaNull. An
// object with neither is two vaNull tags in a row.
void TReader::ReadBody(TComponent& object) {
  ReadProperties(object);
  while (NextValueType() != vaNull) ReadChild(object);
  ReadValueType();
}

void TReader::ReadChild(TComponent& parent) {
  TNestingLevel level(depth_);
  // Taken before the header, so that a refused record can be skipped from its beginning.
  const TStreamCursor start = cursor_;
  const TRecordHeader header = ReadRecordHeader(cursor_);
  TComponent* child;
  if (header.Has(ffInherited)) {
    // The object exists already, made by the description of an ancestor class.
    child = owner_->FindComponent(header.name);
    if (!child) {
      const EReadError error(Format(msg::InheritedNotFound, {header.name}));
      return RefuseRecord(
          {TReadFault::TKind::Inherited, start.Position(), error, nullptr, nullptr, header.name},
          start);
    }
    // An object found this way keeps the parent and name it has; only a new one is given them.
    AddToRead(*child);
  } else {
    const TClassInfo* cls = FindComponentClass(header.className);
    if (!cls) {
      const EClassNotFound error(Format(msg::ClassNotFound, {header.className}));
      return RefuseRecord({TReadFault::TKind::Class, start.Position(), error, &root_->ClassType(),
                           nullptr, header.className},
                          start);
    }
    // Loading before it is named, so that naming leaves its caption or text alone.
    child = cls->create(owner_);
    AddToRead(*child);
    child->SetParentComponent(&parent);
    child->SetName(header.name);
  }
  // Holds for inherited records too, so a descendant's description can move a child that its
  // ancestor's made.
  if (header.position) child->SetChildOrder(int32_t(header.position->value));
  if (observer) observer->ObjectStarted(*child);

  // An inline object is a nested root: it owns what its record creates and binds its handlers.
  TComponent* const outerRoot = root_;
  // Put back only on the normal way out: an exception that gets past here ends the reading of the
  // whole stream, and the reader with it.
  TComponent* const outerOwner = owner_;
  if (header.Has(ffInline)) root_ = owner_ = child;
  child->SetState(csReading);
  ReadBody(*child);
  child->ClearState(csReading);
  root_ = outerRoot;
  owner_ = outerOwner;
}

// Raises the fault's error, or notes it and passes over the whole record, children included. The
// casts give the throw the error's real type, since throwing `fault.error` as it stands would copy
// only its base part. Callers must therefore pair the Class kind with an EClassNotFound and any
// other kind with an EReadError.
void TReader::RefuseRecord(const TReadFault& fault, const TStreamCursor& start) {
  if (!faults_) {
    if (fault.kind == TReadFault::TKind::Class)
      throw static_cast<const EClassNotFound&>(fault.error);
    throw static_cast<const EReadError&>(fault.error);
  }
  faults_->Fault(fault);
  cursor_ = start;
  SkipRecord(cursor_, depth_);
}

// A class that the current root declares for its fields wins over a registered one of the same
// name. A registered class counts only if it can be created and is a component; otherwise the name
// is treated as not found.
const TClassInfo* TReader::FindComponentClass(std::string_view className) const {
  if (const TClassInfo* declared = root_->ClassType().FindFieldClass(className)) return declared;
  const TClassInfo* registered = FindRegisteredClass(className);
  if (registered && registered->create && registered->InheritsFrom(TComponent::classInfo))
    return registered;
  return nullptr;
}

void TReader::AddToRead(TComponent& component) {
  // A component is in the loading state exactly from the reading of its first record until its
  // loaded notification, so the state tells whether it is listed already (a record of an
  // ancestor's description, or an inherited record naming it again) without a search.
  if (component.ComponentState().Contains(csLoading)) return;
  component.SetState(csLoading);
  read_->push_back(&component);
}

void TReader::ReadProperties(TPersistent& instance) {
  while (NextValueType() != vaNull) ReadProperty(instance);
  ReadValueType();
}

void TReader::ReadProperty(TPersistent& instance) {
  const size_t entry = cursor_.Position();
  const std::string_view storedName = cursor_.ReadShortString();
  // Kept at the value's tag, so that after a failure the value can be skipped whole wherever its
  // decoder stopped.
  const TStreamCursor value = cursor_;
  const TPropInfo* property = nullptr;
  try {
    // A name may be a path that reaches a property of an object held by another property.
    TPersistent* target = &instance;
    const TClassInfo* searched = nullptr;
    std::string_view rest = storedName;
    // For "Font.Size" the first round finds Font in the instance's class and moves `target` to the
    // object it holds; the second finds Size in that object's class. `rest` is then "Size",
    // without a dot, and the loop ends.
    for (;;) {
      const size_t dot = rest.find('.');
      searched = &target->ClassType();
      property = searched->FindProperty(rest.substr(0, dot));
      if (dot == std::string_view::npos || !property) break;
      target = property->kind == TPropKind::Object && property->getObject
                   ? property->getObject(*target)
                   : nullptr;
      // A step that is no object property, or that holds nothing now, counts as an unknown
      // property. `rest` still begins with that step, so the fault names it and not the part after
      // it.
      if (!target) {
        property = nullptr;
        break;
      }
      rest.remove_prefix(dot + 1);
    }
    if (!property) {
      // Asked of the entry's own instance with the full stored path, not of the object where the
      // path broke off.
      if (instance.ClassType().SkipsProperty(storedName)) {
        SkipValue(cursor_, depth_);
        Report(storedName, "(passed over)");
        return;
      }
      throw ERefused(Format(msg::UnknownProperty, {storedName}), TReadFault::TKind::Property,
                     searched, rest.substr(0, rest.find('.')));
    }
    ReadPropertyValue(*target, *property, storedName);
  } catch (const EPropertyError& e) {
    // Wrapped already: a failure inside a collection item's entry, or a setter's own.
    if (!faults_) throw;
    faults_->Fault(
        {TReadFault::TKind::Other, value.Position(), e, nullptr, nullptr, {}, storedName});
    cursor_ = value;
    SkipValue(cursor_, depth_);
  } catch (const Exception& e) {
    // Names the object that has the entry and the full path, even when the failure came from an
    // object further along the path.
    const EPropertyError wrapped(
        Format(msg::ErrorReading, {instance.DisplayName(), ".", storedName, e.Message()}));
    if (!faults_) throw wrapped;
    const auto* refused = dynamic_cast<const ERefused*>(&e);
    const auto kind = refused ? refused->kind : TReadFault::TKind::Other;
    // An unknown name is placed at the start of the entry, where the name stands; any other
    // failure at its value.
    faults_->Fault({kind, kind == TReadFault::TKind::Property ? entry : value.Position(), wrapped,
                    refused ? refused->scope : nullptr, property,
                    refused ? refused->name : std::string_view(), storedName});
    // The value is read past as a whole, but what it did before failing stays: a collection keeps
    // the items added so far.
    cursor_ = value;
    SkipValue(cursor_, depth_);
  }
}

void TReader::ReadPropertyValue(TPersistent& instance, const TPropInfo& property,
                                std::string_view storedName) {
  // A collection is filled in place in the object that the property holds, so this comes before
  // the setter test: such a property needs no setter. An object property with any other tag is
  // read as a reference.
  if (property.kind == TPropKind::Object && property.getObject && NextValueType() == vaCollection) {
    ReadValueType();
    TPersistent* held = property.getObject(instance);
    if (!held || !held->InheritsFrom(TCollection::classInfo)) InvalidValue();
    Report(storedName, "<collection>");
    // An item's head that the format refuses is a value this property does not take.
    ReadCollection(static_cast<TCollection&>(*held));
    return;
  }
  if (!property.HasSetter())
    throw ERefused(std::string(msg::PropertyReadOnly), TReadFault::TKind::ReadOnly);

  // One decoder per property kind, in the order of TPropKind.
  using Decoder = void (TReader::*)(TPersistent&, const TPropInfo&, std::string_view, TValueType);
  // Indexed by the kind's number. The assertion below checks only the count, so a new kind needs
  // its decoder at the matching place, or values go to the wrong one.
  static constexpr Decoder kDecoders[] = {
      &TReader::ReadIntegerValue, &TReader::ReadInt64Value,  &TReader::ReadFloatValue,
      &TReader::ReadTextValue,    &TReader::ReadEventValue,  &TReader::ReadEnumerationValue,
      &TReader::ReadBooleanValue, &TReader::ReadSetValue,    &TReader::ReadReferenceValue,
      &TReader::ReadStringsValue, &TReader::ReadBinaryValue,
  };
  static_assert(std::size(kDecoders) == size_t(TPropKind::Binary) + 1);
  (this->*kDecoders[size_t(property.kind)])(instance, property, storedName, ReadValueType());
}

void TReader::ReadIntegerValue(TPersistent& instance, const TPropInfo& property,
                               std::string_view storedName, TValueType type) {
  const int32_t value = ReadInteger(type);
  // Set first and reported after, as in the other scalar decoders: an observer does not hear of a
  // value whose setter raised.
  property.setOrdinal(instance, value);
  if (observer) Report(storedName, std::to_string(value));
}

void TReader::ReadInt64Value(TPersistent& instance, const TPropInfo& property,
                             std::string_view storedName, TValueType type) {
  const int64_t value = ReadInt64(type);
  property.setOrdinal(instance, value);
  if (observer) Report(storedName, std::to_string(value));
}

void TReader::ReadFloatValue(TPersistent& instance, const TPropInfo& property,
                             std::string_view storedName, TValueType type) {
  const double value = ReadFloat(type);
  property.setFloat(instance, value);
  // Gets the number itself instead of a text, which leaves the way it is written to the observer.
  if (observer) observer->FloatPropertyRead(storedName, value, itemLevel_);
}

void TReader::ReadTextValue(TPersistent& instance, const TPropInfo& property,
                            std::string_view storedName, TValueType type) {
  const std::string value = ReadText(type);
  property.setText(instance, value);
  if (observer) Report(storedName, '"' + value + '"');
}

void TReader::ReadBooleanValue(TPersistent& instance, const TPropInfo& property,
                               std::string_view storedName, TValueType type) {
  // The tag is the whole value, with no payload after it; a stored integer is refused.
  if (type != vaFalse && type != vaTrue) InvalidValue();
  property.setOrdinal(instance, type == vaTrue);
  Report(storedName, type == vaTrue ? "True" : "False");
}

void TReader::ReadEnumerationValue(TPersistent& instance, const TPropInfo& property,
                                   std::string_view storedName, TValueType type) {
  const std::string_view name = ReadIdentifier(type);
  const int value = property.enumInfo->ValueOf(name);
  if (value < 0) InvalidValue(name);
  property.setOrdinal(instance, value);
  // Reports the enumeration's own name for the value, not the text in the stream.
  Report(storedName, property.enumInfo->NameOf(value));
}

void TReader::ReadSetValue(TPersistent& instance, const TPropInfo& property,
                           std::string_view storedName, TValueType type) {
  if (type != vaSet) InvalidValue();
  // A name that is not a member is passed over.
  uint32_t bits = 0;
  ReadSetMembers(cursor_, [&](std::string_view name) {
    const int member = property.enumInfo->ValueOf(name);
    // Members 0 and 3 give 1 | 8 = 9, and a name stored twice changes nothing. A member numbered
    // 32 or more has no bit and is left out.
    if (member >= 0 && member < 32) bits |= 1u << member;
  });
  property.setOrdinal(instance, bits);
  if (observer) Report(storedName, SetText(*property.enumInfo, bits));
}

void TReader::ReadEventValue(TPersistent& instance, const TPropInfo& property,
                             std::string_view storedName, TValueType type) {
  if (type == vaNil) {
    property.setEvent(instance, nullptr, nullptr);
    Report(storedName, "nil");
    return;
  }
  const std::string_view name = ReadIdentifier(type);
  if (unboundHandlers) {
    unboundHandlers->Unbound(instance, storedName, name);
    // Emptied so that a handler set earlier, by an ancestor's description for example, does not
    // stay on the event.
    property.setEvent(instance, nullptr, nullptr);
    Report(storedName, "nil");
    return;
  }
  // A handler of another signature than the event's is none for it.
  const THandlerInfo* handler = root_->ClassType().FindHandler(name);
  if (!handler || handler->signature != property.signature) InvalidValue(name, &root_->ClassType());
  // The handler is called on root_, which inside an inline object is that object and not the outer
  // form.
  property.setEvent(instance, root_, handler->code);
  Report(storedName, handler->name);
}

void TReader::ReadReferenceValue(TPersistent& instance, const TPropInfo& property,
                                 std::string_view storedName, TValueType type) {
  if (type == vaNil) {
    property.setObject(instance, nullptr);
    Report(storedName, "nil");
    return;
  }
  // Components may be named before their records are read: assigned once the root is.
  const size_t position = cursor_.Position() - 1;
  const std::string_view name = ReadIdentifier(type);
  // Only collection items can be deleted while reading goes on, so only their references are
  // indexed. The index is that of the entry pushed next; a pointer would not outlast the vector's
  // growth.
  if (itemLevel_ > 0) itemFixups_.emplace(&instance, fixups_.size());
  // Keeps the root_ of this moment, because an inline object's root is replaced again before the
  // fixups are resolved.
  fixups_.push_back({&instance, &property, storedName, root_, name, position});
  Report(storedName, name);
}

void TReader::ReadBinaryValue(TPersistent& instance, const TPropInfo& property,
                              std::string_view storedName, TValueType type) {
  if (type != vaBinary) InvalidValue();
  const std::string_view bytes = ReadScalar(type).bytes;
  property.setBinary(instance, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  if (observer)
    Report(storedName, std::string("(").append(std::to_string(bytes.size())).append(" bytes)"));
}

void TReader::ReadStringsValue(TPersistent& instance, const TPropInfo& property,
                               std::string_view storedName, TValueType type) {
  if (type != vaList) InvalidValue();
  TNestingLevel level(depth_);
  std::vector<std::string> lines;
  while (NextValueType() != vaNull) lines.push_back(ReadText(ReadValueType()));
  ReadValueType();
  // Assigned in one go after the list's end, so a line that is refused leaves the property's old
  // strings as they were.
  property.setStrings(instance, lines);
  if (observer) {
    std::string shown = "(";
    // Lines a and b are shown as ("a", "b"): only the first is added while `shown` is the lone
    // bracket.
    for (const std::string& line : lines)
      shown.append(shown.size() > 1 ? ", \"" : "\"").append(line) += '"';
    Report(storedName, shown + ")");
  }
}

void TReader::ReadCollection(TCollection& collection) {
  TNestingLevel level(depth_);
  // An empty stored collection leaves the present items alone; only one with items replaces them.
  if (NextValueType() != vaNull) {
    // The old items go; so do references still waiting to be set on them.
    for (int i = 0; i < collection.Count(); ++i) {
      const auto [first, last] = itemFixups_.equal_range(&collection.Item(i));
      // Emptied in place and not erased, since erasing would shift the indices that itemFixups_
      // holds for other items.
      for (auto f = first; f != last; ++f) fixups_[f->second].instance = nullptr;
      itemFixups_.erase(first, last);
    }
    collection.Clear();
  }
  ++itemLevel_;
  while (NextValueType() != vaNull) {
    if (ReadItemHead(cursor_)) InvalidValue();  // an order value before the item is refused
    // The item joins the collection before its properties are read, so their setters can already
    // reach it there.
    TCollectionItem& item = collection.Add();
    Report("-", item.ClassName());
    ReadProperties(item);
  }
  --itemLevel_;
  ReadValueType();
}

void TReader::ResolveFixups() {
  for (const Fixup& f : fixups_) {
    if (!f.instance) continue;  // set on a collection item that is gone
    // The root's own name is tried first, because FindComponent is asked only for what the root
    // has, and a component may refer to the root itself.
    TComponent* target =
        SameText(f.root->Name(), f.componentName) ? f.root : f.root->FindComponent(f.componentName);
    // A name that is not found, or whose component is of another class than the property takes,
    // leaves the property as it is and raises nothing, not even a fault in a check.
    if (!target || !target->InheritsFrom(*f.property->objectClass)) continue;
    try {
      f.property->setObject(*f.instance, target);
    } catch (const Exception& e) {
      const EPropertyError wrapped(
          Format(msg::ErrorReading, {f.instance->DisplayName(), ".", f.propertyName, e.Message()}));
      if (!faults_) throw wrapped;
      faults_->Fault({TReadFault::TKind::Other, f.position, wrapped});
    }
  }
  // Cleared together, as the second holds indices into the first.
  fixups_.clear();
  itemFixups_.clear();
}

// The tag has been read by the caller and reaches ScalarPayload through `v`, so it must be set
// before the call.
TStoredScalar TReader::ReadScalar(TValueType type) {
  // Nested values are no scalar kind's.
  if (type == vaSet || type == vaList || type == vaCollection) InvalidValue();
  TStoredScalar v;
  v.tag = type;
  ScalarPayload<true>(cursor_, v);
  return v;
}

// Each kind refuses a tag it does not accept before its payload is read.
int32_t TReader::ReadInteger(TValueType type) {
  // Only tags whose value fits 32 bits pass, so the cast loses nothing; a vaInt64 is refused here
  // even when its number is small.
  if (IsInteger32Tag(type)) return int32_t(ReadScalar(type).integer);
  if (type == vaIdent) {
    const std::string_view name = ReadScalar(type).bytes;
    if (auto value = FindIntegerConstant(name)) return *value;
    InvalidValue(name);
  }
  InvalidValue();
}

int64_t TReader::ReadInt64(TValueType type) {
  if (type == vaInt64 || IsInteger32Tag(type)) return ReadScalar(type).integer;
  InvalidValue();
}

// Whole numbers are taken too, but beyond 2^53 a double cannot hold each one: 9007199254740993
// becomes 9007199254740992.
double TReader::ReadFloat(TValueType type) {
  if (type == vaExtended) {
    const TStoredScalar v = ReadScalar(type);
    return ExtendedToDouble(v.bits, v.signAndExponent);
  }
  if (type == vaInt64 || IsInteger32Tag(type)) return double(ReadScalar(type).integer);
  InvalidValue();
}

std::string TReader::ReadText(TValueType type) {
  switch (type) {
    case vaString:
    case vaLString:
      // Byte strings are passed on unconverted; only the two wide kinds below are turned from
      // UTF-16 into UTF-8.
      return std::string(ReadScalar(type).bytes);
    case vaWString:
    case vaUString: {
      std::string text;
      AppendUtf16AsUtf8(text, ReadScalar(type).bytes);
      return text;
    }
    default:
      InvalidValue();
  }
}

std::string_view TReader::ReadIdentifier(TValueType type) {
  if (type == vaIdent) return ReadScalar(type).bytes;
  // Some identifiers are stored as a bare tag with no characters after it. An empty name means
  // that the tag stands for none.
  const std::string_view name = TagIdentifier(type);
  if (name.empty()) InvalidValue();
  return name;
}

}  // namespace classlib
