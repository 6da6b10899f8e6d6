#pragma once

#include "controls/TrackBar.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

// A track bar: a GtkScale without its value drawn, horizontal or vertical, moving in whole
// steps (arrow keys 1, Page Up and Page Down 2). A value the program did not set is the user's.
class TGtkTrackBarHandle : public TGtkControlHandle {
 public:
  explicit TGtkTrackBarHandle(TTrackBar& trackBar);

 protected:
  void UpdateState() override;
  void UpdateStyle() override;

 private:
  void ValueChanged();

  TTrackBar& trackBar_;
  GtkRange* range_;
  bool assigning_ = false;
};

}  // namespace classlib
