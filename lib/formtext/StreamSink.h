#pragma once

#include <optional>
#include <string_view>

#include "formtext/StreamTree.h"

namespace formtext {

// Receives a component stream as it is decoded, parsed or walked: record by record and value by
// value, in stream order, without the whole of it ever being held. The converters are pairs of
// a source (the decoder, the parser, a tree) and a sink (the encoder, the writer, a tree), so
// that converting costs memory for the input, the output and the open nesting levels alone.
//
// The events of one object record:
//   BeginObject, then for each property entry Property and its value,
//   EndProperties, then each child's record, EndObject.
// A value is one Scalar (any tag but a set, a list or a collection), or BeginSet, SetMember for
// each member, EndSet, or BeginList, its elements as values, EndList, or BeginCollection, for
// each item BeginItem, its property entries, EndItem, and EndCollection.
// A source that reads text tells, before each event, where in the text that event starts (At:
// the offset of its first byte): of the class name for BeginObject, of the name for Property and
// SetMember, of the value for the values.
class TStreamSink {
 public:
  virtual ~TStreamSink() = default;

  virtual void BeginObject(const TRecordHeader& head) = 0;
  virtual void EndProperties() = 0;
  virtual void EndObject() = 0;

  virtual void Property(std::string_view name) = 0;
  virtual void Scalar(const TStreamValue& value) = 0;

  virtual void BeginSet() = 0;
  virtual void SetMember(std::string_view name) = 0;
  virtual void EndSet() = 0;

  virtual void BeginList() = 0;
  virtual void EndList() = 0;

  virtual void BeginCollection() = 0;
  virtual void BeginItem(const std::optional<TStoredInteger>& order) = 0;
  virtual void EndItem() = 0;
  virtual void EndCollection() = 0;

  virtual void At(size_t /*textOffset*/) {}
};

}  // namespace formtext
