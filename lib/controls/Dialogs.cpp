/*
 * Message boxes go through the widget set; without one, the text is printed and the call returns
 * at once.
 */
#include "controls/Dialogs.h"

#include <cstdio>
#include <string>

#include "base/ProgramBusy.h"
#include "controls/Button.h"
#include "controls/CustomForm.h"
#include "controls/WidgetSet.h"

namespace classlib {

void ShowMessage(std::string_view text) {
  MessageDlg(text, mtInformation, {mbOK});
}

int32_t MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
  // Without a form host the title is empty.
  const std::string title = FormHost() ? FormHost()->Title() : std::string();
  if (!WidgetSet()) {
    std::printf("%s\n", std::string(text).c_str());
    std::fflush(stdout);
    return mrNone;
  }
  // Held until the box is answered: locals are destroyed only after the return expression has run.
  const TProgramBusy asking;
  return WidgetSet()->ShowMessageBox(title, text, type, buttons);
}

}  // namespace classlib
