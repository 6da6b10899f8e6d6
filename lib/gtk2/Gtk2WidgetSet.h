#pragma once

#include <string>

#include "gtkwidgets/GtkWidgetSet.h"

namespace classlib {

// The GTK 2 widget set. Creating it sets the toolkit's locale from the environment, initialises
// GTK with the process's arguments (GTK takes out the options it knows and opens the display, or
// ends the process when it cannot), routes GLib's messages to the debug log and applies the
// program's resource file, if it has one.
class TGtk2WidgetSet final : public TGtkWidgetSet {
 public:
  // `rcFile`: the GTK resource file to parse when it exists.
  TGtk2WidgetSet(int* argc, char*** argv, const std::string& rcFile);
};

}  // namespace classlib
