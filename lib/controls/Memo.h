#pragma once

#include "base/Strings.h"
#include "controls/Control.h"

namespace classlib {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
PUBLISHED_ENUM(TScrollStyle, "ssNone", "ssHorizontal", "ssVertical", "ssBoth")

// A field of several lines of text. Its text is its lines joined by line breaks.
class TMemo : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TMemo(TComponent* owner);

  TStrings* Lines() { return &lines_; }
  // The lines joined by line breaks, joined when asked for after a change: a memo that grows by
  // a line costs the line, not the whole text.
  const std::string& Text() const override;
  void SetText(std::string_view text) override { lines_.SetText(text); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { Assign(readOnly_, v, TControlAspect::Style); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { Assign(wordWrap_, v, TControlAspect::Style); }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v) { Assign(scrollBars_, v, TControlAspect::Style); }
  TNotifyEvent OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = handler; }

  // The user changed the text in the widget.
  void TextEdited(std::string_view text);

 private:
  static void LinesChanged(TObject& memo, const TStringsChange& change);

  TStrings lines_;
  mutable bool textStale_ = false;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  // The change comes from the widget, which shows it already.
  bool edited_ = false;
  TNotifyEvent onChange_;
};

}  // namespace classlib
