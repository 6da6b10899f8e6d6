/*
 * Keeps the current widget set in a pointer it never deletes.
 */
#include "controls/WidgetSet.h"

namespace classlib {

namespace {
TWidgetSet* current = nullptr;
}

TWidgetSet* WidgetSet() {
  return current;
}
void SetWidgetSet(TWidgetSet* widgetSet) {
  current = widgetSet;
}

}  // namespace classlib
