#include "gtkwidgets/GtkProgressBar.h"

#include <algorithm>

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkProgressBarHandle, TProgressBar)

TGtkProgressBarHandle::TGtkProgressBarHandle(TProgressBar& progressBar)
    : TGtkControlHandle(progressBar, gtk_progress_bar_new(), nullptr), progressBar_(progressBar) {}

void TGtkProgressBarHandle::UpdateState() {
  // The toolkit needs a maximum above the minimum.
  const double min = progressBar_.Min(), max = std::max(double(progressBar_.Max()), min + 1);
  const double fraction = progressBar_.Fraction();
  ShowProgress(GTK_PROGRESS_BAR(outer_), fraction, min + fraction * (max - min), min, max);
}

void TGtkProgressBarHandle::UpdateStyle() {
  SetProgressVertical(GTK_PROGRESS_BAR(outer_), progressBar_.Orientation() == pbVertical);
}

}  // namespace classlib
