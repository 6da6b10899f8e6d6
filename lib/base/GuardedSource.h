#pragma once

// The one way the library hands a function to GLib's main loop as a source of its own (a
// timeout, an idle call). An owner names one of its own member functions; the trampoline that
// GLib calls runs that member, whole, inside the exception barrier, with the owner's sender (the
// owner itself when it is an object) as the object that raised what escapes. While the program
// is held (an exception report is open) a timeout's member does not run: the source waits for its
// next turn.

#include <glib.h>

#include "base/Guarded.h"
#include "base/Object.h"
#include "base/ProgramHold.h"

namespace classlib {

template <auto Member, gboolean Answer>
struct TGuardedSource;

// `Member` takes nothing and returns nothing; the source goes on (G_SOURCE_CONTINUE) or ends
// (G_SOURCE_REMOVE) after each turn as `Answer` says, whatever the member did, exceptions
// included. A member that removes its own source (or frees its owner, which removes it) may:
// GLib then takes no answer.
template <class Owner, void (Owner::*Member)(), gboolean Answer>
struct TGuardedSource<Member, Answer> {
  // `Holds`: the member runs the program's code, and skips its turn while a report is open. The
  // library's own deferred work runs none and does not hold (a source that is always ready would
  // keep the report's loop from sleeping).
  template <bool Holds>
  static gboolean Trampoline(gpointer self) noexcept {
    if (Holds && TProgramHold::Held()) return G_SOURCE_CONTINUE;
    auto& owner = *static_cast<Owner*>(self);
    Guarded(SenderOf(owner), [&] { (owner.*Member)(); });
    return Answer;
  }

  // Calls the member every `milliseconds` (or once, by `Answer`); answers the source's id.
  static guint Timeout(Owner& owner, guint milliseconds) {
    return g_timeout_add_full(G_PRIORITY_DEFAULT, milliseconds, &Trampoline<true>, &owner, nullptr);
  }
  // Calls the member, library work, once the loop has nothing of a higher priority than
  // `priority` to do.
  static guint Idle(Owner& owner, int priority) {
    return g_idle_add_full(priority, &Trampoline<false>, &owner, nullptr);
  }

 private:
  static TObject* SenderOf(Owner& owner) {
    if constexpr (requires { owner.Sender(); })
      return owner.Sender();
    else
      return &owner;
  }
};

}  // namespace classlib

// Past this point a source of the library adds loop sources through TGuardedSource alone: a raw
// one, whose function would run outside the barrier and under an open report, does not compile.
#pragma GCC poison g_timeout_add g_timeout_add_full g_timeout_add_seconds
#pragma GCC poison g_timeout_add_seconds_full g_timeout_add_once g_timeout_add_seconds_once
#pragma GCC poison g_idle_add g_idle_add_full g_idle_add_once
#pragma GCC poison g_timeout_source_new g_timeout_source_new_seconds g_idle_source_new
