#pragma once

namespace classlib {

class TObject;

// Where exceptions caught at a boundary that must not let them pass (a toolkit callback, a
// loop pass) are handed: the application object installs itself here. Call only from inside a
// catch block; without a handler the exception is dropped after a line on the debug log.
using TExceptionHandler = void (*)(TObject* sender);
void SetExceptionHandler(TExceptionHandler handler);
void HandleCaughtException(TObject* sender) noexcept;

}  // namespace classlib
