#pragma once

#include <gtk/gtk.h>

#include "controls/CustomForm.h"
#include "controls/WidgetSet.h"

namespace classlib {

// A form: a top-level GtkWindow holding a GtkVBox that fills it, with a GtkScrolledWindow
// (both scroll-bar policies "never") around the GtkLayout that is the client area, on which
// the child controls sit at their Left and Top.
class TGtk2FormHandle : public TControlHandle {
 public:
  explicit TGtk2FormHandle(TCustomForm& form);
  ~TGtk2FormHandle() override;

  GtkWindow* Window() const { return GTK_WINDOW(window_); }
  GtkLayout* ClientArea() const { return GTK_LAYOUT(layout_); }

  void Update(TControlAspect aspect) override;
  void SetFocus() override { gtk_window_present(Window()); }
  bool AddChild(TControlHandle& child) override;
  void ReleaseBeforeChildren() override;

 private:
  void Show();
  void ApplySize();
  void UpdateSizeRequest();
  void UpdateStyle();
  void ApplyBorderIcons();
  void UpdateFocusChain();
  void UpdateIconList();

  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
  static void OnSetFocus(GtkWindow*, GtkWidget* widget, gpointer self);
  static void OnClientAllocate(GtkWidget*, GtkAllocation* allocation, gpointer self);
  static void OnRealize(GtkWidget*, gpointer self);

  TCustomForm& form_;
  GtkWidget* window_;
  GtkWidget* vbox_;
  GtkWidget* scrolled_;
  GtkWidget* layout_;
  int clientWidth_ = -1;
  int clientHeight_ = -1;
  bool shown_ = false;
};

}  // namespace classlib
