#pragma once

#include <string>
#include <vector>

#include "formtext/StreamSink.h"
#include "formtext/StreamTree.h"

namespace formtext {

// Writes what it receives in the canonical text form, appending to `out`: two spaces of indent
// a level, one property a line, names and identifiers bare where they can be, integer widths
// only where they are not the smallest, and every string, number and flag such that the text
// compiles to the same stream.
class TTextWriter final : public TStreamSink {
 public:
  explicit TTextWriter(std::string& out) : out_(out) {}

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
  // An open level: an object or an item (its entries a line each), a collection (its items a
  // line each) or a list or a set (its elements on one line).
  struct TFrame {
    enum Kind : uint8_t { Object, Item, Collection, List } kind;
    bool empty = true;  // nothing written inside it yet
  };

  // Before anything inside the innermost level: the line break after its opening, or the comma
  // between list elements.
  void Enter();
  // After a value: the end of its property's line, unless it is a list element.
  void ValueDone();
  // Closes the innermost level with `closing`, on a line of its own unless nothing is inside.
  void Close(char closing);
  void Binary(std::string_view bytes);
  void Indent(int level);

  std::string& out_;
  std::vector<TFrame> frames_;
  int level_ = 0;  // the indent of the innermost level's lines
};

// The text of a tree.
std::string WriteText(const TStreamObject& root);

}  // namespace formtext
