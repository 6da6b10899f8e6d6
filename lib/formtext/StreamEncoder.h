#pragma once

#include <string>
#include <vector>

#include "formtext/StreamSink.h"
#include "formtext/StreamTree.h"

namespace formtext {

// Encodes what it receives as a component stream, appending to `out`: "TPF0" at once, then the
// root's record, every value with the tag it comes with. What it receives must be encodable
// (see TextParser, which checks it): strings that fit their length fields, integers that fit
// their tags, names that cannot be taken for end marks.
class TStreamEncoder final : public TStreamSink {
 public:
  // Where each event's bytes start in the stream, beside where the text tells it started.
  struct TPlace {
    size_t stream;
    size_t text;
  };

  // With `places`, each place the text source tells is kept there, in stream order.
  explicit TStreamEncoder(std::string& out, std::vector<TPlace>* places = nullptr)
      : out_(out), places_(places) {
    out_ += "TPF0";
  }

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
  void At(size_t textOffset) override {
    if (places_) places_->push_back({out_.size(), textOffset});
  }

 private:
  void Integer(const TStoredInteger& i);
  void ShortString(std::string_view s);
  void Byte(uint8_t b) { out_ += char(b); }
  void LittleEndian(uint64_t value, size_t width);

  std::string& out_;
  std::vector<TPlace>* places_;
};

// The stream of a tree.
std::string EncodeStream(const TStreamObject& root);

}  // namespace formtext
