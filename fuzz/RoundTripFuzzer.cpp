// Any bytes as a component stream through the form text converter: when they decode, the text
// written from them compiles to the same bytes up to the root's last end mark, and that text is
// written again the same. Anything else ends in the reader's exception.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formtext/Conversion.h"
#include "formtext/StreamDecoder.h"
#include "formtext/StreamEncoder.h"
#include "formtext/TextParser.h"
#include "formtext/TextWriter.h"
#include "base/Exceptions.h"

using namespace classlib;
using namespace formtext;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string direct;
  TStreamObject root;
  try {
    direct = DecompileStream(std::span(data, size));
  } catch (const EReadError&) {
    try {
      DecodeStream(std::span(data, size));
    } catch (const EReadError&) {
      return 0;
    }
    std::abort();  // the tree took what the direct conversion refuses
  }
  root = DecodeStream(std::span(data, size));
  const std::string bytes = EncodeStream(root);
  if (bytes.size() > size ||
      bytes.compare(0, bytes.size(), reinterpret_cast<const char*>(data), bytes.size()) != 0)
    std::abort();  // the decoded tree does not encode to the bytes it came from
  const std::string text = WriteText(root);
  if (text != direct) std::abort();  // the tree's text differs from the direct conversion's
  try {
    if (CompileText(text) != bytes) std::abort();
  } catch (const ETextError&) {
    std::abort();  // the written text does not compile
  }
  return 0;
}
