/*
 * Passes a caught exception to the installed handler, or else logs it.
 */
#include "base/ExceptionHook.h"

#include <exception>

#include "base/DebugLog.h"
#include "base/Exceptions.h"

namespace classlib {

namespace {
TExceptionHandler installed = nullptr;
}

void SetExceptionHandler(TExceptionHandler handler) {
  installed = handler;
}

void HandleCaughtException(TObject* sender) noexcept {
  try {
    // An exception thrown by the handler itself is also caught and logged below.
    if (installed) return installed(sender);
    // Rethrows the current exception so that the clauses below can tell its type.
    throw;
  } catch (const Exception& e) {
    DebugLn(std::string(e.ClassName()) + ": " + e.Message());
  } catch (const std::exception& e) {
    DebugLn(e.what());
  } catch (...) {
    DebugLn("unknown exception");
  }
}

}  // namespace classlib
