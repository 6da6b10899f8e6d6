/*
 * Describes the status bar, its panels and their collection as published classes and implements
 * the setters that have more to do than store a value. Those setters compare first, so giving an
 * equal value reports nothing. A change in the panels reaches the bar through the collection's
 * Update, and the bar reports it as Items; a new simple text goes out as Text.
 */
#include "controls/StatusBar.h"

#include <algorithm>
#include <memory>

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPanelPublished[] = {
    Property<&TStatusPanel::SetText, &TStatusPanel::Text>("Text"),
    Property<&TStatusPanel::SetWidth, &TStatusPanel::Width>("Width"),
    Property<&TStatusPanel::SetAlignment, &TStatusPanel::Alignment>("Alignment"),
};
constexpr TPropInfo kPublished[] = {
    Property<&TStatusBar::SetSimpleText, &TStatusBar::SimpleText>("SimpleText"),
    Property<&TStatusBar::SetSimplePanel, &TStatusBar::SimplePanel>("SimplePanel"),
    Subobject<&TStatusBar::Panels>("Panels"),
};
}  // namespace

// No create function here: a panel is made by the factory that the TStatusPanels constructor hands
// to TCollection.
constinit const TClassInfo TStatusPanel::classInfo{
    .name = "TStatusPanel", .parent = &TCollectionItem::classInfo, .properties = kPanelPublished};
constinit const TClassInfo TStatusPanels::classInfo{.name = "TStatusPanels",
                                                    .parent = &TCollection::classInfo};
constinit const TClassInfo TStatusBar::classInfo{.name = "TStatusBar",
                                                 .parent = &TWinControl::classInfo,
                                                 .create = CreatorOf<TStatusBar>(),
                                                 .properties = kPublished,
                                                 .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TStatusBar::classInfo);
}  // namespace

void TStatusPanel::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Changed();
}

void TStatusPanel::SetWidth(int32_t width) {
  // Limited before the comparison, so that -5 on a panel of width 0 counts as no change.
  width = std::max(width, 0);
  if (width == width_) return;
  width_ = width;
  Changed();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed();
}

// Add and operator[] cast the items to TStatusPanel unchecked, so this factory must make nothing
// else.
TStatusPanels::TStatusPanels(TStatusBar& bar)
    : TCollection([](TCollection& panels) -> std::unique_ptr<TCollectionItem> {
        return std::make_unique<TStatusPanel>(panels);
      }),
      bar_(bar) {}

void TStatusPanels::Update() {
  bar_.PanelsChanged();
}

// Along the bottom, one line high, the focus passing it by.
TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner), panels_(*this) {
  SetTabStop(false);
  SetAlign(alBottom);
  SetBounds(0, 0, 200, 22);
}

void TStatusBar::SetSimpleText(std::string_view text) {
  if (text == simpleText_) return;
  simpleText_ = text;
  Changed(TControlAspect::Text);
}

}  // namespace classlib
