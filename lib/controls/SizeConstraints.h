#pragma once

#include <cstdint>

#include "base/Object.h"

namespace classlib {

class TControl;

// The least and the largest size a control may take; 0 holds nothing. A form's constraints are
// also its window's size hints, so the user cannot resize it past them.
class TSizeConstraints : public TPersistent {
  PUBLISHED_CLASS
 public:
  explicit TSizeConstraints(TControl& control) : control_(control) {}

  int32_t MinWidth() const { return minWidth_; }
  void SetMinWidth(int32_t v) { Set(minWidth_, v); }
  int32_t MinHeight() const { return minHeight_; }
  void SetMinHeight(int32_t v) { Set(minHeight_, v); }
  int32_t MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int32_t v) { Set(maxWidth_, v); }
  int32_t MaxHeight() const { return maxHeight_; }
  void SetMaxHeight(int32_t v) { Set(maxHeight_, v); }

  // A width and a height brought inside the constraints; a maximum smaller than its minimum
  // gives way to it.
  int32_t ConstrainWidth(int32_t width) const { return Constrain(width, minWidth_, maxWidth_); }
  int32_t ConstrainHeight(int32_t height) const {
    return Constrain(height, minHeight_, maxHeight_);
  }

 private:
  static int32_t Constrain(int32_t v, int32_t least, int32_t most) {
    if (most > 0 && v > most) v = most;
    if (least > 0 && v < least) v = least;
    return v;
  }
  void Set(int32_t& field, int32_t value);

  TControl& control_;
  int32_t minWidth_ = 0, minHeight_ = 0, maxWidth_ = 0, maxHeight_ = 0;
};

}  // namespace classlib
