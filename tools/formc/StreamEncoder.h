#pragma once

#include <string>

#include "StreamTree.h"

namespace formtext {

// Encodes a tree as a component stream: "TPF0" and the root's record, every value with the tag
// the tree holds. The tree must be encodable (see TextParser, which checks it): strings that fit
// their length fields, integers that fit their tags, names that cannot be taken for end marks.
std::string EncodeStream(const TStreamObject& root);

}  // namespace formtext
