#pragma once

#include "controls/ToggleControl.h"

namespace classlib {

// A check box: a mark the user switches on and off, with a caption.
class TCheckBox : public TToggleControl {
  PUBLISHED_CLASS
 public:
  explicit TCheckBox(TComponent* owner) : TToggleControl(owner) {}
};

}  // namespace classlib
