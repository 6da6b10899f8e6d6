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

// The one way to read descriptions: reads each stream in turn into `root` (each with its own
// reader), then gives every component read its loaded notification once, in reading order, the
// root first. After a failure nobody is notified and the failure passes on.
void ReadComponents(TComponent& root, std::span<const std::span<const uint8_t>> streams);
inline void ReadComponents(TComponent& root, std::span<const uint8_t> stream) {
  ReadComponents(root, std::span(&stream, 1));
}

// Reads one component stream ("TPF0" and one object record) into an existing root component:
// the root's stored properties, then its children, created with the root as owner, stored in
// the root's declared fields and bound to the root's handlers. One reader serves one stream.
class TReader {
 public:
  static constexpr int MaxDepth = MaxStreamDepth;

  explicit TReader(std::span<const uint8_t> data) : cursor_(data) {}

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
  };

  void ReadRoot(TComponent& root, std::vector<TComponent*>& read);
  // Lists a component for its loaded notification, once.
  void AddToRead(TComponent& component);
  void ReadBody(TComponent& object);
  void ReadChild(TComponent& parent);
  const TClassInfo& FindComponentClass(std::string_view className) const;

  void ReadProperties(TPersistent& instance);
  void ReadProperty(TPersistent& instance);
  void ReadPropertyValue(TPersistent& instance, const TPropInfo& property,
                         std::string_view storedName);
  // The decoders of the property kinds: each takes the value's tag and its payload and assigns
  // the value, or refuses a tag its kind does not accept.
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
  void ReadCollection(TCollection& collection);
  void Report(std::string_view name, std::string_view value);
  void ResolveFixups();

  TValueType ReadValueType() { return TValueType(cursor_.ReadByte()); }
  TValueType NextValueType() const { return TValueType(cursor_.PeekByte()); }
  int32_t ReadInteger(TValueType type);
  int64_t ReadInt64(TValueType type);
  double ReadFloat(TValueType type);
  std::string ReadText(TValueType type);
  std::string_view ReadIdentifier(TValueType type);

  TStreamCursor cursor_;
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
