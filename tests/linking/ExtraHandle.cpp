// The extra control's handle, in an archive linked as the library's widget set is.

#include <gtk/gtk.h>

#include "ExtraControl.h"
#include "gtk2/Gtk2ControlHandle.h"
#include "gtk2/Gtk2WidgetSet.h"

namespace classlib {

class TGtk2ExtraHandle : public TGtk2ControlHandle {
 public:
  explicit TGtk2ExtraHandle(TExtraControl& control)
      : TGtk2ControlHandle(control, gtk_label_new("extra"), nullptr) {}
};
CLASSLIB_REGISTER_HANDLE(Gtk2Handles(), TGtk2ExtraHandle, TExtraControl)

}  // namespace classlib
