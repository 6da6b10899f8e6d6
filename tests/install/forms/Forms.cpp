/*
 * Defines the event handlers of the three forms and the global pointers to them. Each handler
 * prints what it was told, so standard output records the order in which forms are created, asked,
 * closed and destroyed.
 */
#include "Forms.h"

#include <cstdio>
#include <string>

FORM_CLASS(TMainForm)
FORM_CLASS(TAboutForm)
FORM_CLASS(TWideAboutForm)

TMainForm* MainForm = nullptr;
TAboutForm* AboutForm = nullptr;
TWideAboutForm* WideAboutForm = nullptr;

void TMainForm::AboutClick(classlib::TObject*) {
  // AboutForm must already be created here. ShowModal returns once the form has its answer, so
  // this line follows the close handlers' lines.
  const int32_t answer = AboutForm->ShowModal();
  std::printf("about answered %d\n", int(answer));
  std::fflush(stdout);
}

void TAboutForm::DoneClick(classlib::TObject*) {
  std::printf("%s: done\n", Name().c_str());
}

void TAboutForm::AboutCreate(classlib::TObject*) {
  std::printf("created %s\n", Name().c_str());
}

void TAboutForm::AboutDestroy(classlib::TObject*) {
  std::printf("destroyed %s\n", Name().c_str());
  std::fflush(stdout);
}

void TAboutForm::AboutCloseQuery(classlib::TObject*, bool& CanClose) {
  // CanClose is only read, so the caller's answer stands.
  std::printf("%s: may it close? %s\n", Name().c_str(), CanClose ? "yes" : "no");
}

void TAboutForm::AboutClose(classlib::TObject*, classlib::TCloseAction& Action) {
  std::printf("%s: closes, %s\n", Name().c_str(),
              std::string(classlib::TCloseActionInfo.NameOf(Action)).c_str());
}
