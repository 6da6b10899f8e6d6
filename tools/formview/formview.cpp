// formview IN.txt: shows the window that a form description in the text form describes, built
// by the class library's own classes as a program would build it, the way a designer checks a
// window. The description is read into a form of its own that declares no handlers: each event
// bound to a handler by name is listed on standard output and left unbound, and the window
// shows. Every fault in the text, each at its line and column, or a description that does not
// read is reported on standard error with exit status 1; closing the window ends with status 0.

#include <iostream>
#include <new>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "InputFile.h"
#include "application/Application.h"
#include "application/Startup.h"
#include "base/ClassRegistry.h"
#include "base/Messages.h"
#include "controls/CustomForm.h"
#include "embedded/Resources.h"
#include "formcheck/DescriptionCheck.h"
#include "formtext/StreamEncoder.h"
#include "formtext/TextParser.h"

using namespace classlib;
using namespace formtext;

namespace {

// The form the description is read into: its own name, nothing declared.
class TPreviewForm : public TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;
};

// The handler a value names: an identifier, or a tag the reader takes for one; empty for none
// (nil clears an event).
std::string HandlerName(const TStreamValue& v) {
  if (v.tag == vaIdent) return v.bytes;
  return v.tag == vaNil ? "" : std::string(TagIdentifier(v.tag));
}

// Lists the events of `object` and its children that name handlers, and unbinds them. A class
// the library does not know is left to the reader, which reports it.
void UnbindHandlers(TStreamObject& object, const TClassInfo* cls) {
  for (TStreamProperty& p : object.properties) {
    const TPropInfo* property = cls ? cls->FindProperty(p.name) : nullptr;
    const std::string handler = HandlerName(p.value);
    if (!property || property->kind != TPropKind::Event || handler.empty()) continue;
    std::cout << "not bound: " << object.name << '.' << p.name << " = " << handler << '\n';
    p.value = TStreamValue{.tag = vaNil};
  }
  for (TStreamObject& child : object.children)
    UnbindHandlers(child, FindRegisteredClass(child.className));
}

}  // namespace

constinit const TClassInfo TPreviewForm::classInfo{
    .name = "TPreviewForm", .parent = &TForm::classInfo, .create = CreatorOf<TPreviewForm>()};

namespace {

constexpr const char* kUsageLine =
    "usage: formview [toolkit options] IN.txt (formview --help tells more)";
constexpr const char* kHelp =
    "usage: formview [toolkit options] IN.txt\n"
    "Shows the window that the form description IN.txt (\"-\": standard input), written as text,\n"
    "describes, built by the class library's own classes. Handlers the description binds are\n"
    "listed and left unbound. A fault in the text, or a description that does not read, is\n"
    "reported before any window, with status 1; a file that cannot be read is status 2, a\n"
    "usage error too. Closing the window ends with status 0. The toolkit's own options\n"
    "(--display=DISPLAY, --sync, ...) come first.\n"
    "  --help     this text\n"
    "  --version  the version\n";

}  // namespace

int main(int argc, char** argv) {
  // The library starts here, not before main: the options that need no display are answered,
  // and the text is read and checked, before the toolkit opens one.
  OpenClosedStandardDescriptors();
  if (argc == 2) {
    if (const int status = tools::AnswerStandardOption(argv[1], "formview", kHelp); status >= 0)
      return status;
  }
  const std::string_view last = argc > 1 ? argv[argc - 1] : "";
  if (last.empty() || (last.starts_with('-') && last != "-")) return tools::UsageError(kUsageLine);
  const std::string path(last);
  const auto read = tools::ReadInputFile("formview", path);
  if (!read) return 2;
  const std::string& text = *read;

  // Every fault the reading would meet, each at its place in the text, before any window.
  if (const auto faults = CheckDescription(text, TPreviewForm::classInfo, THandlerCheck::Unchecked);
      !faults.empty()) {
    for (const TTextFault& fault : faults) {
      const TTextPlace place = PlaceInText(text, fault.offset);
      std::cerr << path << ':' << place.line << ':' << place.column << ": " << fault.message
                << '\n';
    }
    return 1;
  }

  TResourceList resources;
  try {
    TStreamObject root = ParseText(text);
    UnbindHandlers(root, &TPreviewForm::classInfo);
    resources.Add(RT_RCDATA, "TPREVIEWFORM", EncodeStream(root));
  } catch (const ETextError& e) {
    std::cerr << path << ':' << e.line << ':' << e.column << ": " << e.what() << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "EOutOfMemory: " << msg::OutOfMemory << '\n';
    return 1;
  }
  std::cout.flush();
  LibraryStartup(&argc, &argv);
  SetResources(&resources);
  RequireDerivedFormResource = true;
  Application->Initialize();
  TPreviewForm* form = nullptr;
  try {
    Application->CreateForm(form);
  } catch (const Exception& e) {
    std::cerr << path << ": " << e.ClassName() << ": " << e.Message() << '\n';
    return 1;
  }
  Application->Run();
  return 0;
}
