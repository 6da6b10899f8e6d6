// The main of a program's form check: linked with the program's own form and control classes
// (each form class registered with a TFormClassRegistration), it checks form texts as reading
// them into those classes would, with no display and no toolkit:
//   PROGRAM_formcheck FORM.txt...
// Every fault is printed as "FORM.txt:LINE:COLUMN: message", in text order, with status 1; a
// file that cannot be read gives status 2. The build runs it on every form text of a program
// before it embeds them (classlib_add_forms ... CLASSES).

#include <glib.h>

#include <iostream>
#include <string>

#include "formcheck/DescriptionCheck.h"
#include "formtext/TextParser.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << (argc ? argv[0] : "formcheck") << " FORM.txt...\n";
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    gchar* contents = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    if (!g_file_get_contents(argv[i], &contents, &length, &error)) {
      std::cerr << argv[0] << ": cannot read " << argv[i] << ": " << error->message << '\n';
      g_error_free(error);
      status = 2;
      continue;
    }
    const std::string text(contents, length);
    g_free(contents);
    const auto faults = classlib::CheckFormText(text);
    std::cerr << classlib::FaultLines(argv[i], text, faults);
    if (!faults.empty() && status == 0) status = 1;
  }
  return status;
}
