#pragma once

#include <vector>

#include "formtext/StreamSink.h"
#include "formtext/StreamTree.h"

namespace formtext {

// Builds the tree of what it receives; `Root()` holds it once the root's EndObject has come.
class TStreamTreeBuilder final : public TStreamSink {
 public:
  TStreamObject& Root() { return root_; }

  void BeginObject(const TRecordHeader& head) override;
  void EndProperties() override {}
  void EndObject() override;
  void Property(std::string_view name) override;
  void Scalar(const TStreamValue& value) override;
  void BeginSet() override;
  void SetMember(std::string_view name) override;
  void EndSet() override;
  void BeginList() override;
  void EndList() override;
  void BeginCollection() override;
  void BeginItem(const std::optional<TStoredInteger>& order) override;
  void EndItem() override;
  void EndCollection() override;

 private:
  // Where the next value goes: the value of the property just named, or a list's next element.
  TStreamValue& NextValue();

  TStreamObject root_;
  std::vector<TStreamObject*> objects_;  // the open records, innermost last
  // The open property lists (an object's or an item's), innermost last.
  std::vector<std::vector<TStreamProperty>*> entries_;
  std::vector<TStreamValue*> values_;  // the open lists and collections, innermost last
  bool propertyNamed_ = false;         // a property's name came and its value has not
};

// Sends the events of a tree to `sink`, as decoding its stream would.
void SendTree(const TStreamObject& root, TStreamSink& sink);

}  // namespace formtext
