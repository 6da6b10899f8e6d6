// Linked into a program, this starts the class library before the program's first step, with
// the process's own arguments: glibc hands them to every start-up routine of the executable.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "application/Startup.h"

namespace classlib {

namespace {

// A process started with standard input, output or error closed would hand the free number to
// the first file it opens: the X connection, say, which the next log line or toolkit warning
// would then corrupt. Each closed one is opened on /dev/null first. This runs from the
// executable's pre-initialisers, before any library's own start-up can open anything.
void OpenStandardDescriptors(int, char**, char**) {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is `fd` itself, since the ones below it are open by now.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) close(opened);
  }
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
