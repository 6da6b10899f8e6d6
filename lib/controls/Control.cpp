#include "controls/Control.h"

#include "base/Strings.h"

#include <algorithm>
#include <cstdint>

#include "base/IntegerConstants.h"
#include "controls/Menus.h"

namespace classlib {

namespace {
constexpr TPropInfo kControlPublished[] = {
    Property<&TControl::SetLeft, &TControl::Left>("Left"),
    Property<&TControl::SetTop, &TControl::Top>("Top"),
    Property<&TControl::SetWidth, &TControl::Width>("Width"),
    Property<&TControl::SetHeight, &TControl::Height>("Height"),
    Property<&TControl::SetVisible, &TControl::Visible>("Visible"),
    Property<&TControl::SetEnabled, &TControl::Enabled>("Enabled"),
    Property<&TControl::SetAnchors, &TControl::Anchors>("Anchors"),
    Property<&TControl::SetTag, &TControl::Tag>("Tag"),
    Property<&TControl::SetAlign, &TControl::Align>("Align"),
    Subobject<&TControl::Constraints>("Constraints"),
    Property<&TControl::SetPopupMenu, &TControl::PopupMenu>("PopupMenu"),
};
// A place or size worked out in 64 bits, brought back into the range of a stored one.
int32_t Fit(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
// Colours may be stored by name wherever a control publishes one.
const TIntegerConstantsRegistration kColorNames(ColorConstants());
}  // namespace

constinit const TClassInfo TControl::classInfo{
    .name = "TControl", .parent = &TComponent::classInfo, .properties = kControlPublished};
constinit const TClassInfo TWinControl::classInfo{.name = "TWinControl",
                                                  .parent = &TControl::classInfo};

// ---------------------------------------------------------------------------------------------
// TControl

TControl::~TControl() {
  if (popupMenu_) popupMenu_->Detach(*this);
  SetParent(nullptr);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  if (popupMenu_) popupMenu_->Detach(*this);
  popupMenu_ = menu;
  if (menu) menu->Attach(*this);
  Changed(TControlAspect::Menu);
}

void TControl::MenuFreed(TMenu& menu) {
  if (&menu == popupMenu_) {
    popupMenu_ = nullptr;
    Changed(TControlAspect::Menu);
  }
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (constraints_) {
    width = constraints_->ConstrainWidth(width);
    height = constraints_->ConstrainHeight(height);
  }
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(TControlAspect::Bounds);
}

TSizeConstraints* TControl::Constraints() {
  if (!constraints_) constraints_ = std::make_unique<TSizeConstraints>(*this);
  return constraints_.get();
}

void TControl::ConstraintsChanged() {
  SetBounds(left_, top_, width_, height_);
}

void TControl::SetVisible(bool visible) {
  Assign(visible_, visible, TControlAspect::Visible);
}

void TControl::SetEnabled(bool enabled) {
  Assign(enabled_, enabled, TControlAspect::Enabled);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->AlignControls();
}

void TControl::SetText(std::string_view text) {
  Assign(text_, std::string(text), TControlAspect::Text);
}

void TControl::SetName(std::string_view name) {
  const bool follows = !ComponentState().Contains(csLoading) && text_ == Name();
  const std::string oldName = Name();
  TComponent::SetName(name);
  if (follows && Name() != oldName) SetText(Name());
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(*this);
  parent_ = parent;
  if (parent_) parent_->InsertControl(*this);
}

void TControl::SetParentComponent(TComponent* parent) {
  if (parent && parent->InheritsFrom(TWinControl::classInfo))
    SetParent(static_cast<TWinControl*>(parent));
}

void TControl::SetChildOrder(int position) {
  if (parent_) parent_->MoveControl(*this, position);
}

void TControl::Changed(TControlAspect aspect) {
  // Whether a control takes part in focus moves depends on these; its parent keeps that list.
  if (parent_ && (aspect == TControlAspect::Visible || aspect == TControlAspect::Enabled))
    parent_->Changed(TControlAspect::TabOrder);
  // An aligned control's own size decides where the next ones go.
  if (parent_ && align_ != alNone &&
      (aspect == TControlAspect::Bounds || aspect == TControlAspect::Visible))
    parent_->AlignControls();
}

// ---------------------------------------------------------------------------------------------
// TWinControl

TWinControl::~TWinControl() {
  SetState(csDestroying);
  // The children lose their parent first, all at once: one by one, each would search the list
  // for itself, and they leave in the order of creation, not of the list. Then the owned
  // controls go, while this control's own widget still holds theirs, its native resources
  // already given up.
  for (TControl* child : Controls()) child->parent_ = nullptr;
  controls_.clear();
  if (handle_) handle_->ReleaseBeforeChildren();
  DestroyComponents();
  handle_.reset();
}

const std::vector<TControl*>& TWinControl::Controls() const {
  ApplyChildOrder();
  return controls_;
}

void TWinControl::ApplyChildOrder() const {
  if (!reorder_) return;
  controls_ = reorder_->Children();
  reorder_.reset();
}

void TWinControl::Loaded() {
  ApplyChildOrder();
  TControl::Loaded();
  AlignControls();
}

void TWinControl::SetTabOrder(int32_t order) {
  if (order == tabOrder_) return;
  tabOrder_ = order;
  if (Parent()) Parent()->Changed(TControlAspect::TabOrder);
}

void TWinControl::SetTabStop(bool stop) {
  if (stop == tabStop_) return;
  tabStop_ = stop;
  if (Parent()) Parent()->Changed(TControlAspect::TabOrder);
}

std::vector<TWinControl*> TWinControl::TabList() const {
  std::vector<TWinControl*> list;
  for (TControl* c : Controls())
    if (c->InheritsFrom(TWinControl::classInfo)) list.push_back(static_cast<TWinControl*>(c));
  std::stable_sort(list.begin(), list.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->tabOrder_ < b->tabOrder_;
  });
  return list;
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  if (handle_) handle_->SetFocus();
}

void TWinControl::HandleNeeded() {
  if (handle_ || !WidgetSet()) return;
  handle_ = WidgetSet()->CreateHandle(*this);
  if (!handle_) return;
  if (Parent() && Parent()->handle_) Parent()->handle_->AddChild(*handle_);
  for (TControl* child : Controls())
    if (child->InheritsFrom(TWinControl::classInfo))
      static_cast<TWinControl*>(child)->HandleNeeded();
  handle_->Update(TControlAspect::TabOrder);
}

void TWinControl::ClientResized(int32_t dx, int32_t dy) {
  for (TControl* c : Controls()) {
    if (c->Align() != alNone) continue;
    const TAnchors a = c->Anchors();
    // In 64 bits, as for aligned children: a stored place may be at the end of the range.
    int64_t left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
    if (a.Contains(akRight)) (a.Contains(akLeft) ? width : left) += dx;
    if (a.Contains(akBottom)) (a.Contains(akTop) ? height : top) += dy;
    c->SetBounds(Fit(left), Fit(top), Fit(std::max<int64_t>(width, 0)),
                 Fit(std::max<int64_t>(height, 0)));
  }
}

void TWinControl::ClientAreaAllocated(int32_t width, int32_t height) {
  if (clientWidth_ >= 0 && (width != clientWidth_ || height != clientHeight_))
    ClientResized(width - clientWidth_, height - clientHeight_);
  clientWidth_ = width;
  clientHeight_ = height;
  AlignControls();
}

void TWinControl::AlignControls() {
  if (aligning_) {
    alignAgain_ = true;
    return;
  }
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
  const std::vector<TControl*>& children = Controls();
  if (std::none_of(children.begin(), children.end(),
                   [](const TControl* c) { return c->Align() != alNone; }))
    return;
  aligning_ = true;
  // A few passes at most: controls whose sizes answer each other's would never settle.
  for (int pass = 0; pass < 3; ++pass) {
    alignAgain_ = false;
    AlignPass();
    if (!alignAgain_) break;
  }
  aligning_ = false;
}

void TWinControl::AlignPass() {
  const std::vector<TControl*>& children = Controls();
  // In 64 bits: stored sizes may be anything a 32-bit integer holds, and sums of them more.
  int64_t left = 0, top = 0, right = ClientWidth(), bottom = ClientHeight();
  const auto place = [](TControl* c, int64_t x, int64_t y, int64_t width, int64_t height) {
    c->SetBounds(Fit(x), Fit(y), Fit(std::max<int64_t>(width, 0)),
                 Fit(std::max<int64_t>(height, 0)));
  };
  for (const TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : children) {
      if (c->Align() != kind || !c->Visible()) continue;
      const int64_t width = std::max<int64_t>(right - left, 0);
      const int64_t height = std::max<int64_t>(bottom - top, 0);
      switch (kind) {
        case alTop:
          place(c, left, top, width, c->Height());
          top += c->Height();
          break;
        case alBottom:
          place(c, left, bottom - c->Height(), width, c->Height());
          bottom -= c->Height();
          break;
        case alLeft:
          place(c, left, top, c->Width(), height);
          left += c->Width();
          break;
        case alRight:
          place(c, right - c->Width(), top, c->Width(), height);
          right -= c->Width();
          break;
        case alClient:
          place(c, left, top, width, height);
          break;
        case alNone:
          break;
      }
    }
  }
}

void TWinControl::Changed(TControlAspect aspect) {
  if (ComponentState().Contains(csDestroying)) return;
  TControl::Changed(aspect);
  if (handle_) handle_->Update(aspect);
}

void TWinControl::StringsChanged(const TStringsChange& change, TControlAspect whole) {
  if (ComponentState().Contains(csDestroying)) return;
  if (!handle_ || !handle_->ApplyStringsChange(change)) Changed(whole);
}

void TWinControl::InsertControl(TControl& control) {
  if (reorder_)
    reorder_->Append(control);
  else
    controls_.push_back(&control);
  if (control.InheritsFrom(TWinControl::classInfo)) {
    // A new control comes last in tab order until its own order is set.
    auto& added = static_cast<TWinControl&>(control);
    if (added.tabOrder_ < 0) added.tabOrder_ = ++lastTabOrder_;
  }
  if (handle_ && control.InheritsFrom(TWinControl::classInfo))
    static_cast<TWinControl&>(control).HandleNeeded();
  Changed(TControlAspect::TabOrder);
  if (control.Align() != alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl& control) {
  if (reorder_) {
    reorder_->Remove(control);
  } else {
    // Children mostly leave last first, so the search starts at the end.
    auto it = std::find(controls_.rbegin(), controls_.rend(), &control);
    if (it != controls_.rend()) controls_.erase(std::next(it).base());
  }
  Changed(TControlAspect::TabOrder);
  if (control.Align() != alNone) AlignControls();
  ControlRemoved(control);
}

void TWinControl::MoveControl(TControl& control, int position) {
  const size_t at = size_t(std::max(position, 0));
  if (!reorder_) {
    // A child read from a description comes last, and is mostly stored where it already is.
    const size_t count = controls_.size();
    if (count > 0 && controls_.back() == &control && at >= count - 1) return;
    if (at < count && controls_[at] == &control) return;
    reorder_ = std::make_unique<TChildOrder>(controls_);
  }
  reorder_->Move(control, at);
}

}  // namespace classlib
