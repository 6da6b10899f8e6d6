#include "gtkwidgets/GtkProgressBar.h"

#include <algorithm>

#include "gtk2/Gtk2WidgetSet.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkProgressBarHandle, TProgressBar)

TGtkProgressBarHandle::TGtkProgressBarHandle(TProgressBar& progressBar)
    : TGtkControlHandle(progressBar, gtk_progress_bar_new(), nullptr), progressBar_(progressBar) {}

void TGtkProgressBarHandle::UpdateState() {
  // The bar's adjustment holds the range and the value, for the accessible value, and the part
  // filled is the bar's own fraction. The toolkit needs a maximum above the minimum.
  const double min = progressBar_.Min(), max = std::max(double(progressBar_.Max()), min + 1);
  gtk_progress_configure(GTK_PROGRESS(outer_), min + progressBar_.Fraction() * (max - min), min,
                         max);
}

void TGtkProgressBarHandle::UpdateStyle() {
  gtk_progress_bar_set_orientation(GTK_PROGRESS_BAR(outer_),
                                   progressBar_.Orientation() == pbVertical
                                       ? GTK_PROGRESS_BOTTOM_TO_TOP
                                       : GTK_PROGRESS_LEFT_TO_RIGHT);
}

}  // namespace classlib
