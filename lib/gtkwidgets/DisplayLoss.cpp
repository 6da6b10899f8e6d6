#include "gtkwidgets/DisplayLoss.h"

// Xlib's names (None, Status, ...) stay in this file.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "base/DebugLog.h"

namespace classlib {

namespace {
int OnDisplayLost(Display*) noexcept {
  try {
    DebugLn("The connection to the X display was lost");
  } catch (...) {  // the line is lost with the display; the process ends all the same
  }
  FlushDebugLog();
  std::fflush(stdout);
  _exit(1);
}
}  // namespace

void WatchForDisplayLoss() {
  XSetIOErrorHandler(OnDisplayLost);
}

}  // namespace classlib
