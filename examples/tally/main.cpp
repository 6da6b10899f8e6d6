// tally: one window, "Tally", whose buttons add their steps to a count shown in a field. The
// window is built from its description (TTallyForm.txt); these are the program's own steps.

#include "TallyForm.h"
#include "application/Application.h"

int main() {
  using namespace classlib;
  Application->Initialize();
  Application->CreateForm(TallyForm);
  Application->Run();
  return 0;
}
