#pragma once

#include <string_view>

#include "controls/CustomForm.h"

namespace classlib {

// Shows the faults of a save that does not read in the form's notice, below its client area
// (TCustomForm::SetNotice): the first lines whole, and how many more standard error has. The
// form keeps one notice, which the next faults take over and a good save clears.
void ShowFaults(TCustomForm& form, std::string_view faultLines);

}  // namespace classlib
