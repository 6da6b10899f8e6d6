#pragma once

#include "controls/Control.h"

namespace classlib {

enum TBevelCut { bvNone, bvLowered, bvRaised };
PUBLISHED_ENUM(TBevelCut, "bvNone", "bvLowered", "bvRaised")

// A plain container: its children sit on it as on a form; its caption is shown in its middle.
class TPanel : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TPanel(TComponent* owner);

  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string_view caption) { SetText(caption); }
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut v) { Assign(bevelOuter_, v, TControlAspect::Style); }

 private:
  TBevelCut bevelOuter_ = bvRaised;
};

}  // namespace classlib
