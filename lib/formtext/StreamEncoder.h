#pragma once

#include <string>

#include "formtext/StreamSink.h"
#include "formtext/StreamTree.h"

namespace formtext {

// Encodes what it receives as a component stream, appending to `out`: "TPF0" at once, then the
// root's record, every value with the tag it comes with. What it receives must be encodable
// (see TextParser, which checks it): strings that fit their length fields, integers that fit
// their tags, names that cannot be taken for end marks.
class TStreamEncoder final : public TStreamSink {
 public:
  explicit TStreamEncoder(std::string& out) : out_(out) { out_ += "TPF0"; }

  void BeginObject(const TRecordHeader& head) override;
  void EndProperties() override { Byte(vaNull); }
  void EndObject() override { Byte(vaNull); }
  void Property(std::string_view name) override { ShortString(name); }
  void Scalar(const TStreamValue& value) override;
  void BeginSet() override { Byte(vaSet); }
  void SetMember(std::string_view name) override { ShortString(name); }
  void EndSet() override { Byte(0); }
  void BeginList() override { Byte(vaList); }
  void EndList() override { Byte(vaNull); }
  void BeginCollection() override { Byte(vaCollection); }
  void BeginItem(const std::optional<TStoredInteger>& order) override;
  void EndItem() override { Byte(vaNull); }
  void EndCollection() override { Byte(vaNull); }

 private:
  void Integer(const TStoredInteger& i);
  void ShortString(std::string_view s);
  void Byte(uint8_t b) { out_ += char(b); }
  void LittleEndian(uint64_t value, size_t width);

  std::string& out_;
};

// The stream of a tree.
std::string EncodeStream(const TStreamObject& root);

}  // namespace formtext
