#pragma once

// The one way the widget set hands a function to GTK for a signal. A handle names one of its
// own member functions; the trampoline that GTK calls runs that member, whole, inside the
// exception barrier, with the handle's sender (its control) as the object that raised what
// escapes. No body of a signal handler can run outside the barrier: the member is only ever
// called from here. Loop sources are guarded the same way (base/GuardedSource.h).

#include <glib-object.h>

#include "base/Guarded.h"
#include "base/GuardedSource.h"

namespace classlib {

template <auto Member, auto... Answer>
struct TGuardedSignal;

// `Member` takes the signal's arguments after the emitting instance and returns nothing. A
// signal that wants an answer (an event signal's "handled") gets `Answer` whatever the member
// did, exceptions included.
template <class Handle, class... Args, void (Handle::*Member)(Args...), auto... Answer>
struct TGuardedSignal<Member, Answer...> {
  static_assert(sizeof...(Answer) <= 1, "a signal has at most one answer");

  static auto Trampoline(gpointer /*instance*/, Args... args, gpointer self) noexcept {
    auto& handle = *static_cast<Handle*>(self);
    Guarded(handle.Sender(), [&] { (handle.*Member)(args...); });
    if constexpr (sizeof...(Answer) == 1) return (Answer, ...);
  }

  static gulong Connect(gpointer instance, const char* signal, Handle& handle, bool after = false) {
    const GCallback callback = reinterpret_cast<GCallback>(&Trampoline);
    return g_signal_connect_data(instance, signal, callback, &handle, nullptr,
                                 after ? G_CONNECT_AFTER : GConnectFlags(0));
  }
};

// `Member` answers the signal itself (an event signal's "handled"); `Answer` is the answer when
// it raises.
template <class Handle, class... Args, gboolean (Handle::*Member)(Args...), auto Answer>
struct TGuardedSignal<Member, Answer> {
  static gboolean Trampoline(gpointer /*instance*/, Args... args, gpointer self) noexcept {
    auto& handle = *static_cast<Handle*>(self);
    gboolean answer = Answer;
    Guarded(handle.Sender(), [&] { answer = (handle.*Member)(args...); });
    return answer;
  }

  static gulong Connect(gpointer instance, const char* signal, Handle& handle, bool after = false) {
    const GCallback callback = reinterpret_cast<GCallback>(&Trampoline);
    return g_signal_connect_data(instance, signal, callback, &handle, nullptr,
                                 after ? G_CONNECT_AFTER : GConnectFlags(0));
  }
};

}  // namespace classlib

// Past this point a source of the widget set connects signals through TGuardedSignal alone: a
// raw connection, whose handler would run outside the barrier, does not compile.
#undef g_signal_connect
#undef g_signal_connect_after
#undef g_signal_connect_swapped
#pragma GCC poison g_signal_connect g_signal_connect_after g_signal_connect_swapped
#pragma GCC poison g_signal_connect_data g_signal_connect_object g_signal_connect_closure
#pragma GCC poison g_signal_connect_closure_by_id
