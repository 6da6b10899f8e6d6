// The file dialogs on the toolkit's file chooser, answered from the keyboard as a person would:
// a path typed into the location, a name typed for a save, Escape, the overwrite question.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "application/Application.h"
#include "controls/FileDialogs.h"

using namespace classlib;

namespace {

// The program's shown file chooser, or null.
GtkWidget* FindFileChooser() {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
      found = GTK_WIDGET(w->data);
  g_list_free(windows);
  return found;
}

// Types `text` into the focused widget of `window`, a key for each character.
void Type(GtkWidget* window, std::string_view text) {
  for (char c : text) PressKey(window, gdk_unicode_to_keyval(static_cast<unsigned char>(c)));
}

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/classlib-dialogs-XXXXXX";
    ASSERT_NE(g_mkdtemp(pattern), nullptr);
    folder = pattern;
    for (const char* name : {"notes.txt", "data.csv"}) std::ofstream(folder + "/" + name) << name;
  }
  void TearDown() override {
    for (const char* name : {"notes.txt", "data.csv", "fresh.txt"})
      std::remove((folder + "/" + name).c_str());
    std::remove(folder.c_str());
    Settle();
  }

  // Runs `dialog`'s Execute while `answer` answers the chooser once it is shown and focused;
  // a chooser not answered within 20 s fails the test and is cancelled.
  bool ExecuteAnswering(TFileDialog& dialog, std::function<void(GtkWidget*)> answer) {
    bool answered = false;
    const guint driver = After(0, [&] {
      GtkWidget* chooser = nullptr;
      PumpUntil([&] { return (chooser = FindFileChooser()) != nullptr; }, 20);
      if (!chooser || !WaitForFocus(chooser)) {
        ADD_FAILURE() << "no file chooser was shown";
        if (chooser) gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        return;
      }
      Settle();
      answered = true;
      answer(chooser);
    });
    // A chooser still open after 20 s is cancelled: a fault shows as a failure, not a hang.
    const guint deadline = After(20000, [] {
      ADD_FAILURE() << "the file chooser was never answered";
      if (GtkWidget* chooser = FindFileChooser())
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    });
    const bool chosen = dialog.Execute();
    g_source_remove(deadline);
    if (!answered) g_source_remove(driver);
    EXPECT_TRUE(answered);
    EXPECT_EQ(FindFileChooser(), nullptr) << "the chooser stays after Execute";
    return chosen;
  }

  std::string folder;
};

TEST_F(FileDialogs, OpenTakesAPathTypedIntoTheLocation) {
  TOpenDialog dialog(nullptr);
  dialog.SetTitle("Open a note");
  dialog.SetInitialDir(folder);
  dialog.SetOptions({ofFileMustExist});
  dialog.SetFilter("Text files|*.txt|All files|*");
  std::string title;
  std::vector<std::string> filters;
  const bool chosen = ExecuteAnswering(dialog, [&](GtkWidget* chooser) {
    title = gtk_window_get_title(GTK_WINDOW(chooser));
    GSList* list = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(chooser));
    for (GSList* f = list; f; f = f->next)
      filters.emplace_back(gtk_file_filter_get_name(GTK_FILE_FILTER(f->data)));
    g_slist_free(list);
    PressKey(chooser, GDK_KEY_l, GDK_CONTROL_MASK);
    Type(chooser, folder + "/notes.txt");
    PressKey(chooser, GDK_KEY_Return);
  });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(dialog.FileName(), folder + "/notes.txt");
  EXPECT_EQ(dialog.Files()->Lines(), std::vector<std::string>{folder + "/notes.txt"});
  EXPECT_EQ(dialog.FilterIndex(), 1);
  EXPECT_EQ(title, "Open a note");
  EXPECT_EQ(filters, (std::vector<std::string>{"Text files", "All files"}));
}

TEST_F(FileDialogs, EscapeCancelsAndLeavesTheFileNameAlone) {
  TOpenDialog dialog(nullptr);
  dialog.SetFileName("/nowhere/kept.txt");
  EXPECT_FALSE(
      ExecuteAnswering(dialog, [](GtkWidget* chooser) { PressKey(chooser, GDK_KEY_Escape); }));
  EXPECT_EQ(dialog.FileName(), "/nowhere/kept.txt");
}

// A save takes the name typed, with the default extension when it has none; an existing file
// is taken only after the overwrite question, here answered by replacing it.
TEST_F(FileDialogs, SaveTakesTheNameTypedWithTheDefaultExtension) {
#if GTK_CHECK_VERSION(3, 0, 0)
  // GTK 3's save chooser, given its keys as this process sends them (to its own window, through
  // the server), shows the name typed but does not save on Return nor on its Save button. The
  // end-to-end test of the editor saves through it with the keyboard.
  GTEST_SKIP() << "GTK 3's save chooser takes no key sent to its window";
#endif
  TSaveDialog dialog(nullptr);
  dialog.SetInitialDir(folder);
  dialog.SetDefaultExt(".txt");
  dialog.SetOptions({ofOverwritePrompt});
  std::string title;
  EXPECT_TRUE(ExecuteAnswering(dialog, [&](GtkWidget* chooser) {
    title = gtk_window_get_title(GTK_WINDOW(chooser));
    PressKey(chooser, GDK_KEY_a, GDK_CONTROL_MASK);
    // (The chooser starts in the initial folder.)
    Type(chooser, "fresh");
    PressKey(chooser, GDK_KEY_Return);
  }));
  EXPECT_EQ(title, "Save As");
  EXPECT_EQ(dialog.FileName(), folder + "/fresh.txt");

  bool asked = false;
  dialog.SetFileName(folder + "/notes.txt");
  EXPECT_TRUE(ExecuteAnswering(dialog, [&](GtkWidget* chooser) {
    // The question is a message box over the chooser, which waits for it while Return is
    // being handled: it is looked for from the loop it runs, without pumping, for up to 10 s.
    struct TWatch {
      bool* asked;
      int turns = 0;
    };
    TestTimeout(
        20,
        [](gpointer data) -> gboolean {
          auto* watch = static_cast<TWatch*>(data);
          GtkWidget* question = FindMessageBox();
          if (!question && ++watch->turns < 500) return TRUE;
          *watch->asked = question != nullptr;
          if (question) gtk_dialog_response(GTK_DIALOG(question), GTK_RESPONSE_ACCEPT);
          delete watch;
          return FALSE;
        },
        new TWatch{&asked});
    GdkWindow* window = gtk_widget_get_window(chooser);
    gdk_test_simulate_key(window, -1, -1, GDK_KEY_Return, GdkModifierType(0), GDK_KEY_PRESS);
    gdk_test_simulate_key(window, -1, -1, GDK_KEY_Return, GdkModifierType(0), GDK_KEY_RELEASE);
  }));
  EXPECT_TRUE(asked);
  EXPECT_EQ(dialog.FileName(), folder + "/notes.txt");
}

}  // namespace
