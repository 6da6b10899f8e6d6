// Any text that compiles, checked and read with a probe program's classes: the check faults it
// exactly when reading fails, and its first fault is where reading stopped (the same message,
// at or before the byte reading stopped at), so that the check and reading cannot disagree.
// Only components named as one before them in their owner are the check's own faults, which
// reading does not stop at.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Probes.h"
#include "base/Exceptions.h"
#include "formcheck/DescriptionCheck.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"
#include "streaming/Reader.h"

using namespace classlib;

namespace {

// The first fault of a checking reader.
struct TFirstFault final : TReadFaults {
  void Fault(const TReadFault& f) override {
    if (!message) {
      message = f.error.Message();
      position = f.position;
    }
  }
  std::optional<std::string> message;
  size_t position = 0;
};

// Where a reading without faults of its own stopped.
struct TStop final : TReadObserver {
  void ObjectStarted(const TComponent&) override {}
  void PropertyRead(std::string_view, std::string_view, int) override {}
  void FloatPropertyRead(std::string_view, double, int) override {}
  void ReadingFailed(size_t at) override { position = at; }
  size_t position = SIZE_MAX;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string bytes;
  try {
    bytes = formtext::CompileText(text);
  } catch (const formtext::ETextError&) {
    return 0;  // what does not compile is never read
  }
  // The probe root, with fields, handlers and a property of every kind; else the library's form.
  const TClassInfo& rootClass =
      text.find("TProbeRoot") != std::string_view::npos ? TProbeRoot::classInfo : TForm::classInfo;
  const auto stream = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());

  std::optional<std::string> failure;
  TStop stop;
  {
    TReadObserverScope observing(stop);
    std::unique_ptr<TComponent> root(rootClass.create(nullptr));
    try {
      ReadComponents(*root, stream);
    } catch (const Exception& e) {
      failure = e.Message();
    }
  }
  TFirstFault first;
  {
    std::unique_ptr<TComponent> root(rootClass.create(nullptr));
    const TStreamToRead checked{stream, &first};
    ReadComponents(*root, std::span(&checked, 1));
  }
  const auto faults = CheckDescription(text, rootClass, THandlerCheck::Bound);
  const bool faulted = !std::ranges::all_of(faults, IsNamesakeFault);

  if (faulted != failure.has_value()) std::abort();
  if (first.message != failure) std::abort();
  if (failure && first.position > stop.position && stop.position != SIZE_MAX) std::abort();
  return 0;
}
