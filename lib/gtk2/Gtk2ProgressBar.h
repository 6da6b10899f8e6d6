#pragma once

#include "controls/ProgressBar.h"
#include "gtk2/Gtk2ControlHandle.h"

namespace classlib {

// A progress bar: a GtkProgressBar, filled left to right or bottom to top. Its value, which a
// screen reader reads, is the bar's Position within Min and Max.
class TGtk2ProgressBarHandle : public TGtk2ControlHandle {
 public:
  explicit TGtk2ProgressBarHandle(TProgressBar& progressBar);

 protected:
  void UpdateState() override;
  void UpdateStyle() override;

 private:
  TProgressBar& progressBar_;
};

}  // namespace classlib
