#pragma once

#include <vector>

#include "controls/Control.h"

namespace classlib {

class TPageControl;

// One page of a page control: a container whose caption is its tab's label. Its children sit
// on the page as on a panel.
class TTabSheet : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TTabSheet(TComponent* owner);

  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string_view caption) { SetText(caption); }
  // The page control the sheet is a page of, or null.
  TPageControl* PageControl() const;
  // The sheet's place among the pages of its page control, or -1.
  int32_t PageIndex() const;

  void Loaded() override;
};

// Pages on top of each other, one shown at a time, picked by their tabs. The pages are the
// TTabSheet children, in their order. ActivePage is the page shown and TabIndex its place;
// OnChange runs when the user picks another page.
class TPageControl : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TPageControl(TComponent* owner) : TWinControl(owner) {}

  // The pages in order.
  std::vector<TTabSheet*> Pages() const;
  int32_t PageCount() const { return int32_t(Pages().size()); }
  TTabSheet* ActivePage() const { return activePage_; }
  // A sheet that is not one of this control's pages shows none.
  void SetActivePage(TTabSheet* page);
  int32_t TabIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }
  // An index outside the pages shows none.
  void SetTabIndex(int32_t index);
  TNotifyEvent OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = handler; }

  // The user picked the page `page` in the widget.
  void Picked(TTabSheet* page);

  void Loaded() override;

 protected:
  void ControlRemoved(TControl& control) override;

 private:
  TTabSheet* activePage_ = nullptr;
  // A TabIndex read before the pages.
  int32_t storedTabIndex_ = -1;
  TNotifyEvent onChange_;
};

}  // namespace classlib
