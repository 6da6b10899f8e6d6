#pragma once

#include "controls/ProgressBar.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A progress bar: a GtkProgressBar, filled left to right or bottom to top. Its value, which a
// screen reader reads, is the bar's Position within Min and Max.
class TGtkProgressBarHandle : public TGtkControlHandle {
 public:
  explicit TGtkProgressBarHandle(TProgressBar& progressBar);

 protected:
  void UpdateState() override;
  void UpdateStyle() override;

 private:
  TProgressBar& progressBar_;
};

}  // namespace classlib
