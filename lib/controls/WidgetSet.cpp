#include "controls/WidgetSet.h"

#include "base/Exceptions.h"
#include "base/Messages.h"
#include "controls/Control.h"

namespace classlib {

std::unique_ptr<TControlHandle> TWidgetSet::CreateHandle(TWinControl& control) {
  const TClassInfo& cls = control.ClassType();
  if (THandleMaker make = handles_.Find(cls)) return make(control);
  // A class whose controls have a handle, in a program linked without it: the program names the
  // class in code but in none of its texts (classlib_add_forms ... FIXED).
  if (const TClassInfo* shown = cls.HandleClass())
    throw EComponentError(Format(msg::HandleNotLinked, {shown->name}));
  return nullptr;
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
