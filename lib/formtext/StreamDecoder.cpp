/*
 * Checks the signature, then lets the stream walker read the root record and passes what it meets
 * on to a sink. The visitor between them forwards the structural events unchanged and repacks each
 * stored scalar into a TStreamValue. The tree form runs the same decoding into a tree builder and
 * hands out its root.
 */
#include "formtext/StreamDecoder.h"

#include "base/Messages.h"
#include "formtext/StreamTreeEvents.h"
#include "streaming/StreamErrors.h"
#include "streaming/StreamWalker.h"

namespace formtext {

namespace {

// Hands what the walker meets to a sink, each scalar as a value of the tree's kind. One value
// serves every scalar, so that its buffers are reused.
class TSinkVisitor {
 public:
  static constexpr bool kKeepsScalars = true;
  explicit TSinkVisitor(TStreamSink& sink) : sink_(sink) {}

  void BeginRecord(const TRecordHeader& header) { sink_.BeginObject(header); }
  void EndProperties() { sink_.EndProperties(); }
  void EndRecord() { sink_.EndObject(); }
  void Property(std::string_view name) { sink_.Property(name); }

  void Scalar(const TStoredScalar& stored) {
    // The value still holds the previous scalar, so it is cleared first. Otherwise a string's
    // bytes would still be there when a number is sent.
    Start(stored.tag);
    value_.integer = stored.integer;
    value_.bits = stored.bits;
    value_.signAndExponent = stored.signAndExponent;
    if (stored.tag == vaWString || stored.tag == vaUString) {
      const std::string_view units = stored.bytes;
      value_.units.resize(units.size() / 2);
      // Each unit is stored low byte first: the bytes 41 04 become the unit 0x0441. The casts to
      // uint8_t keep a byte of 0x80 or more from being sign-extended into the other half.
      for (size_t i = 0; i < value_.units.size(); ++i)
        value_.units[i] = char16_t(uint8_t(units[2 * i]) | uint8_t(units[2 * i + 1]) << 8);
    } else {
      value_.bytes = stored.bytes;
    }
    sink_.Scalar(value_);
  }
  void BeginSet() { sink_.BeginSet(); }
  void SetMember(std::string_view name) { sink_.SetMember(name); }
  void EndSet() { sink_.EndSet(); }

  void BeginList() { sink_.BeginList(); }
  void EndList() { sink_.EndList(); }
  void BeginCollection() { sink_.BeginCollection(); }
  void BeginItem(const std::optional<TStoredInteger>& order) { sink_.BeginItem(order); }
  void EndItem() { sink_.EndItem(); }
  void EndCollection() { sink_.EndCollection(); }

 private:
  void Start(TValueType tag) {
    value_.tag = tag;
    value_.integer = 0;
    value_.bits = 0;
    value_.signAndExponent = 0;
    value_.bytes.clear();
    value_.units.clear();
  }

  // Held by reference, so the sink must outlive the visitor.
  TStreamSink& sink_;
  TStreamValue value_;
};

}  // namespace

void DecodeStream(std::span<const uint8_t> data, TStreamSink& sink, size_t* position) {
  TStreamCursor cursor(data);
  try {
    if (cursor.ReadBytes(4) != "TPF0") throw EReadError(msg::InvalidFilerSignature);
    TSinkVisitor visitor(sink);
    int depth = 0;
    TStreamWalker(cursor, depth, visitor).Record();
  } catch (...) {
    // Read in the handler because the cursor is local to this function. The exception then goes on
    // unchanged, and a normal return leaves *position as it was.
    if (position) *position = cursor.Position();
    throw;
  }
}

TStreamObject DecodeStream(std::span<const uint8_t> data, size_t* position) {
  TStreamTreeBuilder tree;
  DecodeStream(data, tree, position);
  // Root() returns a reference into the builder, so without the move the whole tree would be
  // copied.
  return std::move(tree.Root());
}

}  // namespace formtext
