#include "controls/WidgetSet.h"

#include "controls/Control.h"

namespace classlib {

std::unique_ptr<TControlHandle> TWidgetSet::CreateHandle(TWinControl& control) {
  THandleMaker make = handles_.Find(control.ClassType());
  return make ? make(control) : nullptr;
}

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
