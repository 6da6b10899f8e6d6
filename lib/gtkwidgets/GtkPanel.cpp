#include "gtkwidgets/GtkPanel.h"

#include <algorithm>

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkPanelHandle, TPanel)

TGtkPanelHandle::TGtkPanelHandle(TPanel& panel)
    : TGtkContainerHandle(panel, gtk_frame_new(nullptr)),
      panel_(panel),
      caption_(gtk_label_new(nullptr)) {
  gtk_container_add(GTK_CONTAINER(outer_), GTK_WIDGET(ClientArea()));
  // First on the client area, so that the children lie above it.
  gtk_layout_put(ClientArea(), caption_, 0, 0);
}

void TGtkPanelHandle::UpdateText() {
  gtk_label_set_text_with_mnemonic(GTK_LABEL(caption_), MnemonicLabel(panel_.Caption()).c_str());
  if (panel_.Caption().empty())
    gtk_widget_hide(caption_);
  else
    gtk_widget_show(caption_);
  PlaceCaption();
}

void TGtkPanelHandle::UpdateStyle() {
  const GtkShadowType shadows[] = {GTK_SHADOW_NONE, GTK_SHADOW_IN, GTK_SHADOW_OUT};
  gtk_frame_set_shadow_type(GTK_FRAME(outer_), shadows[panel_.BevelOuter()]);
}

void TGtkPanelHandle::ClientAreaSized(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  PlaceCaption();
}

void TGtkPanelHandle::PlaceCaption() {
  const GtkRequisition size = MinimumSize(caption_);
  const int x = std::max((clientWidth_ - size.width) / 2, 0);
  const int y = std::max((clientHeight_ - size.height) / 2, 0);
  // Moving a child makes the toolkit size the client area again: only a new place is worth it.
  if (x == captionX_ && y == captionY_) return;
  captionX_ = x;
  captionY_ = y;
  gtk_layout_move(ClientArea(), caption_, x, y);
}

}  // namespace classlib
