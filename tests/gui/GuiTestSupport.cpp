/*
 * Drives GTK from inside the test process and reads back what it shows. Keys and clicks go out
 * through the X server, so nothing has happened when they are sent: PressKey and ClickWidget end
 * in Settle, which runs the main loop until the answers are handled. PumpUntil is the timed wait
 * under Settle and WaitForFocus. SendDelete hands its event straight to GTK and does not settle.
 * The style, button and monitor queries have one body for GTK 3 and one for GTK 2.
 */
#include "GuiTestSupport.h"

#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

// The condition is tested before the clock, so one that already holds succeeds even with no time
// left. The clock is read only between iterations: a handler that runs long, or runs a loop of its
// own, can carry the wait past `seconds`.
bool PumpUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    // The iteration must not block, or a quiet loop would sleep past the deadline; the 2 ms pause,
    // taken only when nothing was dispatched, keeps the wait from spinning.
    if (!g_main_context_iteration(nullptr, FALSE)) usleep(2000);
  }
  return true;
}

void Settle() {
  // The round trip makes the server answer everything sent so far; the events it sent before
  // its answer are then in the queue, and are handled with whatever they start.
  for (int round = 0; round < 2; ++round) {
    gdk_display_sync(gdk_display_get_default());
    // The cap ends the drain when some source is always ready, such as an idle function that never
    // stops.
    for (int i = 0; i < 10000 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
#if GTK_CHECK_VERSION(3, 0, 0)
    // GTK 3 sizes and draws its windows at the ticks of their frame clocks: each shown window
    // goes through a whole tick.
    // (A window that is not drawn, a minimised one, is waited for a short while.)
    if (round == 0) {
      GList* windows = gtk_window_list_toplevels();
      for (GList* w = windows; w; w = w->next) {
        GtkWidget* window = GTK_WIDGET(w->data);
        GdkFrameClock* clock =
            gtk_widget_get_mapped(window) ? gtk_widget_get_frame_clock(window) : nullptr;
        if (!clock) continue;
        bool painted = false;
        const gulong id = g_signal_connect_swapped(
            clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
        // An idle window's clock may not tick by itself, so a redraw is asked for; otherwise the
        // wait below could use up its half second.
        gtk_widget_queue_draw(window);
        PumpUntil([&] { return painted; }, 0.5);
        // The handler holds the address of a local variable, so it must go before the scope ends,
        // also when the wait timed out.
        g_signal_handler_disconnect(clock, id);
      }
      g_list_free(windows);
    }
#endif
  }
}

// The window must be realized. A key whose handler runs a modal loop keeps Settle, and so this
// call, from returning until that loop ends; a test that has to answer such a loop sets up its
// answer beforehand.
void PressKey(GtkWidget* window, guint keyval, GdkModifierType modifiers) {
  GdkWindow* w = gtk_widget_get_window(window);
  gdk_test_simulate_key(w, -1, -1, keyval, modifiers, GDK_KEY_PRESS);
  gdk_test_simulate_key(w, -1, -1, keyval, modifiers, GDK_KEY_RELEASE);
  Settle();
}

// For a widget without its own window, an allocation at x 10 with width 80 gives a click at x 50.
void ClickWidget(GtkWidget* widget) {
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  GdkWindow* w = gtk_widget_get_window(widget);
  // Widgets without a window of their own are positioned in their parent's window.
  const int x = a.x + a.width / 2, y = a.y + a.height / 2;
  gdk_test_simulate_button(w, x, y, 1, GdkModifierType(0), GDK_BUTTON_PRESS);
  gdk_test_simulate_button(w, x, y, 1, GdkModifierType(0), GDK_BUTTON_RELEASE);
  Settle();
}

void SendDelete(GtkWidget* window) {
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  // gdk_event_free releases the event's window, so the event needs a reference of its own.
  event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
  event->any.send_event = TRUE;
  gtk_main_do_event(event);
  gdk_event_free(event);
}

std::vector<GtkWidget*> Children(GtkWidget* container) {
  std::vector<GtkWidget*> result;
  GList* list = gtk_container_get_children(GTK_CONTAINER(container));
  for (GList* l = list; l; l = l->next) result.push_back(GTK_WIDGET(l->data));
  g_list_free(list);
  return result;
}

// With several message boxes visible, the last in GTK's list is answered.
GtkWidget* FindMessageBox() {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
      found = GTK_WIDGET(w->data);
  g_list_free(windows);
  return found;
}

namespace {
// Asks the window manager to activate `window`, as a pager does (source indication 2).
void Activate(GtkWidget* window) {
  GdkWindow* w = gtk_widget_get_window(window);
  GdkDisplay* display = gdk_window_get_display(w);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = GDK_WINDOW_XID(w);
  event.xclient.message_type = gdk_x11_get_xatom_by_name_for_display(display, "_NET_ACTIVE_WINDOW");
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;
  event.xclient.data.l[1] = CurrentTime;
  // The message names the window but goes to the root window, where the window manager listens for
  // such requests.
  XSendEvent(GDK_DISPLAY_XDISPLAY(display),
             GDK_WINDOW_XID(gdk_screen_get_root_window(gdk_window_get_screen(w))), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}
}  // namespace

bool WaitForFocus(GtkWidget* window, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  auto focused = [&] {
    return gtk_widget_get_mapped(window) && gtk_window_has_toplevel_focus(GTK_WINDOW(window));
  };
  if (!PumpUntil([&] { return gtk_widget_get_mapped(window); }, seconds)) return false;
  // The window manager gets a second to give the focus itself before the first request, and a
  // second after each further one. The deadline is checked between these tries, so the wait can
  // overrun by about a second.
  while (!PumpUntil(focused, 1)) {
    if (std::chrono::steady_clock::now() > end) return false;
    Activate(window);
  }
  return true;
}

guint TestTimeout(guint milliseconds, GSourceFunc function, gpointer data) {
  return g_timeout_add(milliseconds, function, data);
}

guint TestIdle(GSourceFunc function, gpointer data) {
  return g_idle_add(function, data);
}

guint After(guint milliseconds, std::function<void()> action) {
  // GLib runs the destroy function both after the action has returned and on g_source_remove, so
  // the copy on the heap is freed once either way. The source is gone once it has run; callers
  // remove only one that has not.
  return g_timeout_add_full(
      G_PRIORITY_DEFAULT, milliseconds,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return FALSE;
      },
      new std::function<void()>(std::move(action)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

#if GTK_CHECK_VERSION(3, 0, 0)

namespace {
TRgb Rgb(const GdkRGBA& c) {
  // Adding 0.5 rounds to the nearest step: 0.5 gives 32768, and 1.0 gives 65535.5, cut to 65535.
  auto channel = [](double v) { return guint16(v * 0xFFFF + 0.5); };
  return {channel(c.red), channel(c.green), channel(c.blue)};
}
}  // namespace

TRgb ShownColor(GtkWidget* widget, classlib::TColorPart /*part*/, bool hover) {
  // The part is the widget's own node: a field's, a button's, a layout's.
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  const GtkStateFlags state = hover ? GTK_STATE_FLAG_PRELIGHT : GTK_STATE_FLAG_NORMAL;
  // The state is changed on a saved context, so the widget keeps its own state after the restore.
  gtk_style_context_save(context);
  gtk_style_context_set_state(context, state);
  GdkRGBA* color = nullptr;
  gtk_style_context_get(context, state, "background-color", &color, nullptr);
  gtk_style_context_restore(context);
  const TRgb rgb = Rgb(*color);
  gdk_rgba_free(color);
  return rgb;
}

TRgb ThemeFaceColor() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GdkRGBA color{};
  // The window is never shown and only lends its style context. A theme without this colour name
  // leaves the zeros, which read as black.
  gtk_style_context_lookup_color(gtk_widget_get_style_context(window), "theme_bg_color", &color);
  gtk_widget_destroy(window);
  return Rgb(color);
}

std::vector<GtkWidget*> DialogButtons(GtkWidget* dialog) {
  std::vector<GtkWidget*> buttons;
  std::function<void(GtkWidget*)> walk = [&](GtkWidget* widget) {
    if (GTK_IS_BUTTON(widget)) return buttons.push_back(widget);
    if (GTK_IS_CONTAINER(widget))
      for (GtkWidget* child : Children(widget)) walk(child);
  };
  walk(gtk_dialog_get_content_area(GTK_DIALOG(dialog)));
  walk(gtk_widget_get_parent(gtk_dialog_get_content_area(GTK_DIALOG(dialog))));
  // The second walk starts at the content area's parent and meets the content area's buttons
  // again, so duplicates are removed. The result is in address order, not screen order, and
  // includes buttons inside the content.
  std::sort(buttons.begin(), buttons.end());
  buttons.erase(std::unique(buttons.begin(), buttons.end()), buttons.end());
  return buttons;
}

GdkRectangle FirstMonitor() {
  GdkRectangle place;
  gdk_monitor_get_geometry(gdk_display_get_monitor(gdk_display_get_default(), 0), &place);
  return place;
}

#else

namespace {
TRgb Rgb(const GdkColor& c) {
  return {c.red, c.green, c.blue};
}
}  // namespace

TRgb ShownColor(GtkWidget* widget, classlib::TColorPart part, bool hover) {
  GtkStyle* style = gtk_widget_get_style(widget);
  const GtkStateType state = hover ? GTK_STATE_PRELIGHT : GTK_STATE_NORMAL;
  // GTK 2 keeps the background of text fields in `base` and that of other parts in `bg`.
  return Rgb(part == classlib::TColorPart::Field ? style->base[state] : style->bg[state]);
}

TRgb ThemeFaceColor() {
  GtkWidget* button = gtk_button_new();
  // A widget that was never shown may not have the theme's style attached yet.
  gtk_widget_ensure_style(button);
  const TRgb rgb = Rgb(gtk_widget_get_style(button)->bg[GTK_STATE_NORMAL]);
  gtk_widget_destroy(button);
  return rgb;
}

std::vector<GtkWidget*> DialogButtons(GtkWidget* dialog) {
  return Children(gtk_dialog_get_action_area(GTK_DIALOG(dialog)));
}

GdkRectangle FirstMonitor() {
  GdkRectangle place;
  gdk_screen_get_monitor_geometry(gdk_screen_get_default(), 0, &place);
  return place;
}

#endif

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  // The counts are in pages: 2500 resident pages of 4096 bytes make 10,240,000. If the file cannot
  // be read, the result is 0.
  statm >> pages >> resident;
  return resident * size_t(sysconf(_SC_PAGESIZE));
}
