#include "Conversion.h"

#include "StreamDecoder.h"
#include "StreamEncoder.h"
#include "TextParser.h"
#include "TextWriter.h"

namespace formtext {

std::string CompileText(std::string_view text) {
  std::string bytes;
  TStreamEncoder encoder(bytes);
  ParseText(text, encoder);
  return bytes;
}

std::string DecompileStream(std::span<const uint8_t> data, size_t* position) {
  std::string text;
  TTextWriter writer(text);
  DecodeStream(data, writer, position);
  return text;
}

}  // namespace formtext
