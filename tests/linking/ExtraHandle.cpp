// The extra control's handle, in an archive linked as the library's widget set is.

#include <gtk/gtk.h>

#include "ExtraControl.h"
#include "gtk2/Gtk2WidgetSet.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

class TGtkExtraHandle : public TGtkControlHandle {
 public:
  explicit TGtkExtraHandle(TExtraControl& control)
      : TGtkControlHandle(control, gtk_label_new("extra"), nullptr) {}
};
CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkExtraHandle, TExtraControl)

}  // namespace classlib
