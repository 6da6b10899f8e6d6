/*
 * Walks GTK's toplevels once to find a modal window's parent, behind one process-wide switch.
 */
#include "gtkwidgets/TransientParent.h"

namespace classlib {

namespace {
bool transientOrder = true;
}  // namespace

void SetTransientOrder(bool enabled) {
  transientOrder = enabled;
}

GtkWindow* TransientParentFor(GtkWindow* modal) {
  if (!transientOrder) return nullptr;
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* parent = nullptr;
  for (GList* w = windows; w; w = w->next) {
    auto* window = GTK_WINDOW(w->data);
    if (window == modal || !gtk_widget_get_visible(GTK_WIDGET(window))) continue;
    if (gtk_window_is_active(window)) {
      parent = window;
      break;
    }
    // Held only as a fallback: the walk goes on, since a later window may be the active one.
    if (!parent) parent = window;
  }
  // Frees the list alone; the windows stay GTK's.
  g_list_free(windows);
  return parent;
}

}  // namespace classlib
