#include "controls/WidgetSet.h"

namespace {
TWidgetSet* current = nullptr;
}

TWidgetSet* WidgetSet() {
  return current;
}
void SetWidgetSet(TWidgetSet* widgetSet) {
  current = widgetSet;
}
