#include "StreamDecoder.h"

#include "StreamTreeEvents.h"
#include "base/Messages.h"
#include "streaming/NestingLevel.h"
#include "streaming/StreamCursor.h"
#include "streaming/StreamErrors.h"

namespace formtext {

namespace {

bool IsInteger32Tag(TValueType t) {
  return t == vaInt8 || t == vaInt16 || t == vaInt32;
}

class TDecoder {
 public:
  TDecoder(std::span<const uint8_t> data, TStreamSink& sink) : cursor_(data), sink_(sink) {}

  void Stream() {
    if (cursor_.ReadBytes(4) != "TPF0") throw EReadError(msg::InvalidFilerSignature);
    Object();
  }
  size_t Position() const { return cursor_.Position(); }

 private:
  void Object() {
    TObjectHead head;
    const uint8_t first = cursor_.PeekByte();
    if ((first & FilerFlagsPrefix) == FilerFlagsPrefix) {
      cursor_.ReadByte();
      head.flags = uint8_t(first & 0x0F);
      if (*head.flags & ChildPositionFlag) {
        const TValueType tag = Tag();
        if (!IsInteger32Tag(tag)) throw EReadError(msg::InvalidChildPosition);
        head.position = TStreamInteger{tag, Integer(tag)};
      }
    }
    head.className = cursor_.ReadShortString();
    head.name = cursor_.ReadShortString();
    sink_.BeginObject(head);
    Properties();
    sink_.EndProperties();
    while (NextTag() != vaNull) {
      TNestingLevel level(depth_);
      Object();
    }
    Tag();
    sink_.EndObject();
  }

  void Properties() {
    while (NextTag() != vaNull) {
      sink_.Property(cursor_.ReadShortString());
      Value();
    }
    Tag();
  }

  void Value() {
    TStreamValue& v = scalar_;
    v.integer = 0;
    v.bits = 0;
    v.signAndExponent = 0;
    v.bytes.clear();
    v.units.clear();
    v.names.clear();
    v.tag = Tag();
    switch (v.tag) {
      case vaNull:
      case vaFalse:
      case vaTrue:
      case vaNil:
        break;
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        v.integer = Integer(v.tag);
        break;
      case vaCurrency:
        v.integer = cursor_.ReadInt64();
        break;
      case vaSingle:
        v.bits = cursor_.ReadUInt32();
        break;
      case vaDate:
        v.bits = cursor_.ReadUInt64();
        break;
      case vaExtended:
        v.bits = cursor_.ReadUInt64();
        v.signAndExponent = uint16_t(cursor_.ReadInt16());
        break;
      case vaString:
      case vaIdent:
        v.bytes = cursor_.ReadShortString();
        break;
      case vaBinary:
      case vaLString:
        v.bytes = cursor_.ReadBytes(cursor_.ReadUInt32());
        break;
      case vaWString:
      case vaUString: {
        const std::string_view stored = cursor_.ReadCountedUtf16();
        v.units.resize(stored.size() / 2);
        for (size_t i = 0; i < v.units.size(); ++i)
          v.units[i] = char16_t(uint8_t(stored[2 * i]) | uint8_t(stored[2 * i + 1]) << 8);
        break;
      }
      case vaSet:
        for (std::string_view name; !(name = cursor_.ReadShortString()).empty();)
          v.names.emplace_back(name);
        break;
      case vaList: {
        TNestingLevel level(depth_);
        sink_.BeginList();
        while (NextTag() != vaNull) Value();
        Tag();
        sink_.EndList();
        return;
      }
      case vaCollection: {
        TNestingLevel level(depth_);
        sink_.BeginCollection();
        while (NextTag() != vaNull) {
          std::optional<TStreamInteger> order;
          if (IsInteger32Tag(NextTag())) {
            const TValueType tag = Tag();
            order = TStreamInteger{tag, Integer(tag)};
          }
          if (Tag() != vaList) throw EReadError(msg::InvalidPropertyValue);
          sink_.BeginItem(order);
          Properties();
          sink_.EndItem();
        }
        Tag();
        sink_.EndCollection();
        return;
      }
      default:  // vaUTF8String, vaQWord and tags beyond the table
        throw EReadError(msg::InvalidPropertyValue);
    }
    sink_.Scalar(v);
  }

  int64_t Integer(TValueType tag) { return cursor_.ReadIntegerPayload(tag); }

  TValueType Tag() { return TValueType(cursor_.ReadByte()); }
  TValueType NextTag() const { return TValueType(cursor_.PeekByte()); }

  TStreamCursor cursor_;
  TStreamSink& sink_;
  int depth_ = 0;
  TStreamValue scalar_;  // one for every scalar, so that its buffers are reused
};

}  // namespace

void DecodeStream(std::span<const uint8_t> data, TStreamSink& sink, size_t* position) {
  TDecoder decoder(data, sink);
  try {
    decoder.Stream();
  } catch (...) {
    if (position) *position = decoder.Position();
    throw;
  }
}

TStreamObject DecodeStream(std::span<const uint8_t> data, size_t* position) {
  TStreamTreeBuilder tree;
  DecodeStream(data, tree, position);
  return std::move(tree.Root());
}

}  // namespace formtext
