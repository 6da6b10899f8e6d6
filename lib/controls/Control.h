#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Component.h"
#include "controls/ChildOrder.h"
#include "controls/SizeConstraints.h"
#include "controls/WidgetSet.h"
#include "graphics/Color.h"

namespace classlib {

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
PUBLISHED_ENUM(TAnchorKind, "akLeft", "akTop", "akRight", "akBottom")
using TAnchors = TSet<TAnchorKind>;
// Which side of its parent's client area a control fills, or the rest of it (alClient).
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
PUBLISHED_ENUM(TAlign, "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient")
// How a text lies in its control.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
PUBLISHED_ENUM(TAlignment, "taLeftJustify", "taRightJustify", "taCenter")

class TWinControl;
class TMenu;
class TPopupMenu;

// A visible element of a window: position and size in its parent's client area, visibility,
// enabled state and a text (a caption or an edit's content, as the descendant publishes it).
class TControl : public TComponent {
  PUBLISHED_CLASS
 public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}
  ~TControl() override;

  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void SetLeft(int32_t v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int32_t v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int32_t v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int32_t v) { SetBounds(left_, top_, width_, v); }
  // The size is brought inside the control's constraints.
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  // The control's constraints, made when first asked for.
  TSizeConstraints* Constraints();
  const TSizeConstraints* ConstraintsIfAny() const { return constraints_.get(); }
  // The constraints changed: the size is brought inside them.
  virtual void ConstraintsChanged();
  // The menu that the right mouse button on the control, or the Menu key, opens.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  // A menu the control holds is being freed.
  virtual void MenuFreed(TMenu& menu);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors) { anchors_ = anchors; }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }
  // The background: a form's client area, a button's face, a field's text area. Published by
  // the controls that have one.
  TColor Color() const { return color_; }
  void SetColor(TColor color) { Assign(color_, color, TControlAspect::Color); }

  virtual const std::string& Text() const { return text_; }
  virtual void SetText(std::string_view text);

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;
  void SetChildOrder(int position) override;

  // A caption that equals the old name follows a rename, except while loading.
  void SetName(std::string_view name) override;

 protected:
  // Tells the toolkit's realisation, if there is one, what changed.
  virtual void Changed(TControlAspect aspect);
  // Stores a new value of a property and reports the change; an equal value changes nothing.
  template <class T>
  void Assign(T& field, T value, TControlAspect aspect) {
    if (field == value) return;
    field = std::move(value);
    Changed(aspect);
  }
  // Events report what the program or the user did, not what reading a description set up:
  // handlers must not run on a form whose fields are not all set yet.
  bool Loading() const { return ComponentState().Contains(csLoading); }
  // Mutable for controls whose text is made from other state when asked for (a memo's lines).
  mutable std::string text_;

 private:
  friend class TWinControl;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TAnchors anchors_{akLeft, akTop};
  TAlign align_ = alNone;
  int32_t tag_ = 0;
  TColor color_ = clDefault;
  TWinControl* parent_ = nullptr;
  std::unique_ptr<TSizeConstraints> constraints_;
  TPopupMenu* popupMenu_ = nullptr;
};

// A control that can hold the keyboard focus and child controls, realised by a toolkit widget.
class TWinControl : public TControl {
  PUBLISHED_CLASS
 public:
  explicit TWinControl(TComponent* owner) : TControl(owner) {}
  ~TWinControl() override;

  int32_t TabOrder() const { return tabOrder_; }
  void SetTabOrder(int32_t order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop);

  const std::vector<TControl*>& Controls() const;
  // The child controls in tab order (ties keep the order of the children).
  std::vector<TWinControl*> TabList() const;
  // True when the control can take the focus: it and all its parents visible and enabled.
  bool CanFocus() const;
  void SetFocus();

  TControlHandle* Handle() const { return handle_.get(); }
  bool HandleAllocated() const { return handle_ != nullptr; }
  // Realises the control (and its children) through the widget set, if there is one.
  void HandleNeeded();

  // Moves and sizes children anchored to the right or bottom edge after the client area changed
  // size by (dx, dy).
  void ClientResized(int32_t dx, int32_t dy);
  // The size of the client area, where the children sit: the control's own size until its
  // widget says what the toolkit gave it.
  int32_t ClientWidth() const { return clientWidth_ >= 0 ? clientWidth_ : Width(); }
  int32_t ClientHeight() const { return clientHeight_ >= 0 ? clientHeight_ : Height(); }
  // The toolkit gave the client area this size: anchored children follow, aligned ones fill.
  void ClientAreaAllocated(int32_t width, int32_t height);
  // Places the aligned children: first those on the top, then the bottom, the left and the
  // right side, each kind in the order of the children, each taking its side of what the ones
  // before it left; alClient children take the rest.
  void AlignControls();

  void Loaded() override;

 protected:
  void Changed(TControlAspect aspect) override;
  // Part of a list of strings the control shows changed: the handle applies that change, or
  // else takes the whole list again (`whole`).
  void StringsChanged(const TStringsChange& change, TControlAspect whole);
  // A child control left this one (it may be being destroyed: only its address is of use).
  virtual void ControlRemoved(TControl& /*control*/) {}
  // The size the children were placed for, when it is not the control's own (a sheet of a
  // page control, whose page is smaller than the page control): the first size the toolkit
  // gives the client area then moves and sizes the anchored children as a later one would.
  void SetDesignedClientSize(int32_t width, int32_t height) {
    clientWidth_ = width;
    clientHeight_ = height;
  }

 private:
  friend class TControl;
  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  void MoveControl(TControl& control, int position);
  // Brings controls_ up to date after children were moved.
  void ApplyChildOrder() const;
  // One pass of AlignControls over the children.
  void AlignPass();

  int32_t tabOrder_ = -1;
  int32_t lastTabOrder_ = -1;
  int32_t clientWidth_ = -1, clientHeight_ = -1;
  bool aligning_ = false;
  // A control changed its own size while the pass placed it (a handle that holds a control at
  // least as high as its toolkit draws it): the pass runs again.
  bool alignAgain_ = false;
  bool tabStop_ = true;
  // The children in order; while reorder_ exists (children have been moved and nobody has
  // asked for the list since), it holds the order and controls_ is out of date.
  mutable std::vector<TControl*> controls_;
  mutable std::unique_ptr<TChildOrder> reorder_;
  std::unique_ptr<TControlHandle> handle_;
};

}  // namespace classlib
