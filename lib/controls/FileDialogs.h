#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Component.h"
#include "base/Strings.h"

namespace classlib {

enum TOpenOption { ofOverwritePrompt, ofFileMustExist, ofAllowMultiSelect };
PUBLISHED_ENUM(TOpenOption, "ofOverwritePrompt", "ofFileMustExist", "ofAllowMultiSelect")
using TOpenOptions = TSet<TOpenOption>;

// One entry of a file dialog's Filter: the name the user picks and its patterns.
struct TFileFilter {
  std::string name;
  std::vector<std::string> patterns;
  friend bool operator==(const TFileFilter&, const TFileFilter&) = default;
};
// The entries of a Filter text: names and patterns alternate, split by "|"; the patterns of
// one entry are split by ";" ("Text files|*.txt;*.text|All files|*"). An entry without
// patterns, or with an empty name, is left out.
std::vector<TFileFilter> ParseFileFilter(std::string_view filter);

// What a file dialog asks the widget set for, and what the user chose.
struct TFileDialogRequest {
  bool save = false;
  std::string title;
  std::vector<TFileFilter> filters;
  int32_t filterIndex = 0;  // from 0
  std::string fileName;
  std::string initialDir;
  TOpenOptions options;
};
struct TFileDialogAnswer {
  bool chosen = false;
  std::vector<std::string> files;
  int32_t filterIndex = 0;
};

// A dialog for picking files, a component of a form like the timer: Execute shows the toolkit's
// file chooser, modal, and answers whether the user chose. FileName is the file chosen (the
// first, with ofAllowMultiSelect, where Files holds them all); FilterIndex counts from 1.
class TFileDialog : public TComponent {
  PUBLISHED_CLASS
 public:
  explicit TFileDialog(TComponent* owner) : TComponent(owner) {}

  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view v) { title_ = v; }
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string_view v) { filter_ = v; }
  int32_t FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int32_t v) { filterIndex_ = v; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view v) { fileName_ = v; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(std::string_view v) { initialDir_ = v; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(std::string_view v);
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions v) { options_ = v; }
  TStrings* Files() { return &files_; }

  // Shows the dialog; false when the user cancelled it, or there is no display.
  bool Execute();

 protected:
  virtual bool Saves() const = 0;

 private:
  std::string title_, filter_, fileName_, initialDir_, defaultExt_;
  int32_t filterIndex_ = 1;
  TOpenOptions options_;
  TStrings files_;
};

// Picks files to read; ofFileMustExist holds the user to existing ones.
class TOpenDialog : public TFileDialog {
  PUBLISHED_CLASS
 public:
  using TFileDialog::TFileDialog;

 protected:
  bool Saves() const override { return false; }
};

// Picks a file to write: a name without an extension takes DefaultExt, and ofOverwritePrompt
// asks before an existing file is chosen.
class TSaveDialog : public TFileDialog {
  PUBLISHED_CLASS
 public:
  using TFileDialog::TFileDialog;

 protected:
  bool Saves() const override { return true; }
};

}  // namespace classlib
