/*
 * Turns a sequence of stream events into indented text, appended piece by piece to the caller's
 * string. Each opening event pushes a frame and its closing event pops it, so the calls must nest
 * properly. Enter runs before anything is written and uses the innermost frame to choose a comma,
 * a line break or nothing; ValueDone runs after a value and ends the line outside lists. The
 * helpers ahead of the class methods spell names, strings, integers and flags, and WriteText
 * drives the whole from a tree.
 */
#include "formtext/TextWriter.h"

#include <cstdio>

#include "base/Text.h"
#include "formtext/NumberText.h"
#include "formtext/StreamTreeEvents.h"
#include "formtext/TextSyntax.h"

namespace formtext {

namespace {

std::string Hex(uint64_t value, int digits) {
  // Sixteen hex digits hold any 64-bit value, and one more char holds the terminator, so `digits`
  // must not exceed 16.
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%0*llX", digits, static_cast<unsigned long long>(value));
  return buffer;
}

// The escape of a character that is not written as itself, or nothing.
const char* ShortEscape(char32_t c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    default:
      return nullptr;
  }
}
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Bytes in quotes: well-formed UTF-8 as it is, other bytes and controls as \xHH.
std::string QuotedBytes(std::string_view s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size();) {
    char32_t point = uint8_t(s[i]);
    const size_t length = Utf8SequenceAt(s, i, point);
    if (const char* escape = ShortEscape(point); escape && length == 1) {
      out += escape;
    } else if (length == 0 || IsControl(point)) {
      // A control beyond ASCII is escaped byte by byte: U+0085 becomes \xC2\x85.
      for (size_t k = 0; k < std::max<size_t>(length, 1); ++k)
        out += "\\x" + Hex(uint8_t(s[i + k]), 2);
    } else {
      out.append(s.substr(i, length));
    }
    // A malformed byte has length 0; counting it as one keeps the loop advancing.
    i += std::max<size_t>(length, 1);
  }
  return out + '"';
}

// UTF-16 units in quotes: characters as UTF-8, lone surrogates and controls as \u{H}.
std::string QuotedUnits(const std::u16string& units) {
  std::string out = "\"";
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    if (point >= 0xD800 && point <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair and steps over its second unit: D83D DE00 gives 0x10000 + 0xF400 +
      // 0x200 = 0x1F600.
      point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    if (const char* escape = ShortEscape(point)) {
      // Pairs are already joined here, so a point still in the surrogate range stands alone; as a
      // number it survives, while UTF-8 has no valid form for it.
      out += escape;
    } else if (IsControl(point) || (point >= 0xD800 && point <= 0xDFFF)) {
      out += "\\u{" + Hex(point, 1) + "}";
    } else {
      AppendUtf8(out, point);
    }
  }
  return out + '"';
}

std::string Name(std::string_view name, bool dotted) {
  return IsBareName(name, dotted) ? std::string(name) : QuotedBytes(name);
}

std::string Integer(const TStoredInteger& i) {
  const std::string digits = std::to_string(i.value);
  // The width is spelled only when it can't be derived from the value: 5 tagged vaInt8 gives "5",
  // tagged vaInt16 it gives "int16 5".
  if (SmallestIntegerTag(i.value) == i.tag) return digits;
  return std::string(TagKeyword(i.tag)) + ' ' + digits;
}

// Needs `flags` to be present. Flags with no named bit set and no position still give "[] ", which
// keeps them distinct from absent flags.
std::string Flags(const TRecordHeader& object) {
  std::string text = "[";
  const auto add = [&](const std::string& part) {
    if (text.size() > 1) text += ", ";
    text += part;
  };
  if (*object.flags & 1u << ffInherited) add("inherited");
  if (object.position) add("position " + Integer(*object.position));
  if (*object.flags & 1u << ffInline) add("inline");
  if (*object.flags & 8u) add("bit3");
  return text + "] ";
}

}  // namespace

void TTextWriter::Enter() {
  // The root object has no enclosing frame, so nothing separates it from what precedes it.
  if (frames_.empty()) return;
  TFrame& frame = frames_.back();
  if (frame.kind == TFrame::List) {
    if (!frame.empty) out_ += ", ";
  } else if (frame.empty) {
    out_ += '\n';
  }
  // A property's value enters the same frame a second time; since the name already cleared this,
  // no line break falls between "= " and the value.
  frame.empty = false;
}

void TTextWriter::ValueDone() {
  // Looks at the container, so a set, list or collection must pop its own frame before calling
  // this. At least one frame must remain open.
  if (frames_.back().kind != TFrame::List) out_ += '\n';
}

void TTextWriter::Close(char closing) {
  const bool empty = frames_.back().empty;
  frames_.pop_back();
  // Callers lower level_ first, so the closing brace lines up with the line that opened the level.
  // An empty level closes at once, as "{}".
  if (!empty) Indent(level_);
  out_ += closing;
}

void TTextWriter::BeginObject(const TRecordHeader& head) {
  Enter();
  Indent(level_);
  if (head.flags) out_ += Flags(head);
  out_ += Name(head.className, false) + ' ' + Name(head.name, false) + " {";
  frames_.push_back({TFrame::Object});
  ++level_;
}

void TTextWriter::EndObject() {
  --level_;
  Close('}');
  // An object or item occupies lines of its own, so the break is written here without asking the
  // container, unlike for a value.
  out_ += '\n';
}

void TTextWriter::Property(std::string_view name) {
  Enter();
  Indent(level_);
  out_ += Name(name, true) + " = ";
}

void TTextWriter::BeginSet() {
  Enter();
  out_ += '[';
  // A set stays on one line, so level_ is left alone; EndSet likewise skips Close, which would
  // indent before the bracket.
  frames_.push_back({TFrame::List});
}

void TTextWriter::SetMember(std::string_view name) {
  Enter();
  out_ += Name(name, true);
}

void TTextWriter::EndSet() {
  frames_.pop_back();
  out_ += ']';
  ValueDone();
}

void TTextWriter::BeginList() {
  Enter();
  out_ += '(';
  frames_.push_back({TFrame::List});
}

void TTextWriter::EndList() {
  frames_.pop_back();
  out_ += ')';
  ValueDone();
}

void TTextWriter::BeginCollection() {
  // No indent here: the opening follows the property's "= " on the same line.
  Enter();
  out_.append(TagKeyword(vaCollection)).append(" {");
  frames_.push_back({TFrame::Collection});
  ++level_;
}

void TTextWriter::BeginItem(const std::optional<TStoredInteger>& order) {
  Enter();
  Indent(level_);
  out_ += "item ";
  // The order keeps its stored width too, as in "item 3 {" or "item int16 3 {".
  if (order) out_ += Integer(*order) + ' ';
  out_ += '{';
  frames_.push_back({TFrame::Item});
  ++level_;
}

void TTextWriter::EndItem() {
  --level_;
  Close('}');
  out_ += '\n';
}

void TTextWriter::EndCollection() {
  --level_;
  Close('}');
  ValueDone();
}

void TTextWriter::Scalar(const TStreamValue& v) {
  Enter();
  // Every value but a short string, a bare identifier, a set and a small integer is written as
  // its tag's keyword: alone for a tag without payload, else before the payload.
  const std::string_view keyword = TagKeyword(v.tag);
  const auto prefix = [&] { out_.append(keyword).append(1, ' '); };
  switch (v.tag) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
      out_ += keyword;
      break;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
      out_ += Integer({v.tag, v.integer});
      break;
    case vaString:
      out_ += QuotedBytes(v.bytes);
      break;
    case vaLString:
      prefix();
      out_ += QuotedBytes(v.bytes);
      break;
    case vaWString:
    case vaUString:
      prefix();
      out_ += QuotedUnits(v.units);
      break;
    case vaIdent:
      // An identifier spelled like a keyword, such as "Nil", must be quoted or it would read back
      // as that value instead.
      if (IsBareName(v.bytes, true) && !IsValueKeyword(v.bytes)) {
        out_ += v.bytes;
      } else {
        prefix();
        out_ += QuotedBytes(v.bytes);
      }
      break;
    case vaBinary:
      prefix();
      Binary(v.bytes);
      break;
    case vaSingle:
      prefix();
      // Where no number text is available the raw bits are written, zero-padded to full width: 8
      // digits here, 16 for a date, and 4 plus 16 for an extended value.
      out_ += SingleText(uint32_t(v.bits)).value_or("bits " + Hex(v.bits, 8));
      break;
    case vaDate:
      prefix();
      out_ += DoubleText(v.bits).value_or("bits " + Hex(v.bits, 16));
      break;
    case vaExtended:
      prefix();
      out_ += ExtendedText(v.bits, v.signAndExponent)
                  .value_or("bits " + Hex(v.signAndExponent, 4) + Hex(v.bits, 16));
      break;
    case vaCurrency:
      prefix();
      out_ += CurrencyText(v.integer);
      break;
    default:
      break;  // a set, a list or a collection: not a scalar
  }
  ValueDone();
}

// Up to 32 bytes on the line of the property, longer data 32 bytes a line.
void TTextWriter::Binary(std::string_view bytes) {
  constexpr size_t kLine = 32;
  out_ += '{';
  if (bytes.empty()) {
    out_ += '}';
    return;
  }
  if (bytes.size() <= kLine) {
    out_ += ' ';
    for (char b : bytes) out_ += Hex(uint8_t(b), 2);
    out_ += " }";
    return;
  }
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Breaks before bytes 0, 32, 64 and so on: 40 bytes give one line of 64 digits and one of 16.
    if (i % kLine == 0) {
      out_ += '\n';
      Indent(level_ + 1);
    }
    out_ += Hex(uint8_t(bytes[i]), 2);
  }
  out_ += '\n';
  Indent(level_);
  out_ += '}';
}

void TTextWriter::Indent(int level) {
  out_.append(size_t(2 * level), ' ');
}

std::string WriteText(const TStreamObject& root) {
  std::string text;
  // The writer holds a reference to `text`, so the result is complete once SendTree returns.
  TTextWriter writer(text);
  SendTree(root, writer);
  return text;
}

}  // namespace formtext
