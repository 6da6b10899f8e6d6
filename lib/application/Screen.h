#pragma once

#include "base/Component.h"
#include "controls/WidgetSet.h"

namespace classlib {

// What the program knows of the screen: filled in when the application initialises.
class TScreen : public TComponent {
  PUBLISHED_CLASS
 public:
  using TComponent::TComponent;
  int PixelsPerInch() const { return info_.pixelsPerInch; }
  int ColorDepth() const { return info_.colorDepth; }
  int Scale() const { return info_.scale; }
  void Fill(const TScreenInfo& info) { info_ = info; }

 private:
  TScreenInfo info_;
};

extern TScreen* Screen;

}  // namespace classlib
