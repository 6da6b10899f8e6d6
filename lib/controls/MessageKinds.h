#pragma once

#include "base/TypeInfo.h"

namespace classlib {

// What a message box says about its text: the icon it shows.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
PUBLISHED_ENUM(TMsgDlgType, "mtWarning", "mtError", "mtInformation", "mtConfirmation")
// The buttons a message box offers; each answers with its modal result (mrYes, mrNo, mrOk,
// mrCancel).
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel };
PUBLISHED_ENUM(TMsgDlgBtn, "mbYes", "mbNo", "mbOK", "mbCancel")
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

}  // namespace classlib
