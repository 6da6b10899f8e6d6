#pragma once

// A control class of the library's kind that hellopi's texts do not name (ExtraControl.cpp),
// with a handle of the GTK 2 widget set's (ExtraHandle.cpp).

#include "controls/Control.h"

namespace classlib {

class TExtraControl : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TExtraControl(TComponent* owner) : TWinControl(owner) {}
  int32_t Extra() const { return extra_; }
  void SetExtra(int32_t v) { extra_ = v; }

 private:
  int32_t extra_ = 0;
};

}  // namespace classlib
