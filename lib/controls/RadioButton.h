#pragma once

#include "controls/ToggleControl.h"

namespace classlib {

// A radio button. The radio buttons with the same parent are one group: checking one unchecks
// the others; none is checked until one is.
class TRadioButton : public TToggleControl {
  PUBLISHED_CLASS
 public:
  explicit TRadioButton(TComponent* owner) : TToggleControl(owner) {}

  void SetChecked(bool checked) override;
  // The other radio buttons of its group.
  std::vector<TRadioButton*> Siblings() const;
};

}  // namespace classlib
