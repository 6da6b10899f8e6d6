#pragma once

#include "controls/Control.h"

namespace classlib {

// A text on a form that the user cannot change or focus. An auto-sized label takes its text's
// size (a wrapping one keeps its width and takes the height its lines need).
class TLabel : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TLabel(TComponent* owner);

  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string_view caption) { SetText(caption); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { Assign(alignment_, v, TControlAspect::Style); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { Assign(wordWrap_, v, TControlAspect::Style); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { Assign(autoSize_, v, TControlAspect::Bounds); }

  // The size the toolkit needs for the text, which an auto-sized label takes.
  void NaturalSize(int32_t width, int32_t height);

 private:
  TAlignment alignment_ = taLeftJustify;
  bool wordWrap_ = false;
  bool autoSize_ = true;
};

}  // namespace classlib
