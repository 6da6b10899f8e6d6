#pragma once

#include "controls/Control.h"

namespace classlib {

// Modal results, storable by name.
inline constexpr int32_t mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                         mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10,
                         mrClose = 11;

// A push button with a text label.
class TButton : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TButton(TComponent* owner) : TWinControl(owner) {}

  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string_view caption) { SetText(caption); }
  bool Default() const { return default_; }
  void SetDefault(bool v) { Assign(default_, v, TControlAspect::Style); }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { Assign(cancel_, v, TControlAspect::Style); }
  int32_t ModalResult() const { return modalResult_; }
  void SetModalResult(int32_t v) { modalResult_ = v; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { Assign(autoSize_, v, TControlAspect::Bounds); }
  TNotifyEvent OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = handler; }

  // What pressing the button does: the form takes the modal result, then OnClick runs with the
  // button as Sender.
  void Click();

 private:
  bool default_ = false;
  bool cancel_ = false;
  int32_t modalResult_ = mrNone;
  bool autoSize_ = false;
  TNotifyEvent onClick_;
};

}  // namespace classlib
