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

// GTK 3's themes give a button and a field more room around their text than GTK 2's did, and a
// widget never takes less than its theme asks: controls placed by a description would be drawn
// larger than it says, over their neighbours. This sheet asks no more room than the text needs,
// so that a control keeps its size. It lies above the theme (which GTK 3 applies with the
// settings) and below the controls' colours and every sheet of the user's.
void KeepDescribedSizes() {
  constexpr const char* kSheet =
      "button, entry, spinbutton button, combobox button"
      " { min-height: 0; min-width: 0; padding: 2px 4px; }"
      " spinbutton, spinbutton entry, combobox entry { min-height: 0; }";
  GtkCssProvider* sheet = gtk_css_provider_new();
  gtk_css_provider_load_from_data(sheet, kSheet, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(sheet),
                                            GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
  g_object_unref(sheet);
}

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
  KeepDescribedSizes();
  ApplyStyleSheet(styleSheet);
}

std::unique_ptr<TWidgetSet> StartWidgetSet(int* argc, char*** argv, const std::string& styleStem) {
  return std::make_unique<TGtk3WidgetSet>(argc, argv, styleStem.empty() ? "" : styleStem + ".css");
}

}  // namespace classlib
