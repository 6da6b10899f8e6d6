#include "gtk2/Gtk2WidgetSet.h"

#include <gtk/gtk.h>

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "gtkwidgets/DisplayLoss.h"

namespace classlib {

namespace {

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

TGtk2WidgetSet::TGtk2WidgetSet(int* argc, char*** argv, const std::string& rcFile) {
  gtk_set_locale();
  OfferIdleCursorDefault();
  gtk_init(argc, argv);
  WatchForDisplayLoss();
  Started(*argc, *argv);
  if (!rcFile.empty() && g_file_test(rcFile.c_str(), G_FILE_TEST_IS_REGULAR))
    gtk_rc_parse(rcFile.c_str());
}

std::unique_ptr<TWidgetSet> StartWidgetSet(int* argc, char*** argv, const std::string& styleStem) {
  return std::make_unique<TGtk2WidgetSet>(argc, argv,
                                          styleStem.empty() ? "" : styleStem + ".gtkrc");
}

}  // namespace classlib
