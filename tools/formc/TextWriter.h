#pragma once

#include <string>

#include "StreamTree.h"

namespace formtext {

// Writes a tree in the canonical text form: two spaces of indent a level, one property a line,
// names and identifiers bare where they can be, integer widths only where they are not the
// smallest, and every string, number and flag such that the text compiles to the same tree.
std::string WriteText(const TStreamObject& root);

}  // namespace formtext
