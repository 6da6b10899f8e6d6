/*
 * Keeps a GtkEntry and its edit control in step in both directions. The Update methods push the
 * control's properties into the entry, while Changed reports typing back, with `assigning_`
 * telling the two apart. Two handlers around the entry's own "grab-focus" handling first save the
 * selection, then set the one the control wants.
 */
#include "gtkwidgets/GtkEdit.h"

#include <algorithm>

#include "base/Guarded.h"
#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkEditHandle, TEdit)

TGtkEditHandle::TGtkEditHandle(TEdit& edit)
    : TGtkControlHandle(edit, gtk_entry_new(), nullptr), edit_(edit), entry_(GTK_ENTRY(outer_)) {
  GtkWidget* entry = GTK_WIDGET(entry_);
  // Return in the field presses the window's default button, when it has one.
  gtk_entry_set_activates_default(entry_, TRUE);
  Connect<&TGtkEditHandle::Changed>(entry, "changed", *this);
  // Around the entry's own handler, which selects by the user's gtk-entry-select-on-focus.
  Connect<&TGtkEditHandle::FocusRequested>(entry, "grab-focus", *this);
  Connect<&TGtkEditHandle::FocusGrabbed>(entry, "grab-focus", *this, true);
  Connect<&TGtkEditHandle::StyleSet>(entry, "style-set", *this);
}

void TGtkEditHandle::UpdateBounds() {
  MoveToPlace();
  const int width = std::max(edit_.Width(), 0);
  if (!edit_.AutoSize()) {
    gtk_widget_set_size_request(outer_, width, std::max(edit_.Height(), 0));
    return;
  }
  // An auto-sized field is as high as the toolkit makes a single-line entry.
  gtk_widget_set_size_request(outer_, width, -1);
  const GtkRequisition natural = MinimumSize(outer_);
  // The request stays at -1, so the entry keeps its natural height and the control is told what it
  // is.
  edit_.NaturalHeight(natural.height);
}

void TGtkEditHandle::UpdateText() {
  // gtk_entry_set_text emits "changed" before it returns, so the flag has to be up around the
  // call.
  assigning_ = true;
  gtk_entry_set_text(entry_, edit_.Text().c_str());
  assigning_ = false;
}

namespace {
// The character an entry shows in place of each typed one.
gunichar MaskCharacter(const std::string& passwordChar) {
  // Only the first character counts: "#x" masks with "#". The results -1 and -2 stand for invalid
  // and incomplete UTF-8; these and an empty string fall back to "*".
  const gunichar c = g_utf8_get_char_validated(passwordChar.c_str(), -1);
  return passwordChar.empty() || c == gunichar(-1) || c == gunichar(-2) ? '*' : c;
}
}  // namespace

void TGtkEditHandle::UpdateColor() {
  ApplyColor(GTK_WIDGET(entry_), edit_.Color(), TColorPart::Field);
}

void TGtkEditHandle::UpdateStyle() {
  gtk_editable_set_editable(GTK_EDITABLE(entry_), !edit_.ReadOnly());
  // GTK takes a maximum of 0 as no limit.
  gtk_entry_set_max_length(entry_, edit_.MaxLength());
  gtk_entry_set_has_frame(entry_, edit_.BorderStyle() == TBorderStyle::Single);
  // Indexed by the alignment's numeric value: 0 is left, 1 right, 2 centre. The order must match
  // the enumeration.
  const float xalign[] = {0.0f, 1.0f, 0.5f};
  gtk_entry_set_alignment(entry_, xalign[edit_.Alignment()]);
  switch (edit_.EchoMode()) {
    case emNormal:
      // Even in normal mode, a password character that is set masks the text.
      gtk_entry_set_visibility(entry_, edit_.PasswordChar().empty());
      if (!edit_.PasswordChar().empty())
        gtk_entry_set_invisible_char(entry_, MaskCharacter(edit_.PasswordChar()));
      break;
    case emNone:
      gtk_entry_set_visibility(entry_, FALSE);
      // With 0 as the invisible character the entry shows nothing at all, not even the length of
      // the text.
      gtk_entry_set_invisible_char(entry_, 0);
      break;
    case emPassword:
      gtk_entry_set_visibility(entry_, FALSE);
      gtk_entry_set_invisible_char(entry_, MaskCharacter(edit_.PasswordChar()));
      break;
  }
}

void TGtkEditHandle::Changed() {
  if (!assigning_) edit_.TextEdited(gtk_entry_get_text(entry_));
}

void TGtkEditHandle::FocusRequested() {
  GtkEditable* editable = GTK_EDITABLE(entry_);
  // With nothing selected, both ends take the caret's position: a caret at 3 is kept as 3 to 3,
  // and selecting that region later puts it back.
  if (!gtk_editable_get_selection_bounds(editable, &keptStart_, &keptEnd_))
    keptStart_ = keptEnd_ = gtk_editable_get_position(editable);
}

void TGtkEditHandle::FocusGrabbed() {
  // A click places the caret itself.
  GdkEvent* event = gtk_get_current_event();
  const bool click = event && event->type == GDK_BUTTON_PRESS;
  // gtk_get_current_event returns a copy that the caller must free, or null outside event
  // handling, as when the program sets the focus.
  if (event) gdk_event_free(event);
  if (click) return;
  GtkEditable* editable = GTK_EDITABLE(entry_);
  if (edit_.AutoSelect())
    gtk_editable_select_region(editable, 0, -1);
  else
    gtk_editable_select_region(editable, keptStart_, keptEnd_);
}

// A new theme or font can change the entry's natural height, so an auto-sized field is measured
// again.
void TGtkEditHandle::StyleSet(GtkStyle*) {
  UpdateBounds();
}

}  // namespace classlib
