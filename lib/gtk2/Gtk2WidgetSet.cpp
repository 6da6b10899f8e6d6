#include "gtk2/Gtk2WidgetSet.h"

#include <gtk/gtk.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/DebugLog.h"
#include "controls/Button.h"
#include "gtkwidgets/DisplayLoss.h"
#include "gtkwidgets/GtkMenu.h"
#include "gtkwidgets/GtkWindowIcon.h"
#include "gtkwidgets/TransientParent.h"

namespace classlib {

namespace {

// A message that cannot be logged (no memory for the line) is dropped: nothing may unwind
// through GLib.
void LogToDebugLog(const gchar* domain, GLogLevelFlags level, const gchar* message,
                   gpointer) noexcept try {
  const char* kind = (level & G_LOG_LEVEL_ERROR)      ? "ERROR"
                     : (level & G_LOG_LEVEL_CRITICAL) ? "CRITICAL"
                     : (level & G_LOG_LEVEL_WARNING)  ? "WARNING"
                     : (level & G_LOG_LEVEL_MESSAGE)  ? "Message"
                     : (level & G_LOG_LEVEL_INFO)     ? "INFO"
                                                      : "DEBUG";
  std::string line = domain ? std::string(domain) + "-" : std::string();
  DebugLn(line + kind + ": " + (message ? message : ""));
} catch (...) {
}

// The toolkit blinks a text cursor for ever by default, waking the process about 16 times a
// second while a field has the focus. The widget set's own default stops it after 10 seconds
// without input (typing starts it again). It is given to the toolkit as the first of its
// resource files, so that whatever the user set (their resource files, hellopi.gtkrc, the
// desktop's settings daemon), "blink for ever" included, is read later and wins. The file lives
// in memory for the life of the process: the toolkit reads its resource files again when the
// theme changes. Without it the toolkit's default stays.
void OfferIdleCursorDefault() {
  static bool offered = false;
  if (offered) return;
  offered = true;
  const int fd = memfd_create("classlib-defaults.gtkrc", MFD_CLOEXEC);
  if (fd < 0) return;
  constexpr std::string_view kDefaults = "gtk-cursor-blink-timeout = 10\n";
  if (write(fd, kDefaults.data(), kDefaults.size()) != ssize_t(kDefaults.size())) {
    close(fd);
    return;
  }
  // Setting the list frees the toolkit's own copy of it: keep the names first.
  std::vector<std::string> names{"/proc/self/fd/" + std::to_string(fd)};
  for (gchar** file = gtk_rc_get_default_files(); file && *file; ++file) names.emplace_back(*file);
  std::vector<gchar*> files;
  for (std::string& name : names) files.push_back(name.data());
  files.push_back(nullptr);
  gtk_rc_set_default_files(files.data());
}

}  // namespace

THandleRegistry& GtkHandles() {
  static THandleRegistry handles;
  return handles;
}

TGtk2WidgetSet::TGtk2WidgetSet(int* argc, char*** argv, const std::string& rcFile)
    : TWidgetSet(GtkHandles()) {
  gtk_set_locale();
  OfferIdleCursorDefault();
  gtk_init(argc, argv);
  WatchForDisplayLoss();
  for (int i = 1; i < *argc; ++i)
    if (std::strcmp((*argv)[i], "--no-transient") == 0) SetTransientOrder(false);
  logHandler_ = g_log_set_handler(
      nullptr, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
      LogToDebugLog, nullptr);
  if (!rcFile.empty() && g_file_test(rcFile.c_str(), G_FILE_TEST_IS_REGULAR))
    gtk_rc_parse(rcFile.c_str());
}

TGtk2WidgetSet::~TGtk2WidgetSet() {
  SetTransientOrder(true);
  g_log_remove_handler(nullptr, logHandler_);
}

std::unique_ptr<TMenuHandle> TGtk2WidgetSet::CreateMenuHandle(TMenu& menu, bool bar) {
  return std::make_unique<TGtkMenuHandle>(menu, bar);
}

void TGtk2WidgetSet::ProcessPendingEvents(const bool& stop) {
  while (!stop && g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

void TGtk2WidgetSet::WaitForEvent() {
  g_main_context_iteration(nullptr, TRUE);
}

std::unique_ptr<TWindowIcon> TGtk2WidgetSet::CreateWindowIcon(const TIconImage& image) {
  return std::make_unique<TGtkWindowIcon>(image);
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
  GtkWindow* parent = TransientParentFor(nullptr);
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

int32_t TGtk2WidgetSet::ShowMessageBox(std::string_view caption, std::string_view text,
                                       TMsgDlgType type, TMsgDlgButtons buttons) {
  if (buttons.Empty()) buttons.Include(mbOK);
  constexpr GtkMessageType kTypes[] = {GTK_MESSAGE_WARNING, GTK_MESSAGE_ERROR, GTK_MESSAGE_INFO,
                                       GTK_MESSAGE_QUESTION};
  struct TButtonKind {
    TMsgDlgBtn button;
    const char* stock;
    int32_t result;
  };
  // The responses are the modal results, which the toolkit's own (all negative) cannot be.
  constexpr TButtonKind kButtons[] = {{mbYes, GTK_STOCK_YES, mrYes},
                                      {mbNo, GTK_STOCK_NO, mrNo},
                                      {mbOK, GTK_STOCK_OK, mrOk},
                                      {mbCancel, GTK_STOCK_CANCEL, mrCancel}};
  GtkWindow* parent = TransientParentFor(nullptr);
  const std::string message(text);
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, kTypes[type], GTK_BUTTONS_NONE,
                                          "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), std::string(caption).c_str());
  GtkWidget* first = nullptr;
  int32_t firstResult = mrNone;
  for (const TButtonKind& kind : kButtons) {
    if (!buttons.Contains(kind.button)) continue;
    GtkWidget* button = gtk_dialog_add_button(GTK_DIALOG(box), kind.stock, kind.result);
    if (!first) {
      first = button;
      firstResult = kind.result;
    }
  }
  // The first button is the default: Return answers it.
  gtk_dialog_set_default_response(GTK_DIALOG(box), firstResult);
  gtk_widget_grab_focus(first);
  const int response = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  if (response > 0) return response;
  return buttons.Contains(mbCancel) ? mrCancel : buttons.Contains(mbNo) ? mrNo : mrOk;
}

}  // namespace classlib
