#pragma once

#include <gtk/gtk.h>

namespace classlib {

// Modal windows (message boxes, the exception report, modal forms) are kept above the window
// they belong to, unless the program was started with "--no-transient".
void SetTransientOrder(bool enabled);

// The window a modal window that is about to open belongs to: the program's active window, or
// else its first visible one; null with the transient order off, or when no other is shown.
GtkWindow* TransientParentFor(GtkWindow* modal);

}  // namespace classlib
