#include "controls/SizeConstraints.h"

#include <algorithm>

#include "controls/Control.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TSizeConstraints::SetMinWidth>("MinWidth"),
    Property<&TSizeConstraints::SetMinHeight>("MinHeight"),
    Property<&TSizeConstraints::SetMaxWidth>("MaxWidth"),
    Property<&TSizeConstraints::SetMaxHeight>("MaxHeight"),
};
}  // namespace

constinit const TClassInfo TSizeConstraints::classInfo{
    .name = "TSizeConstraints", .parent = &TPersistent::classInfo, .properties = kPublished};

void TSizeConstraints::Set(int32_t& field, int32_t value) {
  value = std::max(value, 0);
  if (field == value) return;
  field = value;
  control_.ConstraintsChanged();
}

}  // namespace classlib
