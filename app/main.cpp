// hellopi: one window, "Form1", whose button writes a greeting into its text field. The window
// is built from its stored description; these are the program's own steps.

#include "application/Application.h"
#include "forms/Unit1.h"

int main() {
  using namespace classlib;
  RequireDerivedFormResource = true;
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
