// The in-process tests on a display: the library starts as it does in the program, with the
// test's arguments, and shuts down at exit.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "application/Application.h"
#include "application/Startup.h"

using namespace classlib;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Death tests run in a fresh process of their own, never in a fork of one with a display.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
#if GTK_CHECK_VERSION(3, 0, 0)
  // The tests press keys and click through the X server as GDK's own test calls send them, to
  // the window; GTK 3 takes such events from the core protocol alone, not from its own input
  // extension. (The programs' end-to-end tests drive the real input path, through XTEST.)
  g_setenv("GDK_CORE_DEVICE_EVENTS", "1", TRUE);
#endif
  LibraryStartup(&argc, &argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
