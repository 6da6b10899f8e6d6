// What a form's bindings see where a program compiles them: the headers they include, and the
// standard library's headers that a program's sources commonly include before them. The build
// preprocesses this file to learn the macros of those headers (MacroNames.cmake): a component
// or handler named like one of them could not be declared as the bindings declare it.

#include <cassert>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <csetjmp>
#include <csignal>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>

#include "base/ClassRegistry.h"
#include "base/ComponentField.h"
#include "base/FormBindings.h"
#include "controls/Controls.h"
