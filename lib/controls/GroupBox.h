#pragma once

#include "controls/Control.h"

namespace classlib {

// A frame with a caption around a group of controls, which sit on its client area inside the
// frame.
class TGroupBox : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TGroupBox(TComponent* owner);

  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string_view caption) { SetText(caption); }
};

}  // namespace classlib
