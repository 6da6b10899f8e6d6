/*
 * Writes each kind of failure to the one stream the reporter holds, flushing after every message
 * so that none waits in a buffer.
 */
#include "formcheck/Reporter.h"

#include "base/InputFile.h"

namespace classlib {

void TReporter::TextFault(const std::string& path, const formtext::ETextError& e) {
  out_ << path << ':' << e.line << ':' << e.column << ": " << e.what() << '\n' << std::flush;
}

void TReporter::Faults(const std::string& path, std::string_view text,
                       const std::vector<TTextFault>& faults) {
  // A fault holds only an offset, so the text goes along for its line and column.
  out_ << FaultLines(path, text, faults) << std::flush;
}

void TReporter::Failure(const std::string& path, const Exception& e,
                        std::optional<size_t> position) {
  out_ << path << ": " << e.ClassName() << ": " << e.Message();
  // Offset 0 is printed too: the test is for presence, not value.
  if (position) out_ << " (at byte " << *position << ')';
  out_ << '\n' << std::flush;
}

void TReporter::CannotRead(const std::string& path, std::string_view reason) {
  out_ << tool_ << ": cannot read " << path << ": " << reason << '\n' << std::flush;
}

void TReporter::Say(std::string_view message) {
  out_ << tool_ << ": " << message << '\n' << std::flush;
}

std::optional<std::string> TReporter::Read(const std::string& path) {
  TInputFile file = ReadInputFile(path);
  if (!file.bytes) CannotRead(path, file.reason);
  // A member of a local is not moved implicitly, so a plain return would copy the bytes.
  return std::move(file.bytes);
}

}  // namespace classlib
