#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/Component.h"

namespace classlib {

// The descriptions of a class chain, base-most first, as reading takes them.
using TDescriptionChain = std::span<const std::span<const uint8_t>>;

// Reads into `root` what changed from the descriptions `last` to `next`, where `root` holds what
// `last` made and whatever the program and its user did since. It gives what reading `next` into
// a new root gives, with their changes kept wherever the text left a value alone:
//   - a component of the same name, class and parent as before stays, with its state (its
//     control's focus, caret, selection and scroll position with it). A property whose value the
//     text changed (or set anew) takes the new value; one the text no longer sets takes what a
//     new object of the class has; any other keeps its running value;
//   - a component the text no longer holds goes, one it holds anew (or of another class, or
//     under another parent) is made and read as at a fresh start, its handlers bound, its field
//     filled; the children of a control come in the text's order;
//   - components the program made itself stay.
// Nothing is touched when the change cannot be read so (a component without a name, an inline
// record, two components of one name, a property without a getter that the text no longer
// sets): the answer then says why, and the caller makes the components again. Raises what
// reading raises, the change then partly made. Answers an empty text once the change is read.
std::string ReadChangesInPlace(TComponent& root, TDescriptionChain last, TDescriptionChain next);

}  // namespace classlib
