// Linked into a program, this starts the class library before the program's first step, with
// the process's own arguments: glibc hands them to every start-up routine of the executable.

#include "application/Startup.h"

namespace classlib {

namespace {

// This runs from the executable's pre-initialisers, before any library's own start-up can open
// anything.
void OpenStandardDescriptors(int, char**, char**) {
  OpenClosedStandardDescriptors();
}

int argumentCount = 0;
char** arguments = nullptr;

void StartLibrary(int argc, char** argv, char**) {
  argumentCount = argc;
  arguments = argv;
  LibraryStartup(&argumentCount, &arguments);
}

[[gnu::section(".preinit_array"),
  gnu::used]] void (*const openStandardDescriptors)(int, char**, char**) = OpenStandardDescriptors;
[[gnu::section(".init_array"), gnu::used]] void (*const startLibrary)(int, char**,
                                                                      char**) = StartLibrary;

}  // namespace

}  // namespace classlib

// What a link line names to have this linked from an archive (-Wl,-u,classlib_program_startup).
extern "C" [[gnu::used]] const char classlib_program_startup = 1;
