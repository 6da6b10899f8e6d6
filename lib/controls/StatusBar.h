#pragma once

#include "base/Collection.h"
#include "controls/Control.h"

namespace classlib {

class TStatusBar;

// One part of a status bar: its text, how the text lies in it, and its width in pixels. The
// last panel takes whatever the others leave.
class TStatusPanel : public TCollectionItem {
  PUBLISHED_CLASS
 public:
  explicit TStatusPanel(TCollection& panels) : TCollectionItem(panels) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  int32_t Width() const { return width_; }
  void SetWidth(int32_t width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 private:
  std::string text_;
  int32_t width_ = 50;
  TAlignment alignment_ = taLeftJustify;
};

// The panels of a status bar, in order from the left.
class TStatusPanels : public TCollection {
  PUBLISHED_CLASS
 public:
  explicit TStatusPanels(TStatusBar& bar);

  TStatusPanel& Add() { return static_cast<TStatusPanel&>(TCollection::Add()); }
  TStatusPanel& operator[](int index) const { return static_cast<TStatusPanel&>(Item(index)); }
  void Update() override;

 private:
  TStatusBar& bar_;
};

// The bar along the bottom of a window that tells the program's state. It shows SimpleText
// when SimplePanel is set or it has no panels, else its panels side by side. It is at least as
// high as the toolkit makes its line.
class TStatusBar : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TStatusBar(TComponent* owner);

  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(std::string_view text);
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool v) { Assign(simplePanel_, v, TControlAspect::Items); }
  TStatusPanels* Panels() { return &panels_; }
  // Whether the bar shows SimpleText rather than its panels.
  bool ShowsSimpleText() const { return simplePanel_ || panels_.Count() == 0; }

  // A panel came, went or changed.
  void PanelsChanged() { Changed(TControlAspect::Items); }

 private:
  std::string simpleText_;
  bool simplePanel_ = false;
  TStatusPanels panels_;
};

}  // namespace classlib
