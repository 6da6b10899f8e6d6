#pragma once

// The two round trips of the form text converter, checked on any bytes or any text.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "formtext/Conversion.h"
#include "ReadSupport.h"
#include "formtext/StreamDecoder.h"
#include "formtext/StreamEncoder.h"
#include "formtext/TextParser.h"
#include "formtext/TextWriter.h"
#include "base/Exceptions.h"

using namespace classlib;
using namespace formtext;

// The text of a stream, or nothing when the stream does not decode. The stream goes through
// the direct conversion and through a tree, which must give the same text.
inline std::optional<std::string> Decompile(const std::string& bytes, size_t* used = nullptr) {
  const auto data = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::string text;
  try {
    text = DecompileStream(data);
  } catch (const EReadError&) {
    EXPECT_THROW(DecodeStream(data), EReadError) << "a stream decodes into a tree only";
    return std::nullopt;
  }
  const TStreamObject root = DecodeStream(data);
  EXPECT_EQ(WriteText(root), text) << "the tree's text differs from the direct conversion's";
  if (used) *used = EncodeStream(root).size();
  return text;
}

// The bytes of a text through the direct conversion; through a tree they must be the same.
inline std::string Compile(const std::string& text) {
  std::string bytes = CompileText(text);
  EXPECT_EQ(EncodeStream(ParseText(text)), bytes) << "the tree's bytes differ:\n" << text;
  return bytes;
}

// Bytes to text and back: the same bytes up to the root's last end mark, and the text written
// again from them the same. Answers whether the bytes decoded.
inline bool ExpectBytesRoundTrip(const std::string& bytes) {
  size_t used = 0;
  const std::optional<std::string> text = Decompile(bytes, &used);
  if (!text) return false;
  std::string again;
  try {
    again = Compile(*text);
  } catch (const ETextError& e) {
    ADD_FAILURE() << "the written text does not compile: " << e.line << ':' << e.column << ": "
                  << e.what() << "\n"
                  << *text;
    return true;
  }
  EXPECT_EQ(again, bytes.substr(0, used)) << *text;
  EXPECT_EQ(Decompile(again), text);
  return true;
}

// Text to bytes and back: the canonical text compiles to the same bytes and is written again
// as itself. Answers whether the text compiled.
inline bool ExpectTextRoundTrip(const std::string& text) {
  std::string bytes;
  try {
    bytes = CompileText(text);
  } catch (const ETextError&) {
    EXPECT_THROW(ParseText(text), ETextError) << "a text parses into a tree only";
    return false;
  }
  EXPECT_EQ(EncodeStream(ParseText(text)), bytes) << "the tree's bytes differ:\n" << text;
  const std::optional<std::string> canonical = Decompile(bytes);
  if (!canonical) {
    ADD_FAILURE() << "compiled bytes do not decompile:\n" << text;
    return true;
  }
  EXPECT_EQ(Compile(*canonical), bytes) << *canonical;
  return true;
}

// ReadStream, and the stream also goes through the form text converter: one that reads
// decodes, and what decodes comes back the same from its text.
inline std::string ReadInto(TComponent& root, const std::string& bytes,
                            std::string* errorClass = nullptr) {
  const bool decodes = ExpectBytesRoundTrip(bytes);
  std::string error = ReadStream(root, bytes, errorClass);
  if (error.empty()) {
    EXPECT_TRUE(decodes) << "a stream that reads does not decode";
  }
  return error;
}
