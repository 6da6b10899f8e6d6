/*
 * Shows a label's text, alignment and colour, and measures the text when the label sizes itself.
 * Text and style changes both end in UpdateBounds, since either can change the space the text
 * needs.
 */
#include "gtk2/Gtk2Label.h"

#include <algorithm>

#include "gtk2/Gtk2Colors.h"

namespace classlib {

TGtk2LabelHandle::TGtk2LabelHandle(TLabel& label)
    : TGtk2ControlHandle(label, gtk_event_box_new(), nullptr),
      label_(label),
      gtkLabel_(gtk_label_new(nullptr)) {
  gtk_container_add(GTK_CONTAINER(outer_), gtkLabel_);
  gtk_widget_show(gtkLabel_);
}

void TGtk2LabelHandle::UpdateBounds() {
  if (layout_) gtk_layout_move(layout_, outer_, label_.Left(), label_.Top());
  // A wrapping label breaks its lines at its width.
  gtk_widget_set_size_request(gtkLabel_, label_.WordWrap() ? std::max(label_.Width(), 1) : -1, -1);
  // The request set last time is dropped before measuring; otherwise GTK would report that size
  // and not the text's own. Width and Height are read again below, after NaturalSize has had the
  // measurement.
  if (label_.AutoSize()) {
    gtk_widget_set_size_request(outer_, -1, -1);
    GtkRequisition natural;
    gtk_widget_size_request(outer_, &natural);
    label_.NaturalSize(natural.width, natural.height);
  }
  gtk_widget_set_size_request(outer_, std::max(label_.Width(), 0), std::max(label_.Height(), 0));
}

void TGtk2LabelHandle::UpdateText() {
  gtk_label_set_text_with_mnemonic(GTK_LABEL(gtkLabel_), MnemonicLabel(label_.Caption()).c_str());
  UpdateBounds();
}

void TGtk2LabelHandle::UpdateStyle() {
  // Both tables are indexed by Alignment in the order left, right, centre: 1 gives 1.0 and
  // GTK_JUSTIFY_RIGHT.
  const float xalign[] = {0.0f, 1.0f, 0.5f};
  const GtkJustification justify[] = {GTK_JUSTIFY_LEFT, GTK_JUSTIFY_RIGHT, GTK_JUSTIFY_CENTER};
  gtk_misc_set_alignment(GTK_MISC(gtkLabel_), xalign[label_.Alignment()], 0.0f);
  gtk_label_set_justify(GTK_LABEL(gtkLabel_), justify[label_.Alignment()]);
  gtk_label_set_line_wrap(GTK_LABEL(gtkLabel_), label_.WordWrap());
  UpdateBounds();
}

void TGtk2LabelHandle::UpdateColor() {
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(outer_), !IsThemeDefault(label_.Color()));
  ApplyColor(outer_, label_.Color(), gtk_widget_modify_bg);
}

}  // namespace classlib
