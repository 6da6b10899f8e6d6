#include "application/Screen.h"

constinit const TClassInfo TScreen::classInfo{.name = "TScreen", .parent = &TComponent::classInfo};

TScreen* Screen = nullptr;
