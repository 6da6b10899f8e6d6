// The in-process tests on a display: the library starts as it does in the program, with the
// test's arguments, and shuts down at exit.

#include <gtest/gtest.h>

#include "application/Application.h"
#include "application/Startup.h"

using namespace classlib;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Death tests run in a fresh process of their own, never in a fork of one with a display.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  LibraryStartup(&argc, &argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
