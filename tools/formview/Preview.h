#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "controls/CustomForm.h"
#include "formcheck/DescriptionCheck.h"

// The preview of a form text: the window it describes, built by the library's own classes into
// a form that declares nothing, and built again in place when the text changes.

// The form a description is read into: its own name, nothing declared.
class TPreviewForm : public classlib::TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;

  // Frees the components it owns, the last created first: before it is read again.
  void FreeComponents() { DestroyComponents(); }
};

// The description of a text that checks, for the preview form: each event that names a handler
// is listed on `unbound` ("not bound: Button1.OnClick = Button1Click") and left unbound, as the
// preview form has none. Raises ETextError.
std::string PreviewDescription(std::string_view text, std::ostream& unbound);

// Reads `description` into a preview form that is shown already, in its place: the form's
// components go, the description's come, and the window stays where it is on the screen.
void ReadAgain(TPreviewForm& form, const std::string& description);

// Shows `faults` along the bottom of the form, in a read-only field of their own, until the
// form is read again.
void ShowFaults(TPreviewForm& form, const std::string& faults);
