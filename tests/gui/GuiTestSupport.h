#pragma once

// Support for the tests that run the class library on a real (virtual) X display, in process.

#include <gtk/gtk.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "gtkwidgets/Toolkit.h"

// The resident memory of the process, in bytes. AddressSanitizer keeps freed memory in
// quarantine: there resident memory says nothing about leaks, which its leak checker finds
// instead, and kResidentMemoryTells is false.
size_t ResidentBytes();
#if defined(__SANITIZE_ADDRESS__)
#define GUI_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GUI_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef GUI_TEST_ADDRESS_SANITIZER
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif

// Dispatches toolkit events until `done` holds or `seconds` pass; answers whether it held.
bool PumpUntil(const std::function<bool()>& done, double seconds = 5);
// Handles every event that the X server has sent in answer to what this process did so far, and
// what those events start: after it, nothing that was caused by an earlier step is still to come.
void Settle();

// Presses and releases a key in `window`, as the keyboard would (through the X server).
void PressKey(GtkWidget* window, guint keyval, GdkModifierType modifiers = GdkModifierType(0));
// Clicks the middle of `widget` with the first mouse button.
void ClickWidget(GtkWidget* widget);
// The window manager's close request.
void SendDelete(GtkWidget* window);

// The children of a container, in order.
std::vector<GtkWidget*> Children(GtkWidget* container);
// Waits until `window` is mapped and has the keyboard focus. The window manager gives a new
// window the focus, unless its rules against focus stealing hold it back; then the window is
// activated the way a task bar or a click on it would, until `seconds` pass.
bool WaitForFocus(GtkWidget* window, double seconds = 10);
// The visible message box of the program, or null.
GtkWidget* FindMessageBox();

// The test's own hand on the loop: `function` called with `data` every `milliseconds` (or when
// nothing else is pending) until it answers FALSE. The library's own sources go through its
// guarded source, whose header forbids these functions after it; a test's do not.
guint TestTimeout(guint milliseconds, GSourceFunc function, gpointer data);
guint TestIdle(GSourceFunc function, gpointer data);
// Calls `action` once, `milliseconds` from now, from the loop; answers the source, which
// g_source_remove takes back.
guint After(guint milliseconds, std::function<void()> action);

// What the tests read of the toolkit, which GTK 2 and GTK 3 keep in different places.
// The colour the widget's style gives `part` of `widget` (normal, or under the pointer): what the
// toolkit paints there.
using TRgb = std::array<guint16, 3>;
TRgb ShownColor(GtkWidget* widget, classlib::TColorPart part, bool hover = false);
// The colour of a button's face as the theme has it (the library's clBtnFace).
TRgb ThemeFaceColor();
// The buttons of a dialog's row of buttons.
std::vector<GtkWidget*> DialogButtons(GtkWidget* dialog);
// The first monitor's place on the screen.
GdkRectangle FirstMonitor();
