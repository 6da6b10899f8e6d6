#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "controls/CustomForm.h"
#include "embedded/Resources.h"
#include "streaming/Reader.h"

// The preview of a form text: the window it describes, built by the library's own classes into
// a form that declares nothing, and built afresh when the text changes.

// The form a description is read into: its own name, nothing declared.
class TPreviewForm : public classlib::TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;
};

// Lists each event that names a handler ("not bound: Button1.OnClick = Button1Click"): the
// preview form has none, so the reader leaves them unbound.
class TUnboundList final : public classlib::TUnboundHandlers {
 public:
  explicit TUnboundList(std::ostream& out) : out_(out) {}
  void Unbound(const classlib::TPersistent& instance, std::string_view event,
               std::string_view handler) override;

 private:
  std::ostream& out_;
};

// The application's main form, the preview: each description is read into a new preview form,
// exactly as a fresh start with it would read it (nothing of the form before stays: its caption,
// colour, size, focus), and the new window takes the place of the one before on the screen.
class TPreview {
 public:
  explicit TPreview(std::ostream& unbound) : unbound_(unbound) {}

  // Builds the preview of `description` in place of the one shown, if any, and shows it. Raises
  // the reading's failure, and then shows no preview.
  TPreviewForm& Show(const std::string& description);

  // Shows `faults` along the bottom of the form, in a read-only field of their own, until the
  // form is built again.
  void ShowFaults(const std::string& faults);

 private:
  TUnboundList unbound_;
  // The description of the form shown, where its construction finds it.
  std::unique_ptr<classlib::TResourceList> resources_;
};
