// Reads arbitrary bytes as a component stream into a root with fields, handlers and properties
// of every kind. Any input must end in a value or one of the library's exceptions.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "../tests/unit/Probes.h"
#include "base/Exceptions.h"
#include "streaming/Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TProbeForm root(nullptr);
  std::vector<TComponent*> read;
  try {
    TReader(std::span(data, size)).ReadRootComponent(root, read);
    for (TComponent* c : read) c->Loaded();
  } catch (const Exception&) {
  }
  ProbeLog().clear();
  return 0;
}
