#pragma once

#include <string_view>

#include "controls/CustomForm.h"
#include "controls/Edit.h"

namespace classlib {

// Shows a fault along the bottom of a form, in a read-only yellow field that the form owns, until
// the form's components are made again: what a form that follows its text shows of a save that
// does not read. Only the first line of `faults` is shown. Answers the field.
TEdit& ShowFaultBanner(TCustomForm& form, std::string_view faults);

}  // namespace classlib
