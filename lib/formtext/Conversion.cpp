#include "formtext/Conversion.h"

#include "formtext/StreamDecoder.h"
#include "formtext/StreamEncoder.h"
#include "formtext/TextParser.h"
#include "formtext/TextWriter.h"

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
