#pragma once

#include <string>

#include "controls/WidgetSet.h"

namespace classlib {

// The handle classes of the GTK 2 widget set, each registered beside its own code for the
// controls it serves:
//   CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkButtonHandle, TButton)
THandleRegistry& GtkHandles();

// The GTK 2 widget set. Creating it initialises GTK with the process's arguments (GTK takes out
// the options it knows and opens the display, or ends the process when it cannot), routes GLib's
// messages to the debug log and applies the program's resource file, if it has one.
class TGtk2WidgetSet : public TWidgetSet {
 public:
  // `rcFile`: the GTK resource file to parse when it exists.
  TGtk2WidgetSet(int* argc, char*** argv, const std::string& rcFile);
  ~TGtk2WidgetSet() override;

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

 private:
  unsigned logHandler_ = 0;
};

}  // namespace classlib
