#pragma once

#include "controls/Control.h"

namespace classlib {

// What check boxes and radio buttons share: a caption beside a mark that the user checks.
// OnClick runs when the user toggles it; OnChange whenever its state changes, by the user or by
// the program.
class TToggleControl : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TToggleControl(TComponent* owner) : TWinControl(owner) {}

  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string_view caption) { SetText(caption); }
  bool Checked() const { return checked_; }
  virtual void SetChecked(bool checked);
  TNotifyEvent OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = handler; }
  TNotifyEvent OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = handler; }

  // The user checked or unchecked the mark in the widget.
  void Toggled(bool checked);

 private:
  bool checked_ = false;
  TNotifyEvent onClick_;
  TNotifyEvent onChange_;
};

}  // namespace classlib
