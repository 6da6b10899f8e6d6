/*
 * Edits one text file at a time and guards unsaved changes. The handlers share fileName_, empty
 * while the text has no file, and modified_, set by edits and cleared after a load or a successful
 * save. New, Open and closing first ask MayDiscard, which may itself save through SaveAs or
 * SaveFile. ShowState derives the caption and status bar from those fields, so they must be set
 * before it runs.
 */
#include "NotesForm.h"

#include <algorithm>

#include "AboutForm.h"
#include "SettingsForm.h"
#include "TextFile.h"
#include "controls/Dialogs.h"

using namespace classlib;

FORM_CLASS(TNotesForm)

TNotesForm* NotesForm = nullptr;

namespace {
std::string BaseName(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
  return path.substr(path.rfind('/') + 1);
}
}  // namespace

void TNotesForm::FormCreate(TObject*) {
  ApplySettings();
  ShowState();
}

void TNotesForm::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = MayDiscard();
}

void TNotesForm::EditorChange(TObject*) {
  // ShowText raises showing_ while it replaces the text, so a change reported during that call is
  // not counted as an edit.
  if (!showing_) modified_ = true;
  ShowState();
}

void TNotesForm::NewClick(TObject*) {
  if (!MayDiscard()) return;
  fileName_.clear();
  ShowText("");
}

void TNotesForm::OpenClick(TObject*) {
  if (!MayDiscard()) return;
  if (OpenDialog->Execute()) OpenFile(OpenDialog->FileName());
}

void TNotesForm::SaveClick(TObject*) {
  if (fileName_.empty())
    SaveAs();
  else
    SaveFile(fileName_);
}

void TNotesForm::SaveAsClick(TObject*) {
  SaveAs();
}

void TNotesForm::SettingsClick(TObject*) {
  if (SettingsForm->Edit(settings_)) ApplySettings();
}

void TNotesForm::QuitClick(TObject*) {
  Close();
}

void TNotesForm::AboutClick(TObject*) {
  AboutForm->ShowModal();
}

bool TNotesForm::OpenFile(const std::string& path) {
  std::string error;
  const auto text = ReadTextFile(path, error);
  if (!text) {
    MessageDlg("Cannot open " + path + ": " + error, mtError, {mbOK});
    return false;
  }
  // Reached only after a successful read, so a failed open leaves the current name and text alone.
  fileName_ = path;
  ShowText(*text);
  return true;
}

bool TNotesForm::SaveFile(const std::string& path) {
  const std::string text = settings_.SavedText(Editor->Text());
  TFileOutcome outcome = SaveTextFile(path, text);
  if (outcome.kind == TFileOutcome::FolderRefused) {
    const std::string question = "The folder of " + path + " takes no new file (" + outcome.error +
                                 "), so the file cannot be replaced whole.\n\nWrite over it in "
                                 "place? A failure halfway would leave it cut short.";
    if (MessageDlg(question, mtWarning, {mbYes, mbNo}) != mrYes) return false;
    // Only a refused folder gets this second attempt; its outcome replaces the first and goes
    // through the same check below.
    outcome = WriteTextFileInPlace(path, text);
  }
  if (outcome.kind != TFileOutcome::Done) {
    MessageDlg("Cannot save " + path + ": " + outcome.error, mtError, {mbOK});
    return false;
  }
  fileName_ = path;
  modified_ = false;
  ShowState();
  return true;
}

bool TNotesForm::SaveAs() {
  SaveDialog->SetFileName(fileName_);
  // A cancelled dialog gives false, which MayDiscard passes on, so the unsaved text is kept.
  return SaveDialog->Execute() && SaveFile(SaveDialog->FileName());
}

bool TNotesForm::MayDiscard() {
  if (!modified_) return true;
  const std::string name = fileName_.empty() ? "Untitled" : BaseName(fileName_);
  const std::string question = "Save the changes to " + name + "?";
  switch (MessageDlg(question, mtConfirmation, {mbYes, mbNo, mbCancel})) {
    case mrYes:
      return fileName_.empty() ? SaveAs() : SaveFile(fileName_);
    case mrNo:
      return true;
    default:
      return false;
  }
}

void TNotesForm::ShowText(const std::string& text) {
  showing_ = true;
  Editor->SetText(text);
  showing_ = false;
  modified_ = false;
  ShowState();
}

void TNotesForm::ShowState() {
  const std::string name = fileName_.empty() ? "Untitled" : BaseName(fileName_);
  SetCaption((modified_ ? "*" : "") + name + " - Notes");
  (*Status->Panels())[0].SetText(fileName_.empty() ? "Untitled" : fileName_);
  // A line break at the end ends the last line; it starts none.
  const std::string& text = Editor->Text();
  // For example, "a\nb" gives 1 + 1 = 2, "a\n" gives 1 and empty text gives 0.
  const auto lines =
      std::count(text.begin(), text.end(), '\n') + (!text.empty() && text.back() != '\n' ? 1 : 0);
  (*Status->Panels())[1].SetText(std::to_string(lines) + (lines == 1 ? " line" : " lines"));
}

void TNotesForm::ApplySettings() {
  Editor->SetWordWrap(settings_.wrapLines);
  Status->SetVisible(settings_.showStatusBar);
}
