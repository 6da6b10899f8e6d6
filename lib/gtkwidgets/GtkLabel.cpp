#include "gtkwidgets/GtkLabel.h"

#include <algorithm>

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkLabelHandle, TLabel)

TGtkLabelHandle::TGtkLabelHandle(TLabel& label)
    : TGtkControlHandle(label, gtk_label_new(nullptr), nullptr), label_(label), gtkLabel_(outer_) {
  gtk_widget_show(gtkLabel_);
}

void TGtkLabelHandle::UpdateBounds() {
  MoveToPlace();
  // A wrapping label breaks its lines at its width.
  const int lineWidth = label_.WordWrap() ? std::max(label_.Width(), 1) : -1;
  if (label_.AutoSize()) {
    gtk_widget_set_size_request(outer_, -1, -1);
    gtk_widget_set_size_request(gtkLabel_, lineWidth, -1);
    const GtkRequisition natural = MinimumSize(outer_);
    label_.NaturalSize(natural.width, natural.height);
  }
  if (outer_ != gtkLabel_) gtk_widget_set_size_request(gtkLabel_, lineWidth, -1);
  gtk_widget_set_size_request(outer_, std::max(label_.Width(), 0), std::max(label_.Height(), 0));
}

void TGtkLabelHandle::UpdateText() {
  gtk_label_set_text_with_mnemonic(GTK_LABEL(gtkLabel_), MnemonicLabel(label_.Caption()).c_str());
  UpdateBounds();
}

void TGtkLabelHandle::UpdateStyle() {
  const float xalign[] = {0.0f, 1.0f, 0.5f};
  const GtkJustification justify[] = {GTK_JUSTIFY_LEFT, GTK_JUSTIFY_RIGHT, GTK_JUSTIFY_CENTER};
  SetContentAlignment(gtkLabel_, xalign[label_.Alignment()], 0.0f);
  gtk_label_set_justify(GTK_LABEL(gtkLabel_), justify[label_.Alignment()]);
  gtk_label_set_line_wrap(GTK_LABEL(gtkLabel_), label_.WordWrap());
  UpdateBounds();
}

void TGtkLabelHandle::UpdateColor() {
  const bool coloured = !IsThemeDefault(label_.Color());
  const bool boxed = outer_ != gtkLabel_;
  if (coloured && !boxed) {
    GtkWidget* box = gtk_event_box_new();
    g_object_ref(gtkLabel_);
    if (GtkWidget* parent = gtk_widget_get_parent(gtkLabel_))
      gtk_container_remove(GTK_CONTAINER(parent), gtkLabel_);
    gtk_container_add(GTK_CONTAINER(box), gtkLabel_);
    ReplaceOuter(box);
    g_object_unref(gtkLabel_);
  } else if (!coloured && boxed) {
    g_object_ref(gtkLabel_);
    gtk_container_remove(GTK_CONTAINER(outer_), gtkLabel_);
    ReplaceOuter(gtkLabel_);
    g_object_unref(gtkLabel_);
  }
  if (coloured) ApplyColor(outer_, label_.Color(), TColorPart::Ground);
}

}  // namespace classlib
