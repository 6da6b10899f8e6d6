/*
 * Writes each event as bytes at the end of the output string at once, keeping no state about open
 * levels. It therefore relies on its source to send events in a valid order and with values that
 * fit. All numbers go through LittleEndian, and names and short strings share one form, a length
 * byte and the bytes.
 */
#include "formtext/StreamEncoder.h"

#include "formtext/StreamTreeEvents.h"

namespace formtext {

void TStreamEncoder::BeginObject(const TRecordHeader& head) {
  // Tests that flags are present, not that a bit is set: a record with empty flags still gets its
  // prefix byte, which keeps it distinct from one without a prefix.
  if (head.flags) {
    Byte(FilerFlagsPrefix | *head.flags);
    if (head.position) Integer(*head.position);
  }
  ShortString(head.className);
  ShortString(head.name);
}

void TStreamEncoder::BeginItem(const std::optional<TStoredInteger>& order) {
  if (order) Integer(*order);
  Byte(vaList);
}

void TStreamEncoder::Scalar(const TStreamValue& v) {
  switch (v.tag) {
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
      // Integer writes the tag itself, so these cases leave before the Byte below, which would
      // write it a second time.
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
      // The length counts units, not bytes: two units are stored as the length 2 followed by four
      // bytes.
      LittleEndian(v.units.size(), 4);
      for (char16_t unit : v.units) LittleEndian(unit, 2);
      return;
    default:  // vaNull, vaFalse, vaTrue, vaNil: the tag alone
      return;
  }
}

void TStreamEncoder::Integer(const TStoredInteger& i) {
  Byte(i.tag);
  const size_t width = i.tag == vaInt8 ? 1 : i.tag == vaInt16 ? 2 : i.tag == vaInt32 ? 4 : 8;
  LittleEndian(uint64_t(i.value), width);
}

void TStreamEncoder::ShortString(std::string_view s) {
  // The length is cut to one byte, so 256 bytes would be announced as 0. Callers must keep to 255.
  Byte(uint8_t(s.size()));
  out_ += s;
}

void TStreamEncoder::LittleEndian(uint64_t value, size_t width) {
  // Low byte first, dropping what lies above the width: -2 in one byte is FE, in two bytes FE FF.
  for (size_t i = 0; i < width; ++i) out_ += char(value >> (8 * i));
}

std::string EncodeStream(const TStreamObject& root) {
  std::string bytes;
  TStreamEncoder encoder(bytes);
  SendTree(root, encoder);
  return bytes;
}

}  // namespace formtext
