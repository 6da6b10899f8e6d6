#pragma once

#include "base/ComponentField.h"
#include "controls/Button.h"
#include "controls/CustomForm.h"
#include "controls/Edit.h"

// The main window. Its layout, texts and the binding of the button to Button1Click come from
// its stored description; code assigns none of them.
class TForm1 : public classlib::TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;

  classlib::TComponentField<classlib::TButton> Button1{"Button1"};
  classlib::TComponentField<classlib::TEdit> Edit1{"Edit1"};

  void Button1Click(classlib::TObject* Sender);
};

inline constexpr std::string_view Greeting = "Hello Raspberry !!!";

extern TForm1* Form1;
