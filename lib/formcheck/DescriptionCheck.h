#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeInfo.h"

namespace classlib {

// A fault of a form text, at the offset of the name or value it concerns.
struct TTextFault {
  size_t offset;
  std::string message;
};

// Whether the handlers that events name are checked against the root class: a program's own
// form class has them; a stand-in for it (the library's TForm, when no program is at hand)
// does not, and its handlers are left to the program's build.
enum class THandlerCheck { Bound, Unchecked };

// Reads a form text as its description would be read into a root of class `root`, and answers
// every fault, in text order, up to `limit` of them: the text's syntax fault (which ends the
// check), and each name or value that reading would refuse (an unknown class, an unknown
// property, a value of a kind the property does not take, an unknown enumeration or set member,
// integer constant or handler, a read-only property). A name not found that lies near one that
// would be accepted is suggested. Where what a record holds cannot be known without reading
// (an inherited record's component, a collection's items, a path through a held object), the
// check is silent rather than guess.
std::vector<TTextFault> CheckDescription(std::string_view text, const TClassInfo& root,
                                         THandlerCheck handlers, size_t limit = 50);

// The faults as tools print them: "PATH:LINE:COLUMN: message", one a line.
std::string FaultLines(const std::string& path, std::string_view text,
                       const std::vector<TTextFault>& faults);

// The same with the program's own classes: the root is the registered form class that the
// text's root record names (see TFormClassRegistration), and its handlers are checked.
std::vector<TTextFault> CheckFormText(std::string_view text, size_t limit = 50);

}  // namespace classlib
