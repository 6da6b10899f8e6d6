#pragma once

#include <cstdint>

#include "controls/Button.h"

// A button that carries a step: how much pressing it adds to a tally. Its step is a published
// property, so a form text sets it like any other.
class TStepButton : public classlib::TButton {
  PUBLISHED_CLASS
 public:
  using TButton::TButton;

  int32_t Step() const { return step_; }
  void SetStep(int32_t step) { step_ = step; }

 private:
  int32_t step_ = 1;
};
