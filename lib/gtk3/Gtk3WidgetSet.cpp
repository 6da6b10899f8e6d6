#include "gtk3/Gtk3WidgetSet.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include "base/GuardedSignal.h"
#include "gtkwidgets/DisplayLoss.h"

namespace classlib {

namespace {

// Reports each fault of the program's style sheet where its author fixes it, on standard error
// as GTK 2 reports those of a resource file. The rest of the sheet still applies.
struct TStyleSheetFaults {
  TObject* Sender() const { return nullptr; }
  void Report(GtkCssSection* section, GError* error) {
    GFile* file = gtk_css_section_get_file(section);
    gchar* path = file ? g_file_get_path(file) : nullptr;
    g_printerr("%s:%u:%u: %s\n", path ? path : "<style sheet>",
               gtk_css_section_get_start_line(section) + 1,
               gtk_css_section_get_start_position(section) + 1, error->message);
    g_free(path);
  }
};

void ApplyStyleSheet(const std::string& path) {
  if (path.empty() || !g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) return;
  static TStyleSheetFaults faults;
  GtkCssProvider* sheet = gtk_css_provider_new();
  TGuardedSignal<&TStyleSheetFaults::Report>::Connect(sheet, "parsing-error", faults);
  gtk_css_provider_load_from_path(sheet, path.c_str(), nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(sheet),
                                            GTK_STYLE_PROVIDER_PRIORITY_USER);
  g_object_unref(sheet);
}

}  // namespace

TGtk3WidgetSet::TGtk3WidgetSet(int* argc, char*** argv, const std::string& styleSheet) {
  gtk_init(argc, argv);
#ifdef GDK_WINDOWING_X11
  if (GDK_IS_X11_DISPLAY(gdk_display_get_default())) WatchForDisplayLoss();
#endif
  Started(*argc, *argv);
  ApplyStyleSheet(styleSheet);
}

std::unique_ptr<TWidgetSet> StartWidgetSet(int* argc, char*** argv, const std::string& styleStem) {
  return std::make_unique<TGtk3WidgetSet>(argc, argv, styleStem.empty() ? "" : styleStem + ".css");
}

}  // namespace classlib
