/*
 * Defines the screen's type information and global pointer, null until LibraryStartup.
 */
#include "application/Screen.h"

namespace classlib {

constinit const TClassInfo TScreen::classInfo{.name = "TScreen", .parent = &TComponent::classInfo};

TScreen* Screen = nullptr;

}  // namespace classlib
