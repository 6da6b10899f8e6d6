// tally: one window, "Tally", whose buttons add their steps to a count shown in a field. The
// window is built from its description (TTallyForm.txt); these are the program's own steps.

#include "TallyForm.h"
#include "application/Application.h"

int main() {
  using namespace classlib;
  // A form class whose description is missing from the program raises EResNotFound when it is
  // created, and the program ends with the report, instead of showing an empty window.
  RequireDerivedFormResource = true;
  Application->Initialize();
  Application->CreateForm(TallyForm);
  Application->Run();
  return 0;
}
