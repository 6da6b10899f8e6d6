#pragma once

// The two round trips of the form text converter, checked on any bytes or any text.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ReadSupport.h"
#include "StreamDecoder.h"
#include "StreamEncoder.h"
#include "TextParser.h"
#include "TextWriter.h"
#include "base/Exceptions.h"

using namespace classlib;
using namespace formtext;

// The text of a stream, or nothing when the stream does not decode.
inline std::optional<std::string> Decompile(const std::string& bytes, size_t* used = nullptr) {
  try {
    const TStreamObject root =
        DecodeStream(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const std::string text = WriteText(root);
    if (used) *used = EncodeStream(root).size();
    return text;
  } catch (const EReadError&) {
    return std::nullopt;
  }
}

// Bytes to text and back: the same bytes up to the root's last end mark, and the text written
// again from them the same. Answers whether the bytes decoded.
inline bool ExpectBytesRoundTrip(const std::string& bytes) {
  size_t used = 0;
  const std::optional<std::string> text = Decompile(bytes, &used);
  if (!text) return false;
  std::string again;
  try {
    again = EncodeStream(ParseText(*text));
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
    bytes = EncodeStream(ParseText(text));
  } catch (const ETextError&) {
    return false;
  }
  const std::optional<std::string> canonical = Decompile(bytes);
  if (!canonical) {
    ADD_FAILURE() << "compiled bytes do not decompile:\n" << text;
    return true;
  }
  EXPECT_EQ(EncodeStream(ParseText(*canonical)), bytes) << *canonical;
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
