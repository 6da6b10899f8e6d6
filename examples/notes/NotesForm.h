#pragma once

#include <string>

#include "Settings.h"
#include "TNotesForm.form.h"

// The main window: the text of one file, the menu that opens, saves and starts anew, and the
// status bar that tells the file's name and the number of its lines. Closing it with changes
// that are not saved asks first.
class TNotesForm : public classlib::TForm {
  FORM_BINDINGS(TNotesForm, classlib::TForm)
 public:
  using TForm::TForm;

  // Shows the file at `path` in the editor; false, after telling the user, when it does not read.
  bool OpenFile(const std::string& path);

 private:
  // Saves the text as the file at `path`; false, after telling the user, when it was not saved.
  bool SaveFile(const std::string& path);
  // Asks for a file to save the text as, and saves it there.
  bool SaveAs();
  // Whether the text may be put away: it has no changes, or the user saved them or let them
  // go.
  bool MayDiscard();
  // The editor shows `text`, as the program's, not the user's, change.
  void ShowText(const std::string& text);
  // The title and the status bar tell the file and its lines.
  void ShowState();
  void ApplySettings();

  std::string fileName_;
  bool modified_ = false;
  bool showing_ = false;
  TNoteSettings settings_;
};

extern TNotesForm* NotesForm;
