/*
 * Shows one of several sheets at a time and keeps track of which. The list of pages is not stored:
 * Pages() picks the sheets out of the child controls on each call, so indexes follow the
 * children's order. Setting the page from code goes through SetActivePage and runs no OnChange; a
 * pick in the widget arrives at Picked, which does run it. While a description loads, a tab index
 * is only remembered, and Loaded settles the page once the sheets are there.
 */
#include "controls/PageControl.h"

#include <algorithm>

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kSheetPublished[] = {
    Property<&TTabSheet::SetCaption, &TTabSheet::Caption>("Caption"),
    Property<&TTabSheet::SetColor, &TTabSheet::Color>("Color"),
};
constexpr TPropInfo kPublished[] = {
    Property<&TPageControl::SetActivePage, &TPageControl::ActivePage>("ActivePage"),
    Property<&TPageControl::SetTabIndex, &TPageControl::TabIndex>("TabIndex"),
    Property<&TPageControl::SetOnChange, &TPageControl::OnChange>("OnChange"),
    Property<&TPageControl::SetTabOrder, &TPageControl::TabOrder>("TabOrder"),
    Property<&TPageControl::SetTabStop, &TPageControl::TabStop>("TabStop"),
};
}  // namespace

constinit const TClassInfo TTabSheet::classInfo{.name = "TTabSheet",
                                                .parent = &TWinControl::classInfo,
                                                .create = CreatorOf<TTabSheet>(),
                                                .properties = kSheetPublished,
                                                .ownHandle = true};
constinit const TClassInfo TPageControl::classInfo{.name = "TPageControl",
                                                   .parent = &TWinControl::classInfo,
                                                   .create = CreatorOf<TPageControl>(),
                                                   .properties = kPublished,
                                                   .ownHandle = true};
namespace {
const TClassRegistration kSheetRegistration(TTabSheet::classInfo);
const TClassRegistration kRegistration(TPageControl::classInfo);
}  // namespace

// The focus goes to the controls on the page, and to the tabs through the page control.
TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetTabStop(false);
}

TPageControl* TTabSheet::PageControl() const {
  TWinControl* parent = Parent();
  return parent && parent->InheritsFrom(TPageControl::classInfo)
             ? static_cast<TPageControl*>(parent)
             : nullptr;
}

int32_t TTabSheet::PageIndex() const {
  const TPageControl* pages = PageControl();
  if (!pages) return -1;
  const std::vector<TTabSheet*> list = pages->Pages();
  const auto at = std::find(list.begin(), list.end(), this);
  // Children that are not sheets do not count: with a button, sheet A and sheet B as children, B
  // has index 1.
  return at == list.end() ? -1 : int32_t(at - list.begin());
}

void TTabSheet::Loaded() {
  TWinControl::Loaded();
  // A stored size is the one the children were placed on.
  if (Width() > 0 && Height() > 0) SetDesignedClientSize(Width(), Height());
}

std::vector<TTabSheet*> TPageControl::Pages() const {
  std::vector<TTabSheet*> pages;
  for (TControl* c : Controls())
    if (c->InheritsFrom(TTabSheet::classInfo)) pages.push_back(static_cast<TTabSheet*>(c));
  return pages;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A sheet that sits on another parent is treated like null, so activePage_ never points to a
  // foreign page here.
  if (page && page->Parent() != this) page = nullptr;
  Assign(activePage_, page, TControlAspect::State);
}

void TPageControl::SetTabIndex(int32_t index) {
  // A description may store the index before the pages.
  if (Loading()) {
    // Kept until Loaded, because Pages() may still be empty or incomplete and a valid index would
    // then select nothing.
    storedTabIndex_ = index;
    return;
  }
  const std::vector<TTabSheet*> pages = Pages();
  // With three pages the indexes 0 to 2 select one; -1 and 3 both give null.
  SetActivePage(index >= 0 && size_t(index) < pages.size() ? pages[size_t(index)] : nullptr);
}

void TPageControl::Picked(TTabSheet* page) {
  // A pick of the page already shown is no change, and during destruction no handler may run.
  if (ComponentState().Contains(csDestroying) || page == activePage_) return;
  SetActivePage(page);
  onChange_(this);
}

void TPageControl::Loaded() {
  TWinControl::Loaded();
  // An ActivePage from the description wins over a stored index. An index past the end, such as 5
  // with three pages, selects null here and falls through to the first page below.
  if (storedTabIndex_ >= 0 && !activePage_) SetTabIndex(storedTabIndex_);
  storedTabIndex_ = -1;
  // The widget shows a page whenever there is one: the first, unless the text says which.
  if (!activePage_) {
    const std::vector<TTabSheet*> pages = Pages();
    if (!pages.empty()) SetActivePage(pages.front());
  }
}

void TPageControl::ControlRemoved(TControl& control) {
  if (&control != activePage_) return;
  if (ComponentState().Contains(csDestroying)) {
    // The remaining pages are going too, so no successor is chosen and the widget is not told.
    activePage_ = nullptr;
    return;
  }
  // This needs Controls() to be without the removed control already; otherwise front() could hand
  // back the very sheet that is leaving.
  const std::vector<TTabSheet*> pages = Pages();
  activePage_ = pages.empty() ? nullptr : pages.front();
  Changed(TControlAspect::State);
}

}  // namespace classlib
