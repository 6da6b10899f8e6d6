#pragma once

#include "base/ExceptionHook.h"
#include "base/ProgramBusy.h"

namespace classlib {

// The exception barrier of every toolkit callback: C++ exceptions never cross a GTK or GLib
// frame. What escapes `body` goes to the application object's exception handling, with
// `sender` as the object that raised it.
template <class Body>
void Guarded(TObject* sender, Body&& body) noexcept {
  const TProgramBusy busy;
  try {
    body();
  } catch (...) {
    HandleCaughtException(sender);
  }
}

}  // namespace classlib
