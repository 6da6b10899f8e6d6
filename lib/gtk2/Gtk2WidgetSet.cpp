#include "gtk2/Gtk2WidgetSet.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>

#include "base/DebugLog.h"
#include "gtk2/DisplayLoss.h"
#include "gtk2/Gtk2Button.h"
#include "gtk2/Gtk2Edit.h"
#include "gtk2/Gtk2Form.h"
#include "gtk2/Gtk2WindowIcon.h"

namespace {

void LogToDebugLog(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
  const char* kind = (level & G_LOG_LEVEL_ERROR)      ? "ERROR"
                     : (level & G_LOG_LEVEL_CRITICAL) ? "CRITICAL"
                     : (level & G_LOG_LEVEL_WARNING)  ? "WARNING"
                     : (level & G_LOG_LEVEL_MESSAGE)  ? "Message"
                     : (level & G_LOG_LEVEL_INFO)     ? "INFO"
                                                      : "DEBUG";
  std::string line = domain ? std::string(domain) + "-" : std::string();
  DebugLn(line + kind + ": " + (message ? message : ""));
}

// The window an error box belongs to: the program's active window, or else its first visible
// one.
GtkWindow* ActiveWindow() {
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* active = nullptr;
  for (GList* w = windows; w; w = w->next) {
    auto* window = GTK_WINDOW(w->data);
    if (!gtk_widget_get_visible(GTK_WIDGET(window))) continue;
    if (gtk_window_is_active(window)) {
      active = window;
      break;
    }
    if (!active) active = window;
  }
  g_list_free(windows);
  return active;
}

// The toolkit blinks a text cursor for ever, waking the process about 16 times a second while a
// field has the focus. It stops after 10 seconds without input instead (typing starts it again),
// unless the user's own settings give a time.
void StopCursorBlinkingWhenIdle() {
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings ||
      !g_object_class_find_property(G_OBJECT_GET_CLASS(settings), "gtk-cursor-blink-timeout"))
    return;
  gint timeout = 0;
  g_object_get(settings, "gtk-cursor-blink-timeout", &timeout, nullptr);
  if (timeout == G_MAXINT)
    gtk_settings_set_long_property(settings, "gtk-cursor-blink-timeout", 10, "classlib");
}

}  // namespace

TGtk2WidgetSet::TGtk2WidgetSet(int* argc, char*** argv, const std::string& rcFile) {
  gtk_set_locale();
  gtk_init(argc, argv);
  WatchForDisplayLoss();
  for (int i = 1; i < *argc; ++i)
    if (std::strcmp((*argv)[i], "--no-transient") == 0) noTransient_ = true;
  logHandler_ = g_log_set_handler(
      nullptr, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
      LogToDebugLog, nullptr);
  if (!rcFile.empty() && g_file_test(rcFile.c_str(), G_FILE_TEST_IS_REGULAR))
    gtk_rc_parse(rcFile.c_str());
  StopCursorBlinkingWhenIdle();
}

TGtk2WidgetSet::~TGtk2WidgetSet() {
  g_log_remove_handler(nullptr, logHandler_);
}

std::unique_ptr<TControlHandle> TGtk2WidgetSet::CreateHandle(TCustomForm& form) {
  return std::make_unique<TGtk2FormHandle>(form);
}

std::unique_ptr<TControlHandle> TGtk2WidgetSet::CreateHandle(TButton& button) {
  return std::make_unique<TGtk2ButtonHandle>(button);
}

std::unique_ptr<TControlHandle> TGtk2WidgetSet::CreateHandle(TEdit& edit) {
  return std::make_unique<TGtk2EditHandle>(edit);
}

void TGtk2WidgetSet::ProcessPendingEvents() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

void TGtk2WidgetSet::WaitForEvent() {
  g_main_context_iteration(nullptr, TRUE);
}

std::unique_ptr<TWindowIcon> TGtk2WidgetSet::CreateWindowIcon(const TIconImage& image) {
  return std::make_unique<TGtk2WindowIcon>(image);
}

TScreenInfo TGtk2WidgetSet::ScreenInfo() {
  TScreenInfo info;
  GdkScreen* screen = gdk_screen_get_default();
  const double dpi = screen ? gdk_screen_get_resolution(screen) : -1;
  if (dpi > 0) info.pixelsPerInch = int(dpi + 0.5);
  if (GdkVisual* visual = gdk_visual_get_system()) info.colorDepth = visual->depth;
  return info;
}

TMessageBoxAnswer TGtk2WidgetSet::ShowErrorBox(std::string_view caption, std::string_view text,
                                               bool withCancel) {
  GtkWindow* parent = noTransient_ ? nullptr : ActiveWindow();
  const std::string message(text);
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                          GTK_BUTTONS_NONE, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), std::string(caption).c_str());
  GtkWidget* ok = gtk_dialog_add_button(GTK_DIALOG(box), GTK_STOCK_OK, GTK_RESPONSE_OK);
  if (withCancel) gtk_dialog_add_button(GTK_DIALOG(box), GTK_STOCK_CANCEL, GTK_RESPONSE_CANCEL);
  // OK is the default: Return answers it.
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  gtk_widget_grab_focus(ok);
  const int response = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  return response == GTK_RESPONSE_OK       ? TMessageBoxAnswer::Ok
         : response == GTK_RESPONSE_CANCEL ? TMessageBoxAnswer::Cancel
                                           : TMessageBoxAnswer::Other;
}
