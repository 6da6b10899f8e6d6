// Reads arbitrary bytes as a component stream into a root with fields, handlers and properties
// of every kind. Any input must end in a value or one of the library's exceptions.

#include <cstddef>
#include <cstdint>

#include "Probes.h"
#include "base/Exceptions.h"
#include "streaming/Reader.h"

using namespace classlib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TProbeForm root(nullptr);
  try {
    ReadComponents(root, std::span(data, size));
  } catch (const Exception&) {
  }
  ProbeLog().clear();
  return 0;
}
