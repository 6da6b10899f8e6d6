#include "gtkwidgets/GtkForm.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "base/Guarded.h"
#include "controls/Button.h"
#include "controls/Menus.h"
#include "gtkwidgets/GtkControlHandle.h"
#include "gtkwidgets/GtkMenu.h"
#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/GtkWindowIcon.h"
#include "gtkwidgets/Toolkit.h"
#include "gtkwidgets/TransientParent.h"
#include "gtkwidgets/WidgetSetCast.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkFormHandle, TCustomForm)

TGtkFormHandle::TGtkFormHandle(TCustomForm& form)
    : form_(form),
      window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      vbox_(NewBox(GTK_ORIENTATION_VERTICAL)),
      layout_(gtk_layout_new(nullptr, nullptr)),
      focusChain_(GTK_CONTAINER(layout_), form) {
  g_object_ref_sink(window_);
  gtk_container_add(GTK_CONTAINER(window_), vbox_);
  gtk_box_pack_start(GTK_BOX(vbox_), layout_, TRUE, TRUE, 0);
  gtk_widget_set_can_focus(layout_, FALSE);
  gtk_widget_show(vbox_);
  gtk_widget_show(layout_);
  UpdateScrolling();

  // The form decides about closing; GTK must not destroy the window itself: the close request
  // answers "handled" whatever happens.
  TGuardedSignal<&TGtkFormHandle::CloseRequested, gboolean(TRUE)>::Connect(window_, "delete-event",
                                                                           *this);
  TGuardedSignal<&TGtkFormHandle::FocusSet>::Connect(window_, "set-focus", *this);
  TGuardedSignal<&TGtkFormHandle::Realized>::Connect(window_, "realize", *this);
  TGuardedSignal<&TGtkFormHandle::ClientAllocated>::Connect(layout_, "size-allocate", *this);
  // After the focused widget and the window's own bindings: only a key that none of them took
  // (Escape, which no control takes) reaches the form.
  TGuardedSignal<&TGtkFormHandle::KeyPressed, gboolean(FALSE)>::Connect(window_, "key-press-event",
                                                                        *this, true);

  gtk_window_set_title(Window(), form_.Caption().c_str());
  UpdateMenuBar();
  UpdateNotice();
  UpdateStyle();
  UpdateIconList();
  ApplyColor(GTK_WIDGET(layout_), form_.Color(), TColorPart::Ground);
}

TGtkFormHandle::~TGtkFormHandle() {
  if (menuBar_) {
    g_object_unref(menuBar_);
    g_object_unref(menuAccelGroup_);
  }
  g_signal_handlers_disconnect_by_data(window_, this);
  g_signal_handlers_disconnect_by_data(layout_, this);
  gtk_widget_destroy(window_);
  g_object_unref(window_);
}

// Hidden and unrealized, the window's whole tree of native windows goes at once. A child's
// widget destroyed while the window is still on screen would hide its own native window first,
// and the toolkit would then recompute the visible regions of all its siblings, once a child.
// The children's widgets then leave the client area first to last, the order in which the
// layout finds each at once; their handles, which hold them, destroy them afterwards.
void TGtkFormHandle::ReleaseBeforeChildren() {
  gtk_widget_hide(window_);
  gtk_widget_unrealize(window_);
  GList* children = gtk_container_get_children(GTK_CONTAINER(layout_));
  for (GList* child = children; child; child = child->next)
    gtk_container_remove(GTK_CONTAINER(layout_), GTK_WIDGET(child->data));
  g_list_free(children);
}

// The client area's native window leaves the screen, and with it all its children's: a child made
// or freed, or moved by the layout, then costs no work on the visible regions of its siblings.
// The sizes are settled before it comes back, so that the children are placed while off screen
// and shown at once.
void TGtkFormHandle::HoldChildren(bool hold) {
  if (hold && !held_ && gtk_widget_get_mapped(layout_)) {
    gtk_widget_unrealize(layout_);
    held_ = true;
  } else if (!hold && held_) {
    held_ = false;
    gtk_container_check_resize(GTK_CONTAINER(window_));
    if (gtk_widget_get_visible(layout_) && gtk_widget_get_mapped(gtk_widget_get_parent(layout_)))
      gtk_widget_map(layout_);
  }
}

bool TGtkFormHandle::AddChild(TControlHandle& child) {
  WidgetSetCast<TGtkControlHandle>(&child)->PlaceOn(ClientArea());
  return true;
}

void TGtkFormHandle::Update(TControlAspect aspect) {
  switch (aspect) {
    case TControlAspect::Text:
      return gtk_window_set_title(Window(), form_.Caption().c_str());
    case TControlAspect::Visible:
      if (form_.Visible()) return Show();
      shown_ = false;
      gtk_widget_hide(window_);
      if (modal_) {
        modal_ = false;
        gtk_window_set_modal(Window(), FALSE);
        gtk_window_set_transient_for(Window(), nullptr);
      }
      return;
    case TControlAspect::Bounds:
      // Sizes the user gives the window come back here; only the program's own are applied.
      if (gtk_widget_get_visible(window_) &&
          (form_.Width() != clientWidth_ || form_.Height() != clientHeight_)) {
        ApplySize();
      }
      return;
    case TControlAspect::Enabled:
      return gtk_widget_set_sensitive(window_, form_.Enabled());
    case TControlAspect::TabOrder:
      return UpdateFocusChain();
    case TControlAspect::Style:
      UpdateStyle();
      return UpdateIconList();
    case TControlAspect::Icon:
      return UpdateIconList();
    case TControlAspect::Color:
      return ApplyColor(GTK_WIDGET(layout_), form_.Color(), TColorPart::Ground);
    case TControlAspect::Menu:
      return UpdateMenuBar();
    case TControlAspect::Notice:
      return UpdateNotice();
    case TControlAspect::State:
    case TControlAspect::Items:
      return;
  }
}

void TGtkFormHandle::UpdateMenuBar() {
  TMainMenu* menu = form_.Menu();
  auto* handle = menu ? WidgetSetCast<TGtkMenuHandle>(menu->HandleNeeded()) : nullptr;
  GtkWidget* bar = handle ? handle->Widget() : nullptr;
  if (bar == menuBar_) return;
  if (menuBar_) {
    if (gtk_widget_get_parent(menuBar_) == vbox_)
      gtk_container_remove(GTK_CONTAINER(vbox_), menuBar_);
    gtk_window_remove_accel_group(Window(), menuAccelGroup_);
    g_object_unref(menuBar_);
    g_object_unref(menuAccelGroup_);
    menuBar_ = nullptr;
    menuAccelGroup_ = nullptr;
  }
  if (!bar) return;
  // Above the client area, which keeps the form's size: the window grows by the bar.
  menuBar_ = GTK_WIDGET(g_object_ref(bar));
  menuAccelGroup_ = GTK_ACCEL_GROUP(g_object_ref(handle->AccelGroup()));
  gtk_box_pack_start(GTK_BOX(vbox_), bar, FALSE, FALSE, 0);
  gtk_box_reorder_child(GTK_BOX(vbox_), bar, 0);
  gtk_widget_show(bar);
  gtk_window_add_accel_group(Window(), menuAccelGroup_);
  if (gtk_widget_get_visible(window_)) ApplySize();
}

void TGtkFormHandle::UpdateNotice() {
  const std::string& text = form_.Notice();
  if (text.empty() && notice_) {
    gtk_widget_destroy(notice_);
    notice_ = noticeLabel_ = nullptr;
  } else if (!text.empty()) {
    if (!notice_) {
      // Below the client area, which keeps the form's size: the window grows by the strip.
      notice_ = gtk_event_box_new();
      noticeLabel_ = gtk_label_new(nullptr);
      gtk_label_set_line_wrap(GTK_LABEL(noticeLabel_), TRUE);
      gtk_label_set_selectable(GTK_LABEL(noticeLabel_), TRUE);
      SetContentAlignment(noticeLabel_, 0.0f, 0.5f);
      gtk_container_set_border_width(GTK_CONTAINER(notice_), 3);
      gtk_container_add(GTK_CONTAINER(notice_), noticeLabel_);
      gtk_box_pack_end(GTK_BOX(vbox_), notice_, FALSE, FALSE, 0);
      ApplyColor(notice_, clYellow, TColorPart::Ground);
      gtk_widget_show_all(notice_);
    }
    // The whole text, wrapped at the window's width.
    gtk_widget_set_size_request(noticeLabel_, std::max(form_.Width() - 6, 1), -1);
    gtk_label_set_text(GTK_LABEL(noticeLabel_), text.c_str());
  }
  if (gtk_widget_get_visible(window_)) ApplySize();
}

void TGtkFormHandle::Show() {
  focusChain_.Flush();
  if (!shown_) {
    if (form_.FormState().Contains(fsModal)) {
      // Kept above the window it belongs to, and the only one of the program that takes input.
      modal_ = true;
      gtk_window_set_transient_for(Window(), TransientParentFor(Window()));
      gtk_window_set_modal(Window(), TRUE);
    }
    // Size first, then place, then show: no placement policy of the toolkit moves the window
    // and no size hints hold it.
    ApplySize();
    Place();
    ApplyWindowState();
    if (TWinControl* first = form_.FirstFocusControl()) first->SetFocus();
    shown_ = true;
  }
  gtk_window_present(Window());
}

namespace {
// The window of a form that is shown, or null.
GtkWindow* ShownWindow(const TCustomForm* form) {
  if (!form || !form->Visible() || !form->Handle()) return nullptr;
  GtkWindow* window = WidgetSetCast<TGtkFormHandle>(form->Handle())->Window();
  return gtk_widget_get_visible(GTK_WIDGET(window)) ? window : nullptr;
}
}  // namespace

void TGtkFormHandle::Place() {
  GtkWindow* over = nullptr;
  switch (form_.Position()) {
    case poDesigned:
    case poDefaultSizeOnly:
      return gtk_window_move(Window(), form_.Left(), form_.Top());
    case poDefault:
    case poDefaultPosOnly:
      return;
    case poScreenCenter:
    case poDesktopCenter:
      return gtk_window_set_position(Window(), GTK_WIN_POS_CENTER);
    case poOwnerFormCenter:
      if (form_.Owner() && form_.Owner()->InheritsFrom(TCustomForm::classInfo))
        over = ShownWindow(static_cast<TCustomForm*>(form_.Owner()));
      [[fallthrough]];
    case poMainFormCenter:
      if (!over && FormHost()) over = ShownWindow(FormHost()->MainForm());
      break;
  }
  if (!over || over == Window()) return gtk_window_set_position(Window(), GTK_WIN_POS_CENTER);
  // Centred on the other form's window, frame on frame as the window manager places them; the
  // form's Left and Top follow.
  int x = 0, y = 0, width = 0, height = 0;
  gtk_window_get_position(over, &x, &y);
  gtk_window_get_size(over, &width, &height);
  const int left = x + (width - std::max(form_.Width(), 1)) / 2;
  const int top = y + (height - std::max(form_.Height(), 1)) / 2;
  gtk_window_set_position(Window(), GTK_WIN_POS_NONE);
  gtk_window_move(Window(), left, top);
  form_.SetBounds(left, top, form_.Width(), form_.Height());
}

void TGtkFormHandle::ApplyWindowState() {
  const TWindowState state = form_.WindowState();
  if (state == appliedState_) return;
  appliedState_ = state;
  switch (state) {
    case wsNormal:
      gtk_window_deiconify(Window());
      gtk_window_unmaximize(Window());
      return gtk_window_unfullscreen(Window());
    case wsMinimized:
      return gtk_window_iconify(Window());
    case wsMaximized:
      return gtk_window_maximize(Window());
    case wsFullScreen:
      return gtk_window_fullscreen(Window());
  }
}

void TGtkFormHandle::ApplySize() {
  const int width = std::max(form_.Width(), 1);
  const int height = std::max(form_.Height(), 1) + FrameHeight();
  UpdateSizeRequest();
  gtk_window_set_default_size(Window(), width, height);
  gtk_window_resize(Window(), width, height);
}

void TGtkFormHandle::UpdateSizeRequest() {
  // A window that the user cannot resize is as large as its contents ask, and an empty layout
  // asks for one pixel: such a window asks for the form's own size instead, which GTK also
  // makes its fixed size. A resizable one asks for nothing, so the user can make it smaller.
  if (gtk_window_get_resizable(Window()))
    gtk_widget_set_size_request(window_, -1, -1);
  else
    gtk_widget_set_size_request(window_, std::max(form_.Width(), 1),
                                std::max(form_.Height(), 1) + FrameHeight());
}

int TGtkFormHandle::FrameHeight() const {
  int height = 0;
  if (menuBar_) height += MinimumSize(menuBar_).height;
  if (notice_) height += MinimumSize(notice_).height;
  return height;
}

void TGtkFormHandle::UpdateStyle() {
  const TFormBorderStyle border = form_.BorderStyle();
  gtk_window_set_resizable(Window(), border == bsSizeable || border == bsSizeToolWin);
  UpdateSizeRequest();
  gtk_window_set_decorated(Window(), border != bsNone);
  const GdkWindowTypeHint hint = border == bsDialog ? GDK_WINDOW_TYPE_HINT_DIALOG
                                 : border == bsToolWindow || border == bsSizeToolWin
                                     ? GDK_WINDOW_TYPE_HINT_UTILITY
                                     : GDK_WINDOW_TYPE_HINT_NORMAL;
  // The toolkit takes a new kind of window only while the window is not mapped.
  if (hint != gtk_window_get_type_hint(Window()) && !gtk_widget_get_mapped(window_))
    gtk_window_set_type_hint(Window(), hint);
  gtk_window_set_keep_above(
      Window(), form_.FormStyle() == fsStayOnTop || form_.FormStyle() == fsSystemStayOnTop);
  UpdateScrolling();
  ApplyConstraints();
  if (gtk_widget_get_realized(window_)) ApplyBorderIcons();
  if (shown_) ApplyWindowState();
}

void TGtkFormHandle::UpdateScrolling() {
  const bool scrolls = form_.AutoScroll();
  const GtkPolicyType policy = scrolls ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER;
  // The client area moves into a scrolled window of its own, and back where the toolkit leaves
  // it out (ScrolledClientAlways).
  const bool wrapped = scrolls || ScrolledClientAlways();
  if (wrapped == (scrolled_ != nullptr)) {
    if (scrolled_) gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled_), policy, policy);
    return;
  }
  g_object_ref(layout_);
  gtk_container_remove(GTK_CONTAINER(gtk_widget_get_parent(layout_)), layout_);
  GtkWidget* client = layout_;
  if (scrolled_) {
    gtk_widget_destroy(scrolled_);
    scrolled_ = nullptr;
  } else {
    scrolled_ = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_widget_set_can_focus(scrolled_, FALSE);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled_), policy, policy);
    gtk_container_add(GTK_CONTAINER(scrolled_), layout_);
    gtk_widget_show(scrolled_);
    client = scrolled_;
  }
  gtk_box_pack_start(GTK_BOX(vbox_), client, TRUE, TRUE, 0);
  // Below the menu bar.
  gtk_box_reorder_child(GTK_BOX(vbox_), client, -1);
  g_object_unref(layout_);
}

void TGtkFormHandle::ApplyConstraints() {
  // The form's constraints are the window's size hints: the user cannot make it smaller or
  // larger. A constraint of 0 holds nothing.
  const TSizeConstraints* c = form_.ConstraintsIfAny();
  GdkGeometry hints{};
  int mask = 0;
  if (c && (c->MinWidth() > 0 || c->MinHeight() > 0)) {
    hints.min_width = std::max(c->MinWidth(), 1);
    hints.min_height = std::max(c->MinHeight(), 1);
    mask |= GDK_HINT_MIN_SIZE;
  }
  if (c && (c->MaxWidth() > 0 || c->MaxHeight() > 0)) {
    hints.max_width = c->MaxWidth() > 0 ? c->MaxWidth() : G_MAXSHORT;
    hints.max_height = c->MaxHeight() > 0 ? c->MaxHeight() : G_MAXSHORT;
    mask |= GDK_HINT_MAX_SIZE;
  }
  if (mask == hintMask_ &&
      (mask == 0 || (hints.min_width == hints_.min_width && hints.min_height == hints_.min_height &&
                     hints.max_width == hints_.max_width && hints.max_height == hints_.max_height)))
    return;
  hintMask_ = mask;
  hints_ = hints;
  gtk_window_set_geometry_hints(Window(), window_, &hints, GdkWindowHints(mask));
}

void TGtkFormHandle::UpdateFocusChain() {
  focusChain_.Changed();
}

void TGtkFormHandle::UpdateIconList() {
  // The application icon, small image first; a dialog-style form shows none.
  GList* icons = nullptr;
  if (form_.BorderStyle() != bsDialog && FormHost()) {
    for (const TWindowIcon* icon : FormHost()->WindowIcons())
      icons = g_list_append(icons, WidgetSetCast<const TGtkWindowIcon>(icon)->Pixbuf());
  }
  gtk_window_set_icon_list(Window(), icons);
  g_list_free(icons);
}

void TGtkFormHandle::CloseRequested(GdkEvent*) {
  form_.Close();
}

void TGtkFormHandle::FocusSet(GtkWidget* widget) {
  if (TWinControl* control = TGtkControlHandle::ControlOf(widget)) form_.FocusChanged(control);
}

void TGtkFormHandle::ClientAllocated(GtkAllocation* allocation) {
  const int width = allocation->width, height = allocation->height;
  const bool resized = width != clientWidth_ || height != clientHeight_;
  if (clientWidth_ >= 0) form_.ClientResized(width - clientWidth_, height - clientHeight_);
  clientWidth_ = width;
  clientHeight_ = height;
  form_.SetBounds(form_.Left(), form_.Top(), width, height);
  form_.AlignControls();
  if (resized) form_.Resized();
  AllocateAgain(layout_, *allocation);
}

void TGtkFormHandle::KeyPressed(GdkEventKey* event) {
  // Escape presses the cancel button.
  if (event->keyval != GDK_KEY_Escape || (event->state & gtk_accelerator_get_default_mod_mask()))
    return;
  if (TButton* cancel = form_.CancelButton()) cancel->Click();
}

void TGtkFormHandle::Realized() {
  ApplyBorderIcons();
}

void TGtkFormHandle::ApplyBorderIcons() {
  // Title-bar buttons that the form leaves out are taken away from the window manager.
  const TBorderIcons icons = form_.BorderIcons();
  if (icons == TBorderIcons{biSystemMenu, biMinimize, biMaximize}) return;
  int functions = GDK_FUNC_ALL;
  if (!icons.Contains(biMinimize)) functions |= GDK_FUNC_MINIMIZE;
  if (!icons.Contains(biMaximize)) functions |= GDK_FUNC_MAXIMIZE;
  if (!icons.Contains(biSystemMenu)) functions |= GDK_FUNC_CLOSE;
  gdk_window_set_functions(gtk_widget_get_window(window_), GdkWMFunction(functions));
}

}  // namespace classlib
