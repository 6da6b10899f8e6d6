#pragma once

#include "controls/Edit.h"
#include "gtk2/Gtk2ControlHandle.h"

// A single-line field: a GtkEntry. What the user types reaches the edit as an edited text;
// text the program assigns replaces the entry's content without being taken for typing.
class TGtk2EditHandle : public TGtk2ControlHandle {
 public:
  explicit TGtk2EditHandle(TEdit& edit);

 protected:
  void UpdateBounds() override;
  void UpdateText() override;
  void UpdateStyle() override;
  void UpdateColor() override;

 private:
  static void OnChanged(GtkEditable*, gpointer self);
  static gboolean OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer self);
  static void OnStyleSet(GtkWidget*, GtkStyle*, gpointer self);

  TEdit& edit_;
  GtkEntry* entry_;
  bool assigning_ = false;
};
