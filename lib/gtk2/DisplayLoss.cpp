#include "gtk2/DisplayLoss.h"

// Xlib's names (None, Status, ...) stay in this file.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "base/DebugLog.h"

namespace {
int OnDisplayLost(Display*) {
  DebugLn("The connection to the X display was lost");
  FlushDebugLog();
  std::fflush(stdout);
  _exit(1);
}
}  // namespace

void WatchForDisplayLoss() {
  XSetIOErrorHandler(OnDisplayLost);
}
