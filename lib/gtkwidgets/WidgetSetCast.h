#pragma once

#include <cassert>

namespace classlib {

// A downcast across the widget-set seam: every control handle and window icon that this widget
// set is handed was made by it. Debug builds check that.
template <class To, class From>
To* WidgetSetCast(From* from) {
  assert(!from || dynamic_cast<To*>(from));
  return static_cast<To*>(from);
}

}  // namespace classlib
