#pragma once

#include <string>

#include "gtkwidgets/GtkWidgetSet.h"

namespace classlib {

// The GTK 3 widget set. Creating it initialises GTK with the process's arguments (GTK takes out
// the options it knows and opens the display its backend finds: Wayland when WAYLAND_DISPLAY is
// set, else X11; it ends the process when it cannot), routes GLib's messages to the debug log and
// applies the program's style sheet, if it has one.
class TGtk3WidgetSet final : public TGtkWidgetSet {
 public:
  // `styleSheet`: the CSS file to apply to every widget of the program, above the theme and the
  // user's own style sheet, when it exists.
  TGtk3WidgetSet(int* argc, char*** argv, const std::string& styleSheet);
};

}  // namespace classlib
