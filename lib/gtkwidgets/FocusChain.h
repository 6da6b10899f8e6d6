#pragma once

#include <gtk/gtk.h>

namespace classlib {

class TObject;
class TWinControl;

// The focus chain of a client area, set again once after any number of changes of its
// children's tab order: before the loop dispatches its next event, so that a key always finds
// it up to date, and in time linear in the children however many are added one by one.
class TFocusChain {
 public:
  TFocusChain(GtkContainer* clientArea, const TWinControl& control)
      : clientArea_(clientArea), control_(control) {}
  ~TFocusChain();
  TFocusChain(const TFocusChain&) = delete;
  TFocusChain& operator=(const TFocusChain&) = delete;

  // The tab order changed: the chain is set again soon.
  void Changed();
  // Sets it now, if a change is waiting.
  void Flush();

  TObject* Sender() const;

 private:
  void Due();
  template <auto, gboolean>
  friend struct TGuardedSource;

  GtkContainer* clientArea_;
  const TWinControl& control_;
  guint pending_ = 0;
};

}  // namespace classlib
