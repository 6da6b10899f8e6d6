#include "gtkwidgets/GtkGroupBox.h"

#include "gtkwidgets/GtkWidgetSet.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkGroupBoxHandle, TGroupBox)

TGtkGroupBoxHandle::TGtkGroupBoxHandle(TGroupBox& groupBox)
    : TGtkContainerHandle(groupBox, gtk_frame_new(nullptr)),
      groupBox_(groupBox),
      label_(gtk_label_new(nullptr)) {
  gtk_frame_set_label_widget(GTK_FRAME(outer_), label_);
  gtk_container_add(GTK_CONTAINER(outer_), GTK_WIDGET(ClientArea()));
  gtk_widget_show(label_);
}

void TGtkGroupBoxHandle::UpdateText() {
  gtk_label_set_text_with_mnemonic(GTK_LABEL(label_), MnemonicLabel(groupBox_.Caption()).c_str());
}

}  // namespace classlib
