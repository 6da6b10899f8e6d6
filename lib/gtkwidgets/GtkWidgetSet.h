#pragma once

#include "controls/WidgetSet.h"

namespace classlib {

// The handle classes of the GTK widget set, each registered beside its own code for the controls
// it serves:
//   CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkButtonHandle, TButton)
// The handles are written once and built for GTK 2 and for GTK 3 (Toolkit.h); a program links
// one of the two.
THandleRegistry& GtkHandles();

// What the GTK widget set does alike on either toolkit: the loop, the screen, icons, message
// boxes, file choosers and menus. The toolkit's own widget set (TGtk2WidgetSet, TGtk3WidgetSet)
// initialises GTK and then calls Started.
class TGtkWidgetSet : public TWidgetSet {
 public:
  ~TGtkWidgetSet() override;

  void ProcessPendingEvents(const bool& stop) override;
  void WaitForEvent() override;

  TScreenInfo ScreenInfo() override;
  std::unique_ptr<TWindowIcon> CreateWindowIcon(const TIconImage& image) override;
  TMessageBoxAnswer ShowErrorBox(std::string_view caption, std::string_view text,
                                 bool withCancel) override;
  int32_t ShowMessageBox(std::string_view caption, std::string_view text, TMsgDlgType type,
                         TMsgDlgButtons buttons) override;
  TFileDialogAnswer ShowFileDialog(const TFileDialogRequest& request) override;
  std::unique_ptr<TMenuHandle> CreateMenuHandle(TMenu& menu, bool bar) override;

 protected:
  TGtkWidgetSet() : TWidgetSet(GtkHandles()) {}
  // Once GTK has taken its options out of the arguments: the widget set's own ("--no-transient"),
  // and GLib's messages of the default domain to the debug log.
  void Started(int argc, char** argv);

 private:
  unsigned logHandler_ = 0;
};

}  // namespace classlib
