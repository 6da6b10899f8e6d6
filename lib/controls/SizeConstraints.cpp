/*
 * Publishes the four size limits of a control and tells the control when one of them changes.
 */
#include "controls/SizeConstraints.h"

#include <algorithm>

#include "controls/Control.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TSizeConstraints::SetMinWidth, &TSizeConstraints::MinWidth>("MinWidth"),
    Property<&TSizeConstraints::SetMinHeight, &TSizeConstraints::MinHeight>("MinHeight"),
    Property<&TSizeConstraints::SetMaxWidth, &TSizeConstraints::MaxWidth>("MaxWidth"),
    Property<&TSizeConstraints::SetMaxHeight, &TSizeConstraints::MaxHeight>("MaxHeight"),
};
}  // namespace

constinit const TClassInfo TSizeConstraints::classInfo{
    .name = "TSizeConstraints", .parent = &TPersistent::classInfo, .properties = kPublished};

// Negative values become 0, which means no limit. Setting -5 on a limit that is already 0 is
// therefore no change and does not reach the control.
void TSizeConstraints::Set(int32_t& field, int32_t value) {
  value = std::max(value, 0);
  if (field == value) return;
  field = value;
  control_.ConstraintsChanged();
}

}  // namespace classlib
