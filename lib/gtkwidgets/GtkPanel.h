#pragma once

#include "controls/Panel.h"
#include "gtkwidgets/GtkContainer.h"

namespace classlib {

// A panel: a GtkFrame without a label, its shadow the bevel (none, in, out), around the client
// area, on whose middle the caption lies under the children.
class TGtkPanelHandle : public TGtkContainerHandle {
 public:
  explicit TGtkPanelHandle(TPanel& panel);

 protected:
  void UpdateText() override;
  void UpdateStyle() override;
  void ClientAreaSized(int width, int height) override;

 private:
  void PlaceCaption();

  TPanel& panel_;
  GtkWidget* caption_;
  int clientWidth_ = 0, clientHeight_ = 0;
  int captionX_ = 0, captionY_ = 0;
};

}  // namespace classlib
