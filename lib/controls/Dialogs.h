#pragma once

#include <cstdint>
#include <string_view>

#include "controls/Button.h"  // the modal results
#include "controls/MessageKinds.h"

namespace classlib {

// Shows `text` in a modal box with an OK button, titled with the application's title, and
// returns when the user has answered.
void ShowMessage(std::string_view text);

// Asks with a modal box titled with the application's title, showing the icon of `type` and
// the buttons in `buttons` (in the order Yes, No, OK, Cancel; the first is the default, and
// Return presses it). Answers the modal result of the button pressed (mrYes, mrNo, mrOk,
// mrCancel); closing the box with Escape or the window's close button answers mrCancel when
// the box has Cancel, else mrNo when it has No, else mrOk. Without a display the text goes to
// standard output and the answer is mrNone.
int32_t MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons);

}  // namespace classlib
