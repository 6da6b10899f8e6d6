#include "StreamEncoder.h"

namespace formtext {

namespace {

class TEncoder {
 public:
  std::string Stream(const TStreamObject& root) {
    out_ = "TPF0";
    Object(root);
    return std::move(out_);
  }

 private:
  void Object(const TStreamObject& object) {
    if (object.flags) {
      Byte(FilerFlagsPrefix | *object.flags);
      if (object.position) Integer(*object.position);
    }
    ShortString(object.className);
    ShortString(object.name);
    Properties(object.properties);
    for (const TStreamObject& child : object.children) Object(child);
    Byte(vaNull);
  }

  void Properties(const std::vector<TStreamProperty>& properties) {
    for (const TStreamProperty& p : properties) {
      ShortString(p.name);
      Value(p.value);
    }
    Byte(vaNull);
  }

  void Value(const TStreamValue& v) {
    switch (v.tag) {
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        return Integer({v.tag, v.integer});
      default:
        break;
    }
    Byte(v.tag);
    switch (v.tag) {
      case vaCurrency:
        return LittleEndian(uint64_t(v.integer), 8);
      case vaSingle:
        return LittleEndian(v.bits, 4);
      case vaDate:
        return LittleEndian(v.bits, 8);
      case vaExtended:
        LittleEndian(v.bits, 8);
        return LittleEndian(v.signAndExponent, 2);
      case vaString:
      case vaIdent:
        return ShortString(v.bytes);
      case vaBinary:
      case vaLString:
        LittleEndian(v.bytes.size(), 4);
        out_ += v.bytes;
        return;
      case vaWString:
      case vaUString:
        LittleEndian(v.units.size(), 4);
        for (char16_t unit : v.units) LittleEndian(unit, 2);
        return;
      case vaSet:
        for (const std::string& name : v.names) ShortString(name);
        return Byte(0);
      case vaList:
        for (const TStreamValue& element : v.values) Value(element);
        return Byte(vaNull);
      case vaCollection:
        for (const TStreamItem& item : v.items) {
          if (item.order) Integer(*item.order);
          Byte(vaList);
          Properties(item.properties);
        }
        return Byte(vaNull);
      default:  // vaNull, vaFalse, vaTrue, vaNil: the tag alone
        return;
    }
  }

  void Integer(const TStreamInteger& i) {
    Byte(i.tag);
    const size_t width = i.tag == vaInt8 ? 1 : i.tag == vaInt16 ? 2 : i.tag == vaInt32 ? 4 : 8;
    LittleEndian(uint64_t(i.value), width);
  }

  void ShortString(const std::string& s) {
    Byte(uint8_t(s.size()));
    out_ += s;
  }
  void Byte(uint8_t b) { out_ += char(b); }
  void LittleEndian(uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) out_ += char(value >> (8 * i));
  }

  std::string out_;
};

}  // namespace

std::string EncodeStream(const TStreamObject& root) {
  return TEncoder().Stream(root);
}

}  // namespace formtext
