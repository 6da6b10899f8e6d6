#pragma once

#include "controls/CheckBox.h"
#include "controls/RadioButton.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// What check boxes and radio buttons share: a GtkToggleButton of the kind given, with the
// caption as its mnemonic label. "toggled" that the program's own change did not cause is the
// user's.
class TGtkToggleHandle : public TGtkControlHandle {
 public:
  TGtkToggleHandle(TToggleControl& control, GtkWidget* button);

 protected:
  void UpdateText() override;
  void UpdateState() override;
  // The user changed the mark to `active`.
  virtual void UserToggled(bool active) { toggle_.Toggled(active); }

  TToggleControl& toggle_;
  GtkToggleButton* button_;
  bool assigning_ = false;

 private:
  void Toggled();
};

// A check box: a GtkCheckButton.
class TGtkCheckBoxHandle : public TGtkToggleHandle {
 public:
  explicit TGtkCheckBoxHandle(TCheckBox& checkBox);
};

// A radio button: a GtkRadioButton in the toolkit's group of its siblings, which moves the mark
// (and, with the arrow keys, the focus) between them. The group also holds, for each button, a
// hidden one that is never shown, which takes the mark when the program unchecks the checked
// button: the toolkit's groups always have one button on, a group of radio buttons need not.
class TGtkRadioButtonHandle : public TGtkToggleHandle {
 public:
  explicit TGtkRadioButtonHandle(TRadioButton& radioButton);
  ~TGtkRadioButtonHandle() override;

 protected:
  void UpdateState() override;
  // The user checked this one; the one that went off was not clicked, only changed.
  void UserToggled(bool active) override;

 private:
  GtkWidget* none_;
};

}  // namespace classlib
