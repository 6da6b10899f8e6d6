// The main of a program's form check: linked with the program's own form and control classes
// (each form class registered with a TFormClassRegistration), it checks form texts as reading
// them into those classes would, with no display and no toolkit:
//   PROGRAM_formcheck FORM.txt... [--handles OUT.cpp] [--with OTHER.txt...]
// Each text is the description of the form class its file is named after (TForm1.txt: TForm1).
// The texts are the program's descriptions while they are checked, so that a form class
// derived from another reads its ancestor's description first, as it does in the program. The
// texts after --with are the program's other descriptions: read as such, their faults left to
// their own checks, so that a build that checks each text on its own still knows every form
// class that has a text.
// Every fault is printed as "FORM.txt:LINE:COLUMN: message", in text order, with status 1; a
// file that cannot be read or written gives status 2. The build runs it on every form text of a
// program before it embeds them (classlib_add_forms ... CLASSES). With --handles, texts without
// a fault also give OUT.cpp: the source that brings into the program the handles that show what
// the texts name, for a program that links only those classes (classlib_add_forms ... FIXED).

#include <glib.h>

#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ClassRegistry.h"
#include "base/Exceptions.h"
#include "base/InputFile.h"
#include "base/Messages.h"
#include "embedded/Resources.h"
#include "formcheck/DescriptionCheck.h"
#include "formcheck/HandleLinks.h"
#include "formcheck/Reporter.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"

namespace {
// The classes of an object's records below it, which its text names.
void AddRecordClasses(const formtext::TStreamObject& object, std::vector<std::string>& classes) {
  for (const formtext::TStreamObject& child : object.children) {
    classes.push_back(child.className);
    AddRecordClasses(child, classes);
  }
}
}  // namespace

int main(int argc, char** argv) {
  // --handles OUT.cpp, before --with, is taken out of the arguments.
  const char* handlesOut = nullptr;
  bool usage = false;
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--with"; ++i)
    if (std::string_view(argv[i]) == "--handles") {
      if (i + 1 == argc || std::string_view(argv[i + 1]) == "--with") {
        usage = true;
        break;
      }
      handlesOut = argv[i + 1];
      for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
      argc -= 2;
      break;
    }
  if (usage || argc < 2 || std::string_view(argv[1]) == "--with") {
    std::cerr << "usage: " << (argc ? argv[0] : "formcheck")
              << " FORM.txt... [--handles OUT.cpp] [--with OTHER.txt...]\n";
    return 2;
  }
  classlib::TReporter report(argv[0]);
  try {
    classlib::CheckRegistrations();
  } catch (const classlib::Exception& e) {
    report.Say(e.Message());
    return 1;
  }
  int status = 0;
  std::vector<std::string> texts(argc);
  std::vector<bool> read(argc);
  classlib::TResourceList descriptions;
  int checked = argc;  // the texts checked are those before --with
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--with") {
      checked = i;
      break;
    }
  // The program's other descriptions, once each; one that does not read is its own check's.
  for (int i = checked + 1; i < argc; ++i) {
    bool checkedHere = false;
    for (int j = 1; j < checked; ++j) checkedHere |= std::string_view(argv[j]) == argv[i];
    if (checkedHere) continue;
    const classlib::TInputFile other = classlib::ReadInputFile(argv[i]);
    if (!other.bytes) continue;
    try {
      descriptions.Add(classlib::RT_RCDATA, classlib::FormClassOfText(argv[i]),
                       formtext::CompileText(*other.bytes, formtext::TextFolder(argv[i])));
    } catch (const formtext::ETextError&) {
    }
  }
  argc = checked;
  for (int i = 1; i < argc; ++i) {
    auto contents = report.Read(argv[i]);
    if (!contents) {
      status = 2;
      continue;
    }
    texts[i] = std::move(*contents);
    read[i] = true;
    try {
      descriptions.Add(classlib::RT_RCDATA, classlib::FormClassOfText(argv[i]),
                       formtext::CompileText(texts[i], formtext::TextFolder(argv[i])));
    } catch (const formtext::ETextError&) {
      // Its own check says where.
    }
  }
  classlib::SetResources(&descriptions);
  for (int i = 1; i < argc; ++i) {
    if (!read[i]) continue;
    const auto faults =
        classlib::CheckFormText(texts[i], classlib::FormClassOfText(argv[i]), classlib::kFaultLimit,
                                formtext::TextFolder(argv[i]));
    report.Faults(argv[i], texts[i], faults);
    if (!faults.empty() && status == 0) status = 1;
  }
  // A form class that reads no description, its own or an ancestor's, raises or makes an
  // empty window when the program creates it.
  for (const classlib::TClassInfo* form : classlib::RegisteredFormClasses()) {
    bool described = false;
    for (const classlib::TClassInfo* cls = form; cls && !described; cls = cls->parent)
      described = descriptions.Find(classlib::RT_RCDATA, cls->name).has_value();
    if (described) continue;
    report.Say(std::string("the form class ")
                   .append(form->name)
                   .append(" has no form text: creating it would fail with \"")
                   .append(classlib::Format(classlib::msg::FormResourceNotFound, {form->name}))
                   .append("\""));
    if (status == 0) status = 1;
  }
  classlib::SetResources(nullptr);
  if (handlesOut && status == 0) {
    std::vector<const classlib::TClassInfo*> forms;
    std::vector<std::string> recordClasses;
    std::string names;
    for (int i = 1; i < argc; ++i) {
      const std::string name = classlib::FormClassOfText(argv[i]);
      if (const classlib::TClassInfo* form = classlib::FindFormClass(name)) forms.push_back(form);
      AddRecordClasses(formtext::ParseText(texts[i], formtext::TextFolder(argv[i])), recordClasses);
      names.append(names.empty() ? "" : ", ").append(argv[i]);
    }
    const std::string source = classlib::HandleLinksSource(forms, recordClasses, names);
    GError* error = nullptr;
    if (!g_file_set_contents(handlesOut, source.data(), gssize(source.size()), &error)) {
      report.Say(
          std::string("cannot write ").append(handlesOut).append(": ").append(error->message));
      g_error_free(error);
      status = 2;
    }
  }
  return status;
}
