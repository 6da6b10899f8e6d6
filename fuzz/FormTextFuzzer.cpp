// Any bytes as the text of a description: compiling answers bytes or a located error, nothing
// else; bytes it answers decompile, and their text compiles to the same bytes again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formtext/Conversion.h"
#include "formtext/StreamDecoder.h"
#include "formtext/StreamEncoder.h"
#include "formtext/TextParser.h"
#include "formtext/TextWriter.h"
#include "base/Exceptions.h"

using namespace classlib;
using namespace formtext;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes;
  try {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bytes = CompileText(text);
    const TStreamObject root = ParseText(text);  // the same text through a tree: the same bytes
    if (EncodeStream(root) != bytes) std::abort();
    const auto stored = reinterpret_cast<const uint8_t*>(bytes.data());
    if (CompileText(DecompileStream(std::span(stored, bytes.size()))) != bytes) std::abort();
    if (CompileText(WriteText(root)) != bytes) std::abort();
  } catch (const ETextError& e) {
    if (e.line == 0 || e.column == 0) std::abort();
    if (!bytes.empty()) std::abort();  // the direct conversion took what the tree refuses
  } catch (const EReadError&) {
    std::abort();  // compiled bytes that do not decode
  }
  return 0;
}
