/*
 * Folds repeated tab-order changes into one update: the first schedules an idle source, later ones
 * find it pending, and that source or an early flush sets the chain.
 */
#include "gtkwidgets/FocusChain.h"

#include "base/GuardedSource.h"
#include "gtkwidgets/GtkControlHandle.h"

namespace classlib {

TFocusChain::~TFocusChain() {
  if (pending_) g_source_remove(pending_);
}

void TFocusChain::Changed() {
  if (!pending_)
    pending_ = TGuardedSource<&TFocusChain::Due, G_SOURCE_REMOVE>::Idle(*this, G_PRIORITY_HIGH);
}

void TFocusChain::Flush() {
  if (!pending_) return;
  g_source_remove(pending_);
  Due();
}

TObject* TFocusChain::Sender() const {
  return const_cast<TWinControl*>(&control_);
}

void TFocusChain::Due() {
  // Cleared first, so that a later change can schedule a new source.
  pending_ = 0;
  SetFocusChain(clientArea_, control_);
}

}  // namespace classlib
