#include "gtkwidgets/GtkTrackBar.h"

#include <algorithm>
#include <cmath>

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkTrackBarHandle, TTrackBar)

TGtkTrackBarHandle::TGtkTrackBarHandle(TTrackBar& trackBar)
    : TGtkControlHandle(trackBar, NewScale(GTK_ORIENTATION_HORIZONTAL, 0, 10, 1), nullptr),
      trackBar_(trackBar),
      range_(GTK_RANGE(outer_)) {
  gtk_scale_set_draw_value(GTK_SCALE(outer_), FALSE);
  gtk_scale_set_digits(GTK_SCALE(outer_), 0);
  gtk_range_set_round_digits(range_, 0);
  gtk_range_set_increments(range_, 1, 2);
  Connect<&TGtkTrackBarHandle::ValueChanged>(outer_, "value-changed", *this);
}

void TGtkTrackBarHandle::UpdateState() {
  assigning_ = true;
  // The toolkit's range needs a maximum above its minimum.
  const double min = trackBar_.Min(), max = std::max(double(trackBar_.Max()), min + 1);
  gtk_range_set_range(range_, min, max);
  gtk_range_set_value(range_, trackBar_.Position());
  assigning_ = false;
}

void TGtkTrackBarHandle::UpdateStyle() {
  gtk_orientable_set_orientation(GTK_ORIENTABLE(outer_), trackBar_.Orientation() == trVertical
                                                             ? GTK_ORIENTATION_VERTICAL
                                                             : GTK_ORIENTATION_HORIZONTAL);
}

void TGtkTrackBarHandle::ValueChanged() {
  if (!assigning_) trackBar_.Moved(int32_t(std::lround(gtk_range_get_value(range_))));
}

}  // namespace classlib
