// The three-form program: creates its three forms, shows the derived one beside the main one
// and says what each holds, then runs until the main window is closed.

#include <cstdio>

#include "Forms.h"
#include "application/Application.h"

int main() {
  using namespace classlib;
  RequireDerivedFormResource = true;
  Application->Initialize();
  Application->CreateForm(MainForm);
  Application->CreateForm(AboutForm);
  Application->CreateForm(WideAboutForm);
  for (TCustomForm* form :
       {static_cast<TCustomForm*>(MainForm), static_cast<TCustomForm*>(AboutForm),
        static_cast<TCustomForm*>(WideAboutForm)}) {
    std::printf("%s \"%s\":", form->Name().c_str(), form->Caption().c_str());
    for (TComponent* c : form->Components()) std::printf(" %s", c->Name().c_str());
    std::printf("\n");
  }
  std::printf("WideAboutForm.Done: \"%s\"\n", WideAboutForm->Done->Caption().c_str());
  std::fflush(stdout);
  WideAboutForm->Show();
  Application->Run();
  return 0;
}
