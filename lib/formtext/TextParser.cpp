/*
 * Parses the text form of a component stream by recursive descent and sends it to a sink as events
 * while it reads. The lexer keeps one lexeme of lookahead in next_, and the grammar methods choose
 * their way by it. Names and scalar values are checked against the limits of the stream's fields
 * before their events go out. The first fault throws with its line and column, so a sink may
 * already have received the events of what came before it.
 */
#include "formtext/TextParser.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "base/Text.h"
#include "formtext/NumberText.h"
#include "formtext/StreamTreeEvents.h"
#include "formtext/TextSyntax.h"

namespace formtext {

namespace {

// The top of a one-byte length, which names, identifiers and short strings have in the stream.
constexpr size_t kShortStringLimit = 255;
// The top of a 32-bit count: of bytes for long strings and binary data, of units for wide strings.
constexpr uint64_t kLongLimit = UINT32_MAX;

enum class TToken { End, Word, Number, String, Punctuation };

// The text is a view into the parsed text, with a string's escapes still undecoded. A string's
// offset is that of its opening quote, so its text starts one byte later.
struct TLexeme {
  TToken kind = TToken::End;
  std::string_view text;  // a string's text without its quotes
  size_t offset = 0;
};

bool IsWordStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
// The dot belongs to words, so a dotted name such as Font.Name is one lexeme.
bool IsWordPart(char c) {
  return IsWordStart(c) || (c >= '0' && c <= '9') || c == '.';
}
// Letters and signs are let in so that 0x1F, 1e-5 and -inf are one lexeme each. The lexer does not
// judge the number: 12abc is one lexeme too, and the conversion rejects it.
bool IsNumberPart(char c) {
  return IsWordPart(c) || c == '+' || c == '-';
}
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether `s` is well-formed UTF-8; `bad` receives the offset of the first fault.
bool IsUtf8(std::string_view s, size_t& bad) {
  char32_t point;
  for (size_t i = 0, length; i < s.size(); i += length) {
    if ((length = Utf8SequenceAt(s, i, point)) == 0) {
      bad = i;
      return false;
    }
  }
  return true;
}

// The code point of the well-formed UTF-8 sequence at s[i]; advances i past it.
char32_t NextPoint(std::string_view s, size_t& i) {
  // A malformed sequence has length 0 and would leave i where it is, so File checks the whole text
  // first. Lexemes begin and end at ASCII characters and never cut a sequence.
  char32_t point;
  i += Utf8SequenceAt(s, i, point);
  return point;
}

// Serves one call of File. It keeps references to the sink and the folder and views of the text,
// all of which must outlive it.
class TParser {
 public:
  TParser(std::string_view text, TStreamSink& sink, const std::filesystem::path& folder)
      : text_(text), sink_(sink), folder_(folder) {}

  void File() {
    // This comes before the first lexeme, so an encoding fault anywhere is told ahead of any
    // syntax fault, and before the sink has received an event.
    if (size_t bad; !IsUtf8(text_, bad)) Fail(bad, "the text is not valid UTF-8");
    Advance();
    Object(true);
    if (next_.kind != TToken::End) Fail(next_.offset, "text after the root object");
  }

 private:
  // Counts one level of nesting for as long as it lives.
  class Nesting {
   public:
    // Child records, lists and collections share one count; the root is not counted. Each level is
    // also a level of recursion in the parser, so the limit bounds the call stack as well.
    Nesting(TParser& parser, size_t offset) : depth_(parser.depth_) {
      if (++depth_ > MaxStreamDepth)
        parser.Fail(offset, "nested more than " + std::to_string(MaxStreamDepth) + " deep");
    }
    ~Nesting() { --depth_; }

   private:
    int& depth_;
  };

  // --- lexing ----------------------------------------------------------------------------------

  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      // A comment runs up to its newline, which the next round skips as a blank. A # inside a
      // string never gets here, since strings are read whole.
      if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++pos_;
      } else {
        break;
      }
    }
  }

  // Reads the lexeme after the current one into next_.
  void Advance() {
    SkipBlanks();
    // At the end of the text this stays as it is, so a fault in a text that breaks off points at
    // its end.
    next_ = {TToken::End, {}, pos_};
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_];
    const size_t start = pos_;
    if (IsWordStart(c)) {
      while (pos_ < text_.size() && IsWordPart(text_[pos_])) ++pos_;
      next_ = {TToken::Word, text_.substr(start, pos_ - start), start};
    } else if ((c >= '0' && c <= '9') || c == '-') {
      ++pos_;
      while (pos_ < text_.size() && IsNumberPart(text_[pos_])) ++pos_;
      next_ = {TToken::Number, text_.substr(start, pos_ - start), start};
    } else if (c == '"') {
      ++pos_;
      while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n') {
        // A backslash takes the next character with it, so \" does not close the string. A newline
        // is never taken: an unclosed string stops at the end of its line and is reported at its
        // opening quote, instead of swallowing the lines below.
        if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] != '\n') ++pos_;
        ++pos_;
      }
      if (pos_ >= text_.size() || text_[pos_] != '"')
        Fail(start, "a string without its closing quote");
      ++pos_;
      // For "ab" at offset 10, pos_ is now 14, and the text is the 2 bytes from offset 11.
      next_ = {TToken::String, text_.substr(start + 1, pos_ - start - 2), start};
    } else if (std::string_view("{}[]()=,").find(c) != std::string_view::npos) {
      ++pos_;
      next_ = {TToken::Punctuation, text_.substr(start, 1), start};
    } else {
      Fail(start, "unexpected character");
    }
  }

  TLexeme Take() {
    const TLexeme taken = next_;
    Advance();
    return taken;
  }
  bool IsPunctuation(char c) const {
    return next_.kind == TToken::Punctuation && next_.text[0] == c;
  }
  // Only a bare word matches: a quoted "inline" is a String lexeme and stays a name.
  bool IsWord(std::string_view word) const {
    return next_.kind == TToken::Word && SameText(next_.text, word);
  }
  void Expect(char c, const char* what) {
    if (!IsPunctuation(c)) Fail(next_.offset, std::string("expected ") + what);
    Advance();
  }

  // Hexadecimal digits read straight from the text after the current lexeme, blanks between
  // them allowed when `spaced`; the next lexeme follows them. `start` receives their offset.
  std::string Hexadecimal(bool spaced, size_t& start) {
    // Call this while next_ is still the lexeme before the digits, because pos_ then stands right
    // after it. The digits cannot come through Advance, which would split a run such as 0A FF into
    // numbers and words.
    SkipBlanks();
    start = pos_;
    std::string digits;
    for (;;) {
      if (spaced) SkipBlanks();
      if (pos_ >= text_.size() || HexDigit(text_[pos_]) < 0) break;
      digits += text_[pos_++];
    }
    Advance();
    return digits;
  }

  // --- structure --------------------------------------------------------------------------------

  void Object(bool isRoot) {
    TRecordHeader head;
    if (IsPunctuation('[')) Flags(head);
    const size_t classAt = next_.offset;
    const std::string className = Name("a class name");
    if (!head.flags) {
      // Without a prefix, the length of the class name is the record's first byte. From 240 on it
      // would read as a flags prefix, and 0 would read as the mark that ends the parent's
      // children. The root has no parent, so its class name may be empty.
      if (className.size() >= size_t(FilerFlagsPrefix))
        Fail(classAt, "a class name of 240 bytes or more needs a flags prefix: write [] before it");
      if (!isRoot && className.empty())
        Fail(classAt, "an empty class name needs a flags prefix: write [] before it");
    }
    const std::string name = Name("an object name");
    Expect('{', "'{' after the object's name");
    head.className = className;
    head.name = name;
    sink_.At(classAt);
    sink_.BeginObject(head);
    bool children = false;
    // The first child ends the properties, and from then on a property is a fault: the stream
    // holds all properties of a record before its children.
    const auto child = [&] {
      if (!children) sink_.EndProperties();
      children = true;
      Nesting nesting(*this, next_.offset);
      Object(false);
    };
    while (!IsPunctuation('}')) {
      if (next_.kind == TToken::End) Fail(next_.offset, "expected '}' at the end of the object");
      if (IsPunctuation('[')) {
        child();
        continue;
      }
      const size_t at = next_.offset;
      const std::string entry = Name("a property or a child object");
      if (IsPunctuation('=')) {
        if (children) Fail(at, "a property after the children: properties come first");
        Advance();
        Property(entry, at);
      } else {
        // Telling a property from a child takes two lexemes. For TButton Button1 { the name read
        // is TButton and next_ is Button1; going back to the saved offset makes TButton the next
        // lexeme again, so that Object reads the record whole. This holds for a quoted class name
        // too, whose offset is that of its quote.
        pos_ = at;  // the name was a child's class name: read the child from its start
        Advance();
        child();
      }
    }
    Advance();
    // Without a child the end of the properties is still due, so the sink gets it exactly once a
    // record.
    if (!children) sink_.EndProperties();
    sink_.EndObject();
  }

  void Flags(TRecordHeader& object) {
    Advance();
    uint8_t flags = 0;
    while (!IsPunctuation(']')) {
      const size_t at = next_.offset;
      uint8_t bit;
      if (IsWord("inherited")) {
        bit = 1u << ffInherited;
        Advance();
      } else if (IsWord("inline")) {
        bit = 1u << ffInline;
        Advance();
      } else if (IsWord("bit3")) {
        bit = 8;
        Advance();
      } else if (IsWord("position")) {
        bit = ChildPositionFlag;
        Advance();
        // The value is read together with the bit, so a position is there exactly when its flag
        // is.
        object.position = SmallInteger("a child position");
      } else {
        Fail(at, "expected inherited, position, inline or bit3");
      }
      if (flags & bit) Fail(at, "a flag given twice");
      flags |= bit;
      // A comma may also stand before the closing bracket: [inline,] reads as [inline]. Sets and
      // lists allow the same.
      if (!IsPunctuation(',')) break;
      Advance();
    }
    Expect(']', "']' after the flags");
    // Empty brackets store 0, which still counts as a prefix and so lifts the limits on the class
    // name in Object.
    object.flags = flags;
  }

  void Property(std::string_view name, size_t at) {
    // An empty name would be stored as a single zero byte, which ends the property list.
    if (name.empty()) Fail(at, "a property name cannot be empty");
    sink_.At(at);
    sink_.Property(name);
    Value();
  }

  // A class, object, property or set member name: bare or quoted.
  std::string Name(const char* what) {
    if (next_.kind == TToken::Word) {
      if (next_.text.size() > kShortStringLimit)
        Fail(next_.offset, std::string("a name of ") + std::to_string(next_.text.size()) +
                               " bytes: names hold at most 255");
      return std::string(Take().text);
    }
    // Quotes allow names that a bare word cannot spell, the empty one included. Callers refuse an
    // empty name where the stream would take it for an end mark.
    if (next_.kind == TToken::String) return ShortString(Take());
    Fail(next_.offset, std::string("expected ") + what);
  }

  // --- values -----------------------------------------------------------------------------------

  // Reads a value and sends it.
  void Value() {
    TStreamValue v;
    const TLexeme lexeme = next_;
    sink_.At(lexeme.offset);
    if (lexeme.kind == TToken::Number) {
      Advance();
      v.integer = IntegerValue(lexeme);
      // A bare integer gets its tag from its value; a text that must keep another tag writes it
      // out, as in int32 5.
      v.tag = SmallestIntegerTag(v.integer);
    } else if (lexeme.kind == TToken::String) {
      Advance();
      v.tag = vaString;
      v.bytes = ShortString(lexeme);
    } else if (IsPunctuation('[')) {
      Set();
      return;
    } else if (IsPunctuation('(')) {
      List();
      return;
    } else if (lexeme.kind == TToken::Word && KeywordTag(lexeme.text) == vaCollection) {
      Advance();
      Collection(lexeme.offset);
      return;
    } else if (lexeme.kind == TToken::Word) {
      Advance();
      Keyword(lexeme, v);
    } else {
      Fail(lexeme.offset, "expected a value");
    }
    sink_.Scalar(v);
  }

  // A value that starts with a word: a tag's keyword and what that tag stores, or an identifier.
  void Keyword(const TLexeme& word, TStreamValue& v) {
    const std::string_view w = word.text;
    const std::optional<TValueType> tag = KeywordTag(w);
    // A word that is no keyword is an identifier. One spelled like a keyword has to be written in
    // the vaIdent form below, with its text in quotes.
    if (!tag) {
      // Without this test, inf would pass as an identifier.
      if (SameText(w, "inf"))
        Fail(word.offset, "a floating-point value needs its kind: single, date or extended");
      v.tag = vaIdent;
      if (w.size() > kShortStringLimit) Fail(word.offset, "an identifier holds at most 255 bytes");
      v.bytes = w;
      return;
    }
    v.tag = *tag;
    switch (v.tag) {
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        v.integer = SizedInteger(v.tag);
        break;
      case vaIdent:
        v.bytes = ShortString(StringLexeme());
        break;
      case vaLString:
        v.bytes = Bytes(StringLexeme());
        if (v.bytes.size() > kLongLimit) Fail(word.offset, "a long string holds at most 4 GiB");
        break;
      case vaWString:
      case vaUString:
        v.units = Units(StringLexeme());
        if (v.units.size() > kLongLimit)
          Fail(word.offset, "a wide string holds at most 4 Gi units");
        break;
      case vaBinary:
        Binary(v);
        break;
      case vaSingle:
      case vaDate:
      case vaExtended:
        Float(v);
        break;
      case vaCurrency: {
        const TLexeme number = next_;
        const auto value =
            number.kind == TToken::Number ? ParseCurrency(number.text) : std::nullopt;
        if (!value) Fail(number.offset, "expected a currency amount with at most four decimals");
        Advance();
        // The amount is held in ten-thousandths: 12.5 becomes 125000.
        v.integer = *value;
        break;
      }
      default:  // vaNull, vaFalse, vaTrue, vaNil: the keyword is the whole value
        break;
    }
  }

  void Set() {
    Advance();
    sink_.BeginSet();
    while (!IsPunctuation(']')) {
      const size_t at = next_.offset;
      const std::string name = Name("a set member");
      // The stream ends a set with an empty name, so a member without one would cut the set short.
      if (name.empty()) Fail(at, "a set member cannot be empty");
      sink_.At(at);
      sink_.SetMember(name);
      if (!IsPunctuation(',')) break;
      Advance();
    }
    Expect(']', "']' at the end of the set");
    sink_.EndSet();
  }

  void List() {
    Nesting nesting(*this, next_.offset);
    Advance();
    sink_.BeginList();
    while (!IsPunctuation(')')) {
      const size_t at = next_.offset;
      if (next_.kind == TToken::Word && SameText(next_.text, "null"))
        Fail(at, "null cannot stand in a list: it would end it");
      Value();
      if (!IsPunctuation(',')) break;
      Advance();
    }
    Expect(')', "')' at the end of the list");
    sink_.EndList();
  }

  void Collection(size_t at) {
    Nesting nesting(*this, at);
    Expect('{', "'{' after collection");
    sink_.BeginCollection();
    // Items have no separator: the first lexeme that is not item ends the loop and must be the
    // closing brace.
    while (IsWord("item")) {
      const size_t itemAt = next_.offset;
      Advance();
      std::optional<TStoredInteger> order;
      if (!IsPunctuation('{')) order = SmallInteger("an order value");
      Expect('{', "'{' to start the item");
      sink_.At(itemAt);
      sink_.BeginItem(order);
      while (!IsPunctuation('}')) {
        const size_t nameAt = next_.offset;
        const std::string name = Name("a property");
        // Items hold no child records, so a name here is a property's, and the step back that
        // Object needs does not arise.
        Expect('=', "'=' after the property's name");
        Property(name, nameAt);
      }
      Advance();
      sink_.EndItem();
    }
    Expect('}', "'item' or '}' in the collection");
    sink_.EndCollection();
  }

  void Binary(TStreamValue& v) {
    if (IsWord("file")) {
      Advance();
      const TLexeme name = StringLexeme();
      v.bytes = NamedFile(name);
      return;
    }
    // The brace is only looked at, not taken, because Hexadecimal must start right behind it.
    if (!IsPunctuation('{')) Fail(next_.offset, "expected '{' or file after binary");
    size_t start;
    const std::string digits = Hexadecimal(true, start);
    if (digits.size() % 2) Fail(start, "binary data needs two hexadecimal digits a byte");
    v.bytes.reserve(digits.size() / 2);
    // The high digit comes first: 4F gives the byte 0x4F. The count is even by now, so i + 1 stays
    // within the digits.
    for (size_t i = 0; i < digits.size(); i += 2)
      v.bytes += char(HexDigit(digits[i]) << 4 | HexDigit(digits[i + 1]));
    if (v.bytes.size() > kLongLimit) Fail(start, "binary data holds at most 4 GiB");
    Expect('}', "'}' at the end of the binary data");
  }

  void Float(TStreamValue& v) {
    // Four bits a digit: 32 bits for a single, 64 for a date and 80 for an extended value.
    const size_t digits = v.tag == vaSingle ? 8 : v.tag == vaDate ? 16 : 20;
    if (IsWord("bits")) {
      size_t start;
      const std::string hex = Hexadecimal(false, start);
      // Blanks end the digits here, so single bits 3F80 0000 has only four and fails.
      if (hex.size() != digits)
        Fail(start, "expected " + std::to_string(digits) + " hexadecimal digits");
      uint64_t high = 0, low = 0;
      for (size_t i = 0; i < hex.size(); ++i) {
        // An extended value starts with four digits of sign and exponent, and sixteen of
        // significand follow. 3FFF8000000000000000 splits into 0x3FFF and 0x8000000000000000,
        // which is 1. The shorter kinds leave the high part at 0.
        uint64_t& part = digits == 20 && i < 4 ? high : low;
        part = part << 4 | uint64_t(HexDigit(hex[i]));
      }
      v.bits = low;
      v.signAndExponent = uint16_t(high);
      return;
    }
    const TLexeme number = next_;
    // The minus sign makes -inf a Number, while a plain inf comes as a Word.
    if (number.kind != TToken::Number && !IsWord("inf"))
      Fail(number.offset, "expected a number, inf, -inf or bits");
    Advance();
    if (v.tag == vaSingle) {
      const auto bits = ParseSingle(number.text);
      if (!bits) Fail(number.offset, "not a single-precision number");
      v.bits = *bits;
    } else if (v.tag == vaDate) {
      const auto bits = ParseDouble(number.text);
      if (!bits) Fail(number.offset, "not a double-precision number");
      v.bits = *bits;
    } else {
      // A decimal reaches double precision at most; an extended value beyond that is written with
      // bits.
      const auto bits = ParseExtended(number.text);
      if (!bits) Fail(number.offset, "not a double-precision number");
      v.bits = bits->significand;
      v.signAndExponent = bits->signAndExponent;
    }
  }

  // --- numbers ----------------------------------------------------------------------------------

  // An integer written in decimal, or in hexadecimal after "0x" (a minus sign before it). Given
  // the width of a tag, a hexadecimal literal up to that width's top value stands for that
  // width's bit pattern: int32 0x80000005 is -2147483643, as a colour stores it.
  int64_t IntegerValue(const TLexeme& number, int width = 0) {
    std::string_view digits = number.text;
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
      digits.remove_prefix(2);
      uint64_t magnitude = 0;
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, 16);
      if (digits.empty() || end != digits.data() + digits.size() || digits.starts_with('-') ||
          digits.starts_with('+'))
        Fail(number.offset, "not a hexadecimal integer");
      // Width 8 gives a top of 0xFF, and no width gives INT64_MAX. A negative literal may go one
      // further, to the magnitude of INT64_MIN; whether it fits its tag is left to SizedInteger.
      const uint64_t top = width ? ~uint64_t(0) >> (64 - width) : uint64_t(INT64_MAX);
      if (error == std::errc::result_out_of_range ||
          magnitude > (negative ? uint64_t(INT64_MAX) + 1 : top))
        Fail(number.offset, width ? "the integer does not fit int" + std::to_string(width)
                                  : std::string("an integer beyond 64 bits"));
      // The subtraction is unsigned, so a magnitude of 0x8000000000000000 becomes INT64_MIN
      // without signed overflow.
      if (negative) return int64_t(0 - magnitude);
      // The bit pattern of the width, sign-extended to 64 bits.
      const int unused = width ? 64 - width : 0;
      // For int8 0xFF the shift up by 56 puts the top bit of the byte at the sign, and the shift
      // down gives -1; 0x7F stays 127.
      return int64_t(magnitude << unused) >> unused;
    }
    int64_t value;
    // The minus sign stays in, so INT64_MIN reads directly. Reading 1.5 stops at the dot, short of
    // the end, and fails below.
    const auto [end, error] =
        std::from_chars(number.text.data(), number.text.data() + number.text.size(), value);
    if (error == std::errc::result_out_of_range) Fail(number.offset, "an integer beyond 64 bits");
    if (error != std::errc() || end != number.text.data() + number.text.size())
      Fail(number.offset, "not an integer (floating-point values need single, date or extended)");
    return value;
  }

  int64_t SizedInteger(TValueType tag) {
    const TLexeme number = next_;
    if (number.kind != TToken::Number) Fail(number.offset, "expected an integer");
    Advance();
    const int width = tag == vaInt8 ? 8 : tag == vaInt16 ? 16 : tag == vaInt32 ? 32 : 64;
    const int64_t value = IntegerValue(number, width);
    // IntegerValue does not hold decimals or negative literals to the width. So int8 200 fails
    // here, while int8 0xC8 is a bit pattern and has come back as -56.
    if (!FitsIntegerTag(value, tag))
      Fail(number.offset, "the integer does not fit " + std::string(TagKeyword(tag)));
    return value;
  }

  // An 8-, 16- or 32-bit integer with its tag: a child position, an order value.
  TStoredInteger SmallInteger(const char* what) {
    TStoredInteger i;
    const size_t at = next_.offset;
    // A written tag is kept even where a smaller one would do; a word that names no tag of up to
    // 32 bits falls through to the fault below.
    if (const auto tag = next_.kind == TToken::Word ? KeywordTag(next_.text) : std::nullopt;
        tag && IsInteger32Tag(*tag)) {
      i.tag = *tag;
      Advance();
      i.value = SizedInteger(i.tag);
      return i;
    }
    if (next_.kind != TToken::Number) Fail(at, std::string("expected ") + what);
    i.value = IntegerValue(Take());
    i.tag = SmallestIntegerTag(i.value);
    if (i.tag == vaInt64) Fail(at, std::string(what) + " is a 32-bit integer");
    return i;
  }

  // --- strings ----------------------------------------------------------------------------------

  TLexeme StringLexeme() {
    if (next_.kind != TToken::String) Fail(next_.offset, "expected a string in quotes");
    return Take();
  }

  std::string ShortString(const TLexeme& lexeme) {
    std::string bytes = Bytes(lexeme);
    // The limit is on decoded bytes: \x41 counts as one, a letter such as é as two.
    if (bytes.size() > kShortStringLimit)
      Fail(lexeme.offset, "a string of " + std::to_string(bytes.size()) +
                              " bytes: a short string holds at most 255 (write long \"...\")");
    return bytes;
  }

  // The bytes of a quoted string: its UTF-8 text, \xHH for any byte.
  std::string Bytes(const TLexeme& lexeme) {
    std::string out;
    const std::string_view s = lexeme.text;
    for (size_t i = 0; i < s.size();) {
      // The place in the whole text, one past the opening quote, so that a fault points at the
      // character itself.
      const size_t at = lexeme.offset + 1 + i;
      if (s[i] != '\\') {
        RawCharacter(s, i, at);
        const size_t start = i;
        NextPoint(s, i);
        out.append(s.substr(start, i - start));
        continue;
      }
      // This is handled here and not in Escape because it yields a raw byte, not a character: \xE9
      // is the single byte E9, which need not be valid UTF-8.
      if (i + 1 < s.size() && s[i + 1] == 'x') {
        const int high = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
        const int low = i + 3 < s.size() ? HexDigit(s[i + 3]) : -1;
        if (high < 0 || low < 0) Fail(at, "\\x needs two hexadecimal digits");
        out += char(high << 4 | low);
        i += 4;
        continue;
      }
      out += char(Escape(s, i, at, false));
    }
    return out;
  }

  // The UTF-16 units of a quoted string: its text, \u{H} for any unit or character.
  std::u16string Units(const TLexeme& lexeme) {
    std::u16string out;
    const std::string_view s = lexeme.text;
    const auto add = [&](char32_t point) {
      if (point >= 0x10000) {
        out += char16_t(0xD800 + ((point - 0x10000) >> 10));
        out += char16_t(0xDC00 + ((point - 0x10000) & 0x3FF));
      } else {
        out += char16_t(point);
      }
    };
    for (size_t i = 0; i < s.size();) {
      const size_t at = lexeme.offset + 1 + i;
      if (s[i] != '\\') {
        RawCharacter(s, i, at);
        add(NextPoint(s, i));
      } else {
        add(Escape(s, i, at, true));
      }
    }
    return out;
  }

  void RawCharacter(std::string_view s, size_t i, size_t at) {
    const auto c = uint8_t(s[i]);
    // A raw tab fails as well and is written \t. Bytes from 0x80 on pass, being parts of longer
    // sequences.
    if (c < 0x20 || c == 0x7F) Fail(at, "a control character in a string: write it as an escape");
  }

  // The escape at s[i] (a backslash); advances i past it. \u{H} only where `unicode`.
  char32_t Escape(std::string_view s, size_t& i, size_t at, bool unicode) {
    const char c = i + 1 < s.size() ? s[i + 1] : '\0';
    i += 2;
    switch (c) {
      case '"':
        return '"';
      case '\\':
        return '\\';
      case 'n':
        return '\n';
      case 't':
        return '\t';
      case 'r':
        return '\r';
      case 'u': {
        if (!unicode) Fail(at, "\\u{...} is for wide and unicode strings: write \\xHH bytes here");
        if (i >= s.size() || s[i] != '{') Fail(at, "\\u needs {hexadecimal digits}");
        char32_t point = 0;
        size_t digits = 0;
        // Eight digits just fill 32 bits. From the ninth on the value is forced past the last
        // character, so a long run fails the range check instead of wrapping round to a small
        // number.
        for (++i; i < s.size() && HexDigit(s[i]) >= 0; ++i, ++digits)
          point = digits < 8 ? point << 4 | char32_t(HexDigit(s[i])) : 0x110000;
        if (i >= s.size() || s[i] != '}' || digits == 0) Fail(at, "\\u needs {hexadecimal digits}");
        ++i;
        if (point > 0x10FFFF) Fail(at, "beyond the last Unicode character");
        return point;
      }
      case 'x':
        Fail(at, "\\xHH is for byte strings: write \\u{...} here");
      default:
        Fail(at, "an unknown escape");
    }
  }

  // The bytes of the file that `name` names, from the text's folder unless the name is absolute.
  std::string NamedFile(const TLexeme& name) {
    const std::string file = Bytes(name);
    if (file.empty()) Fail(name.offset, "binary file needs the name of a file");
    if (folder_.empty())
      Fail(name.offset, "this text has no folder: binary file \"" + file + "\" cannot be found");
    // The / operator drops the folder when the file name is absolute.
    const std::filesystem::path path = folder_ / file;
    // The file is closed on every way out, including a Fail inside the loop; a null pointer is not
    // passed to fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "rb"),
                                                                 std::fclose);
    std::string bytes;
    int failure = stream ? 0 : errno;
    if (stream) {
      char buffer[1 << 16];
      while (size_t got = std::fread(buffer, 1, sizeof buffer, stream.get())) {
        // Checked before each block is added, so reading an oversized file stops at the limit.
        if (bytes.size() + got > kLongLimit)
          Fail(name.offset, "binary file \"" + file + "\": binary data holds at most 4 GiB");
        bytes.append(buffer, got);
      }
      // fread returns 0 at the end of the file and on an error alike; only ferror tells them
      // apart. EIO stands in when errno says nothing, so that the failure is not lost.
      if (std::ferror(stream.get())) failure = errno ? errno : EIO;
    }
    if (failure)
      Fail(name.offset, "cannot read binary file \"" + file + "\": " + std::strerror(failure));
    return bytes;
  }

  // Being noreturn, it lets Name and Escape end without a return, and Flags leave its bit unset in
  // the last branch.
  [[noreturn]] void Fail(size_t offset, const std::string& message) const {
    const TTextPlace place = PlaceInText(text_, offset);
    throw ETextError(place.line, place.column, std::min(offset, text_.size()), message);
  }

  std::string_view text_;
  TStreamSink& sink_;
  const std::filesystem::path& folder_;
  // Stands just past next_ whenever Advance has returned.
  size_t pos_ = 0;
  TLexeme next_;
  int depth_ = 0;
};

}  // namespace

TTextPlace PlaceInText(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  const size_t lineEnd = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
  const size_t from = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
  const size_t line = size_t(std::count(text.begin(), text.begin() + long(from), '\n')) + 1;
  size_t column = 1;
  // UTF-8 continuation bytes are passed over, so columns count characters, not bytes.
  for (size_t i = from; i < offset; ++i)
    if ((uint8_t(text[i]) & 0xC0) != 0x80) ++column;
  return {line, column};
}

void ParseText(std::string_view text, TStreamSink& sink, const std::filesystem::path& folder) {
  TParser(text, sink, folder).File();
}

std::filesystem::path TextFolder(const std::string& path) {
  if (path == "-") return ".";
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent path. It becomes ".", because NamedFile refuses to work
  // with an empty folder.
  return parent.empty() ? std::filesystem::path(".") : parent;
}

TStreamObject ParseText(std::string_view text, const std::filesystem::path& folder) {
  TStreamTreeBuilder tree;
  ParseText(text, tree, folder);
  // Root gives a reference to the builder's own member, so without the move the whole tree would
  // be copied.
  return std::move(tree.Root());
}

}  // namespace formtext
