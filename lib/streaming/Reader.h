#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Component.h"
#include "streaming/StreamCursor.h"
#include "streaming/StreamWalker.h"
#include "streaming/ValueType.h"

namespace classlib {

class TCollection;

// Follows what a reader does, for tools that show a description: each object as its record
// starts, each property once it is set (its value as stored, in words; a floating-point value
// as its number, which the tool spells, so that programs that never observe carry no float
// formatting), and where reading stopped when it failed. `level` counts collection items the
// property sits in.
class TReadObserver {
 public:
  virtual ~TReadObserver() = default;
  virtual void ObjectStarted(const TComponent& object) = 0;
  virtual void PropertyRead(std::string_view name, std::string_view value, int level) = 0;
  virtual void FloatPropertyRead(std::string_view name, double value, int level) = 0;
  virtual void ReadingFailed(size_t position) = 0;
};
// Installs an observer of every reader for as long as it lives, and removes it again.
class TReadObserverScope {
 public:
  explicit TReadObserverScope(TReadObserver& observer);
  ~TReadObserverScope();
  TReadObserverScope(const TReadObserverScope&) = delete;
  TReadObserverScope& operator=(const TReadObserverScope&) = delete;

 private:
  TReadObserver* outer_;
};

// A fault that reading meets: where in the stream what is at fault starts (the record, the
// property entry, or the value), what reading raises for it, and what it concerns, so that a
// checker can say what would be taken in its place.
struct TReadFault {
  enum class TKind {
    Class,      // a child record's class is not found; `name` is the class, `scope` the root's
                // class, whose fields are searched first
    Inherited,  // an inherited record's component is not found; `name` is the component
    Property,   // a property is not found; `name` is the step of its path that names none,
                // `scope` the class searched for it
    Value,      // a value that `property` does not take; `name` is the identifier refused,
                // if one is, `scope` the root's class (whose handlers an event names)
    ReadOnly,   // `property` has no setter
    Other,      // anything else reading raises (a setter's own error, a loaded notification)
  };
  TKind kind;
  size_t position;
  const Exception& error;
  const TClassInfo* scope = nullptr;
  const TPropInfo* property = nullptr;
  std::string_view name = {};
  std::string_view entry = {};  // the property entry's stored name, for faults inside one
};

// Where the faults of a description being checked go. A reader with one raises nothing that
// reading would stop at: it tells each fault and goes on past the record, the property entry or
// the value at fault, so that one pass meets every fault of the description, and the first is
// where reading without one stops.
class TReadFaults {
 public:
  virtual ~TReadFaults() = default;
  virtual void Fault(const TReadFault& fault) = 0;
};

// Events that name handlers, for a reader that binds none: a description read into a root that
// stands in for the program's form class (a preview, a check without the program) leaves each
// such event unbound and tells it here.
class TUnboundHandlers {
 public:
  virtual ~TUnboundHandlers() = default;
  virtual void Unbound(const TPersistent& instance, std::string_view event,
                       std::string_view handler) = 0;
};
// Makes every reader bind no handler, telling them to `unbound`, for as long as it lives.
class TUnboundHandlersScope {
 public:
  explicit TUnboundHandlersScope(TUnboundHandlers& unbound);
  ~TUnboundHandlersScope();
  TUnboundHandlersScope(const TUnboundHandlersScope&) = delete;
  TUnboundHandlersScope& operator=(const TUnboundHandlersScope&) = delete;

 private:
  TUnboundHandlers* outer_;
};

// One description stream to read, with where its faults go when it is being checked.
struct TStreamToRead {
  std::span<const uint8_t> bytes;
  TReadFaults* faults = nullptr;
};

// The one way to read descriptions: reads each stream in turn into `root` (each with its own
// reader), then gives every component read its loaded notification once, in reading order, the
// root first. After a failure nobody is notified and the failure passes on. A stream with faults
// of its own is checked instead: its faults, those of the loaded notifications included (at the
// stream's end), go there.
void ReadComponents(TComponent& root, std::span<const TStreamToRead> streams);
void ReadComponents(TComponent& root, std::span<const std::span<const uint8_t>> streams);
inline void ReadComponents(TComponent& root, std::span<const uint8_t> stream) {
  const TStreamToRead one{stream};
  ReadComponents(root, std::span(&one, 1));
}

class TReader {
 public:
  static constexpr int MaxDepth = MaxStreamDepth;

  explicit TReader(std::span<const uint8_t> data, TReadFaults* faults = nullptr)
      : cursor_(data), faults_(faults) {}

  // Reads the stream into `root`. Every component whose record is read, the root first, is
  // appended to `read` once, in reading order, for its loaded notification.
  void ReadRootComponent(TComponent& root, std::vector<TComponent*>& read);

  // Where reading stopped, for diagnostics.
  size_t Position() const { return cursor_.Position(); }

 private:
  struct Fixup {
    TPersistent* instance;
    const TPropInfo* property;
    std::string_view propertyName;
    TComponent* root;
    std::string_view componentName;
    size_t position;  // of the reference's value
  };

  void ReadRoot(TComponent& root, std::vector<TComponent*>& read);
  // Lists a component for its loaded notification, once.
  void AddToRead(TComponent& component);
  void ReadBody(TComponent& object);
  void ReadChild(TComponent& parent);
  // A child record that cannot be read: raised, or told and passed over from `start`.
  void RefuseRecord(const TReadFault& fault, const TStreamCursor& start);
  const TClassInfo* FindComponentClass(std::string_view className) const;

  void ReadProperties(TPersistent& instance);
  void ReadProperty(TPersistent& instance);
  void ReadPropertyValue(TPersistent& instance, const TPropInfo& property,
                         std::string_view storedName);
  // The decoders of the property kinds: each takes the value's tag (its payload still to read)
  // and assigns the value, or refuses a tag its kind does not accept.
  void ReadIntegerValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadInt64Value(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadFloatValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadTextValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadBooleanValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadEnumerationValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadSetValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadEventValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadReferenceValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadStringsValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadBinaryValue(TPersistent&, const TPropInfo&, std::string_view name, TValueType);
  void ReadCollection(TCollection& collection);
  void Report(std::string_view name, std::string_view value);
  void ResolveFixups();

  TValueType ReadValueType() { return TValueType(cursor_.ReadByte()); }
  TValueType NextValueType() const { return TValueType(cursor_.PeekByte()); }
  // A scalar value's payload, through the walker's decoding of the format.
  TStoredScalar ReadScalar(TValueType type);
  int32_t ReadInteger(TValueType type);
  int64_t ReadInt64(TValueType type);
  double ReadFloat(TValueType type);
  std::string ReadText(TValueType type);
  std::string_view ReadIdentifier(TValueType type);

  TStreamCursor cursor_;
  TReadFaults* const faults_;
  TComponent* root_ = nullptr;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*>* read_ = nullptr;
  std::vector<Fixup> fixups_;
  // Which fixups are set on collection items, which a later value of the collection removes.
  std::unordered_multimap<const TPersistent*, size_t> itemFixups_;
  int depth_ = 0;
  int itemLevel_ = 0;
};

}  // namespace classlib
