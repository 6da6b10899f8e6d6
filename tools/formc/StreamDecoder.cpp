#include "StreamDecoder.h"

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
  explicit TDecoder(std::span<const uint8_t> data) : cursor_(data) {}

  TStreamObject Stream() {
    if (cursor_.ReadBytes(4) != "TPF0") throw EReadError(msg::InvalidFilerSignature);
    return Object();
  }
  size_t Position() const { return cursor_.Position(); }

 private:
  TStreamObject Object() {
    TStreamObject object;
    const uint8_t first = cursor_.PeekByte();
    if ((first & FilerFlagsPrefix) == FilerFlagsPrefix) {
      cursor_.ReadByte();
      object.flags = uint8_t(first & 0x0F);
      if (*object.flags & ChildPositionFlag) {
        const TValueType tag = Tag();
        if (!IsInteger32Tag(tag)) throw EReadError(msg::InvalidChildPosition);
        object.position = TStreamInteger{tag, Integer(tag)};
      }
    }
    object.className = cursor_.ReadShortString();
    object.name = cursor_.ReadShortString();
    object.properties = Properties();
    while (NextTag() != vaNull) {
      TNestingLevel level(depth_);
      object.children.push_back(Object());
    }
    Tag();
    return object;
  }

  std::vector<TStreamProperty> Properties() {
    std::vector<TStreamProperty> properties;
    while (NextTag() != vaNull) {
      TStreamProperty& p = properties.emplace_back();
      p.name = cursor_.ReadShortString();
      p.value = Value();
    }
    Tag();
    return properties;
  }

  TStreamValue Value() {
    TStreamValue v;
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
        while (NextTag() != vaNull) v.values.push_back(Value());
        Tag();
        break;
      }
      case vaCollection: {
        TNestingLevel level(depth_);
        while (NextTag() != vaNull) {
          TStreamItem& item = v.items.emplace_back();
          if (IsInteger32Tag(NextTag())) {
            const TValueType tag = Tag();
            item.order = TStreamInteger{tag, Integer(tag)};
          }
          if (Tag() != vaList) throw EReadError(msg::InvalidPropertyValue);
          item.properties = Properties();
        }
        Tag();
        break;
      }
      default:  // vaUTF8String, vaQWord and tags beyond the table
        throw EReadError(msg::InvalidPropertyValue);
    }
    return v;
  }

  int64_t Integer(TValueType tag) { return cursor_.ReadIntegerPayload(tag); }

  TValueType Tag() { return TValueType(cursor_.ReadByte()); }
  TValueType NextTag() const { return TValueType(cursor_.PeekByte()); }

  TStreamCursor cursor_;
  int depth_ = 0;
};

}  // namespace

TStreamObject DecodeStream(std::span<const uint8_t> data, size_t* position) {
  TDecoder decoder(data);
  try {
    return decoder.Stream();
  } catch (...) {
    if (position) *position = decoder.Position();
    throw;
  }
}

}  // namespace formtext
