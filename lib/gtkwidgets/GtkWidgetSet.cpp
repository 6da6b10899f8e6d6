#include "gtkwidgets/GtkWidgetSet.h"

#include <gtk/gtk.h>

#include <cstring>
#include <string>
#include <string_view>

#include "base/DebugLog.h"
#include "controls/Button.h"
#include "gtkwidgets/GtkMenu.h"
#include "gtkwidgets/GtkWindowIcon.h"
#include "gtkwidgets/Toolkit.h"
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

}  // namespace

THandleRegistry& GtkHandles() {
  static THandleRegistry handles;
  return handles;
}

void TGtkWidgetSet::Started(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--no-transient") == 0) SetTransientOrder(false);
  logHandler_ = g_log_set_handler(
      nullptr, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
      LogToDebugLog, nullptr);
}

TGtkWidgetSet::~TGtkWidgetSet() {
  SetTransientOrder(true);
  if (logHandler_) g_log_remove_handler(nullptr, logHandler_);
}

std::unique_ptr<TMenuHandle> TGtkWidgetSet::CreateMenuHandle(TMenu& menu, bool bar) {
  return std::make_unique<TGtkMenuHandle>(menu, bar);
}

void TGtkWidgetSet::ProcessPendingEvents(const bool& stop) {
  while (!stop && g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

void TGtkWidgetSet::WaitForEvent() {
  g_main_context_iteration(nullptr, TRUE);
}

std::unique_ptr<TWindowIcon> TGtkWidgetSet::CreateWindowIcon(const TIconImage& image) {
  return std::make_unique<TGtkWindowIcon>(image);
}

TScreenInfo TGtkWidgetSet::ScreenInfo() {
  TScreenInfo info;
  GdkScreen* screen = gdk_screen_get_default();
  const double dpi = screen ? gdk_screen_get_resolution(screen) : -1;
  if (dpi > 0) info.pixelsPerInch = int(dpi + 0.5);
  if (GdkVisual* visual = screen ? gdk_screen_get_system_visual(screen) : nullptr)
    info.colorDepth = gdk_visual_get_depth(visual);
  info.scale = ScaleFactor(screen);
  return info;
}

namespace {
// A box's title, which keeps the name a screen reader tells of the box: its kind ("Question",
// "Error"), as the toolkit names it, whichever the toolkit's version would take.
void SetBoxTitle(GtkWidget* box, std::string_view caption) {
  AtkObject* accessible = gtk_widget_get_accessible(box);
  const char* named = accessible ? atk_object_get_name(accessible) : nullptr;
  const std::string kind = named ? named : "";
  gtk_window_set_title(GTK_WINDOW(box), std::string(caption).c_str());
  if (!kind.empty()) atk_object_set_name(accessible, kind.c_str());
}
}  // namespace

TMessageBoxAnswer TGtkWidgetSet::ShowErrorBox(std::string_view caption, std::string_view text,
                                              bool withCancel) {
  GtkWindow* parent = TransientParentFor(nullptr);
  const std::string message(text);
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                          GTK_BUTTONS_NONE, "%s", message.c_str());
  SetBoxTitle(box, caption);
  GtkWidget* ok =
      gtk_dialog_add_button(GTK_DIALOG(box), DialogButtonText(TDialogWord::Ok), GTK_RESPONSE_OK);
  if (withCancel)
    gtk_dialog_add_button(GTK_DIALOG(box), DialogButtonText(TDialogWord::Cancel),
                          GTK_RESPONSE_CANCEL);
  // OK is the default: Return answers it.
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  gtk_widget_grab_focus(ok);
  const int response = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  return response == GTK_RESPONSE_OK       ? TMessageBoxAnswer::Ok
         : response == GTK_RESPONSE_CANCEL ? TMessageBoxAnswer::Cancel
                                           : TMessageBoxAnswer::Other;
}

int32_t TGtkWidgetSet::ShowMessageBox(std::string_view caption, std::string_view text,
                                      TMsgDlgType type, TMsgDlgButtons buttons) {
  if (buttons.Empty()) buttons.Include(mbOK);
  constexpr GtkMessageType kTypes[] = {GTK_MESSAGE_WARNING, GTK_MESSAGE_ERROR, GTK_MESSAGE_INFO,
                                       GTK_MESSAGE_QUESTION};
  struct TButtonKind {
    TMsgDlgBtn button;
    TDialogWord word;
    int32_t result;
  };
  // The responses are the modal results, which the toolkit's own (all negative) cannot be.
  constexpr TButtonKind kButtons[] = {{mbYes, TDialogWord::Yes, mrYes},
                                      {mbNo, TDialogWord::No, mrNo},
                                      {mbOK, TDialogWord::Ok, mrOk},
                                      {mbCancel, TDialogWord::Cancel, mrCancel}};
  GtkWindow* parent = TransientParentFor(nullptr);
  const std::string message(text);
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, kTypes[type], GTK_BUTTONS_NONE,
                                          "%s", message.c_str());
  SetBoxTitle(box, caption);
  GtkWidget* first = nullptr;
  int32_t firstResult = mrNone;
  for (const TButtonKind& kind : kButtons) {
    if (!buttons.Contains(kind.button)) continue;
    GtkWidget* button =
        gtk_dialog_add_button(GTK_DIALOG(box), DialogButtonText(kind.word), kind.result);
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
