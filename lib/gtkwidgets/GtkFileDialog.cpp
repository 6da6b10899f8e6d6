// The file dialogs on the toolkit's own file chooser.

#include <gtk/gtk.h>

#include <string>

#include "controls/FileDialogs.h"
#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"
#include "gtkwidgets/TransientParent.h"

namespace classlib {

namespace {

// Puts the dialog's start into the chooser: its folder, and the file named, if any. Without a
// folder the chooser starts in the working folder, where a path typed is found and a name
// typed is saved (its own start, the recently used files, takes neither).
void StartAt(GtkFileChooser* chooser, const TFileDialogRequest& request) {
  if (!request.initialDir.empty()) {
    gtk_file_chooser_set_current_folder(chooser, request.initialDir.c_str());
  } else {
    gchar* working = g_get_current_dir();
    gtk_file_chooser_set_current_folder(chooser, working);
    g_free(working);
  }
  if (request.fileName.empty()) return;
  gchar* folder = g_path_get_dirname(request.fileName.c_str());
  gchar* base = g_path_get_basename(request.fileName.c_str());
  const bool hasFolder = request.fileName.find('/') != std::string::npos;
  if (hasFolder) gtk_file_chooser_set_current_folder(chooser, folder);
  if (request.save)
    gtk_file_chooser_set_current_name(chooser, base);
  else if (g_file_test(request.fileName.c_str(), G_FILE_TEST_EXISTS))
    gtk_file_chooser_select_filename(chooser, request.fileName.c_str());
  g_free(folder);
  g_free(base);
}

}  // namespace

TFileDialogAnswer TGtkWidgetSet::ShowFileDialog(const TFileDialogRequest& request) {
  const char* title = !request.title.empty() ? request.title.c_str()
                      : request.save         ? "Save As"
                                             : "Open";
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      title, TransientParentFor(nullptr),
      request.save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
      DialogButtonText(TDialogWord::Cancel), GTK_RESPONSE_CANCEL,
      DialogButtonText(request.save ? TDialogWord::Save : TDialogWord::Open), GTK_RESPONSE_ACCEPT,
      nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  gtk_file_chooser_set_select_multiple(
      chooser, request.options.Contains(ofAllowMultiSelect) && !request.save);
  gtk_file_chooser_set_do_overwrite_confirmation(
      chooser, request.save && request.options.Contains(ofOverwritePrompt));
  for (size_t i = 0; i < request.filters.size(); ++i) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, request.filters[i].name.c_str());
    for (const std::string& pattern : request.filters[i].patterns)
      gtk_file_filter_add_pattern(filter, pattern.c_str());
    gtk_file_chooser_add_filter(chooser, filter);
    if (int32_t(i) == request.filterIndex) gtk_file_chooser_set_filter(chooser, filter);
  }
  StartAt(chooser, request);

  TFileDialogAnswer answer;
  while (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    GSList* names = gtk_file_chooser_get_filenames(chooser);
    answer.files.clear();
    bool missing = false;
    for (GSList* n = names; n; n = n->next) {
      auto* name = static_cast<gchar*>(n->data);
      answer.files.emplace_back(name);
      missing |= !g_file_test(name, G_FILE_TEST_EXISTS);
      g_free(name);
    }
    g_slist_free(names);
    // Held to existing files, the dialog stays open until the user picks some or cancels.
    if (answer.files.empty() ||
        (!request.save && request.options.Contains(ofFileMustExist) && missing))
      continue;
    answer.chosen = true;
    break;
  }
  if (GtkFileFilter* chosen = gtk_file_chooser_get_filter(chooser)) {
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    answer.filterIndex = g_slist_index(filters, chosen);
    g_slist_free(filters);
  }
  gtk_widget_destroy(dialog);
  return answer;
}

}  // namespace classlib
