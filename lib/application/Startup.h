#pragma once

#include <string>

namespace classlib {

// The class library's start-up, in this order: the locale from the environment and UTF-8 text;
// the screen object and the application object; last, the widget set, which initialises the
// toolkit with the process's arguments (taking out the options it knows). The shut-down is
// registered to run when the process exits: the exit procedures, the last added first, then
// the library's own shut-down in reverse order of start-up.
void LibraryStartup(int* argc, char*** argv);

// A process started with standard input, output or error closed would hand the free number to
// the first file it opens: the X connection, say, which the next log line or toolkit warning
// would then corrupt. Each closed one is opened on /dev/null. Programs do this before anything
// else (ProgramStartup.cpp); a program that starts the library itself calls it first.
void OpenClosedStandardDescriptors();

// Adds a procedure to run when the process exits, before the library shuts down.
void AddExitProc(void (*procedure)());

// The executable's path (as the kernel reports it; when it cannot, as the process was started,
// a relative name taken from the working folder), and its file name without directory and last
// extension.
const std::string& ExecutablePath();
std::string ExecutableStem();

}  // namespace classlib
