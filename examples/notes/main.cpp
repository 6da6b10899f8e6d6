// notes: a small text editor of three windows, built on the class library from its form texts
// (TNotesForm.txt, TSettingsForm.txt, TAboutForm.txt). Started with a file's name, it opens it.

#include <csignal>
#include <string>

#include "AboutForm.h"
#include "NotesForm.h"
#include "SettingsForm.h"
#include "application/Application.h"

int main(int argc, char** argv) {
  using namespace classlib;
  // A write past the process's file-size limit fails with EFBIG, which a save reports, instead
  // of ending the program with the text unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  RequireDerivedFormResource = true;
  Application->Initialize();
  Application->CreateForm(NotesForm);
  Application->CreateForm(SettingsForm);
  Application->CreateForm(AboutForm);
  if (argc > 1) NotesForm->OpenFile(argv[1]);
  Application->Run();
  return 0;
}
