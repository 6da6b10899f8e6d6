// formview [--watch] IN.txt: shows the window that a form description in the text form describes,
// built by the class library's own classes as a program would build it, the way a designer checks a
// window. The description is read into a form of its own that declares no handlers: each event
// bound to a handler by name is listed on standard output and left unbound, and the window
// shows. Every fault in the text, each at its line and column, or a description that does not
// read is reported on standard error with exit status 1; closing the window ends with status 0.
// With --watch the window follows the file: each save builds it again in its place.

#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "Preview.h"
#include "application/Application.h"
#include "application/Startup.h"
#include "base/Messages.h"
#include "controls/CustomForm.h"
#include "embedded/Resources.h"
#include "formcheck/DescriptionCheck.h"
#include "formcheck/Reporter.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"
#include "live/TextWatch.h"

using namespace classlib;
using namespace formtext;

namespace {

constexpr const char* kUsageLine =
    "usage: formview [--watch] [toolkit options] IN.txt (formview --help tells more)";
constexpr const char* kHelp =
    "usage: formview [--watch] [toolkit options] IN.txt\n"
    "Shows the window that the form description IN.txt (\"-\": standard input), written as text,\n"
    "describes, built by the class library's own classes. Handlers the description binds are\n"
    "listed and left unbound. Every fault in the text, or a description that does not read, is\n"
    "reported before any window, with status 1; a file that cannot be read is status 2, a\n"
    "usage error too. Closing the window ends with status 0. The toolkit's own options\n"
    "(--display=DISPLAY, --sync, ...) come before IN.txt.\n"
    "  --watch    keep the window open and build it again whenever IN.txt is saved; a save\n"
    "             with faults keeps the last good window and shows its first fault in it\n"
    "  --help     this text\n"
    "  --version  the version\n";

TReporter report("formview");

// Follows the file of a shown preview: each save builds the window afresh in its place. A save
// with faults keeps the last good window, with its first fault in it.
class TPreviewWatch {
 public:
  TPreviewWatch(const std::string& path, std::string description, TPreview& preview)
      : lastGood_(std::move(description)), preview_(preview), watch_(path, report, [this] {
          try {
            Build();
          } catch (const Exception& e) {
            report.Failure(watch_.Path(), e);
          }
        }) {}

 private:
  void Build() {
    const std::string& path = watch_.Path();
    const auto read = report.Read(path);
    if (!read) return;
    const std::string& text = *read;
    if (const auto faults =
            CheckDescription(text, TPreviewForm::classInfo, THandlerCheck::Unchecked, kFaultLimit,
                             formtext::TextFolder(path));
        !faults.empty()) {
      report.Faults(path, text, faults);
      return Faulty(FaultLines(watch_.Name(), text, faults));
    }
    const std::string description = CompileText(text, formtext::TextFolder(path));
    try {
      preview_.Show(description);
    } catch (const Exception& e) {
      // A description that checks but does not read: the last good one again, and the fault.
      report.Failure(path, e);
      return Faulty(std::string(watch_.Name())
                        .append(": ")
                        .append(e.ClassName())
                        .append(": ")
                        .append(e.Message()));
    }
    lastGood_ = description;
    std::cout << "shown again: " << path << std::endl;
  }

  // The last good window afresh, with the first fault, under the file's own name, in it.
  void Faulty(const std::string& shown) {
    preview_.Show(lastGood_);
    preview_.ShowFaults(shown);
  }

  std::string lastGood_;
  TPreview& preview_;
  TTextWatch watch_;
};

}  // namespace

int main(int argc, char** argv) {
  // The library starts here, not before main: the options that need no display are answered,
  // and the text is read and checked, before the toolkit opens one.
  OpenClosedStandardDescriptors();
  if (argc == 2) {
    if (const int status = tools::AnswerStandardOption(argv[1], "formview", kHelp); status >= 0)
      return status;
  }
  // --watch is formview's own; the toolkit takes the other options.
  bool watch = false;
  for (int i = 1; i < argc - 1; ++i) {
    if (std::string_view(argv[i]) != "--watch") continue;
    watch = true;
    for (int k = i; k < argc - 1; ++k) argv[k] = argv[k + 1];
    argv[--argc] = nullptr;
    --i;
  }
  const std::string_view last = argc > 1 ? argv[argc - 1] : "";
  if (last.empty() || (last.starts_with('-') && last != "-")) return tools::UsageError(kUsageLine);
  const std::string path(last);
  if (watch && path == "-") return tools::UsageError(kUsageLine);
  const auto read = report.Read(path);
  if (!read) return 2;
  const std::string& text = *read;

  // Every fault the reading would meet, each at its place in the text, before any window.
  if (const auto faults = CheckDescription(text, TPreviewForm::classInfo, THandlerCheck::Unchecked,
                                           kFaultLimit, formtext::TextFolder(path));
      !faults.empty()) {
    report.Faults(path, text, faults);
    return 1;
  }

  std::string description;
  try {
    description = CompileText(text, formtext::TextFolder(path));
  } catch (const ETextError& e) {
    report.TextFault(path, e);
    return 1;
  } catch (const std::bad_alloc&) {
    report.Failure(path, EOutOfMemory(msg::OutOfMemory));
    return 1;
  }
  LibraryStartup(&argc, &argv);
  RequireDerivedFormResource = true;
  Application->Initialize();
  TPreview preview(std::cout);
  try {
    preview.Show(description);
  } catch (const Exception& e) {
    std::cout.flush();
    report.Failure(path, e);
    return 1;
  }
  std::cout.flush();
  std::optional<TPreviewWatch> watching;
  if (watch) watching.emplace(path, description, preview);
  Application->Run();
  return 0;
}
