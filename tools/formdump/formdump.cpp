// formdump FILE: reads FILE as a form description into a new TForm1, as the program does when
// it starts, and prints what was read: each object as "Name: Class", then its stored properties
// one a line. On failure it prints "FILE: ClassName: message (at byte N)" to standard error, N
// the offset where reading stopped, and exits 1; running out of memory is "FILE: EOutOfMemory:
// Out of memory". A file it cannot read gives one line and exit status 2.

#include <charconv>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "embedded/Resources.h"
#include "formcheck/Reporter.h"
#include "forms/Unit1.h"
#include "streaming/Reader.h"

using namespace classlib;

namespace {

class TDumper : public TReadObserver {
 public:
  void ObjectStarted(const TComponent& object) override {
    std::cout << object.Name() << ": " << object.ClassName() << '\n';
  }
  void PropertyRead(std::string_view name, std::string_view value, int level) override {
    std::cout << std::string(size_t(2 + 4 * level), ' ') << name << " = " << value << '\n';
  }
  void FloatPropertyRead(std::string_view name, double value, int level) override {
    char text[32];  // the shortest spelling that reads back as the same number
    PropertyRead(name, std::string_view(text, std::to_chars(text, text + sizeof text, value).ptr),
                 level);
  }
  void ReadingFailed(size_t position) override { failedAt = position; }

  std::optional<size_t> failedAt;
};

classlib::TReporter report("formdump");

// Reads the description into a new TForm1; answers the exit status.
int Dump(const std::string& path, std::string bytes) {
  TResourceList resources;
  resources.Add(RT_RCDATA, "TFORM1", std::move(bytes));
  SetResources(&resources);
  RequireDerivedFormResource = true;
  TDumper dumper;
  const TReadObserverScope observing(dumper);
  try {
    std::unique_ptr<TForm1> form(ConstructComponent<TForm1>(nullptr));
  } catch (const Exception& e) {
    std::cout.flush();
    report.Failure(path, e, dumper.failedAt);
    return 1;
  }
  return 0;
}

constexpr const char* kUsageLine = "usage: formdump FILE (formdump --help tells more)";
constexpr const char* kHelp =
    "usage: formdump FILE\n"
    "Reads FILE (\"-\": standard input) as a form description into a new TForm1, as the program\n"
    "does when it starts, and prints each object (\"Name: Class\") and its stored properties.\n"
    "A description that does not read is reported as ErrorClass: message, with the offset\n"
    "where reading stopped, and status 1; a file that cannot be read is status 2, a usage\n"
    "error too.\n"
    "  --help     this text\n"
    "  --version  the version\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    if (const int status = tools::AnswerStandardOption(argv[1], "formdump", kHelp); status >= 0)
      return status;
  }
  if (argc != 2 || (argv[1][0] == '-' && argv[1][1] != '\0')) return tools::UsageError(kUsageLine);
  // Out of memory is an answer like any other failure of reading: a description may ask for
  // more than the machine has.
  try {
    auto bytes = report.Read(argv[1]);
    if (!bytes) return 2;
    return Dump(argv[1], std::move(*bytes));
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    report.Failure(argv[1], EOutOfMemory(msg::OutOfMemory));
    return 1;
  }
}
