#pragma once

#include <filesystem>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeInfo.h"

namespace classlib {

// A fault of a form text, at the offset of the record, name or value it concerns; SIZE_MAX for a
// line without a place (the count of the faults left out).
struct TTextFault {
  size_t offset;
  std::string message;
};

// Whether the handlers that events name are checked against the root class: a program's own
// form class has them; a stand-in for it (the library's TForm, when no program is at hand)
// does not, and its handlers are left to the program's build.
enum class THandlerCheck { Bound, Unchecked };

// Checks a form text by reading its description as a program reads it into a root of class
// `root`, with the reader's own rules (see TReadFaults): every fault that reading would stop at,
// in text order, up to `limit` of them and a last line that counts the rest; and, though reading
// does not stop at it, each component whose owner has one of the same name, ASCII case ignored
// (reading finds the first by that name, never the second). A text that does
// not compile has its syntax fault alone. A form class reads the descriptions of its ancestor
// classes from the resources first, as it does when it is made, so that an inherited record
// finds the component reading finds. Each fault says what would be taken in its place: the
// nearest name, or what the property takes.
// `folder` is where the files that the text names lie (see formtext::ParseText).
constexpr size_t kFaultLimit = 50;
std::vector<TTextFault> CheckDescription(std::string_view text, const TClassInfo& root,
                                         THandlerCheck handlers, size_t limit = kFaultLimit,
                                         const std::filesystem::path& folder = {});

// Whether a fault is of a component named as one before it in its owner: the fault of the check
// that reading does not stop at.
bool IsNamesakeFault(const TTextFault& fault);

// The faults as tools print them: "PATH:LINE:COLUMN: message", one a line ("PATH: message" for a
// line without a place).
std::string FaultLines(const std::string& path, std::string_view text,
                       const std::vector<TTextFault>& faults);

// The same with the program's own classes: the root is the registered form class `formClass`,
// the class the text is the description of (see TFormClassRegistration), and its handlers are
// bound. A root record of another class (ASCII case ignored) is a fault at its place, though
// reading does not compare the stored name: the program's build takes the class from the file.
// A component field of the class that no component of the text fills is a fault too, told at
// the component of the nearest name: the program's first use of the field would raise.
// The form class a text's file describes: the file's name up to its extension
// (forms/TMainForm.txt: TMainForm), as the program's check and the compiled description take it.
std::string FormClassOfText(const std::string& path);

// `previous`, when given, is the text the program read last (a program that follows its texts):
// a field that a renamed component no longer fills is then told at the renamed component's
// record, the one in the place and of the class of the record that had the field's name.
std::vector<TTextFault> CheckFormText(std::string_view text, std::string_view formClass,
                                      size_t limit = kFaultLimit,
                                      const std::filesystem::path& folder = {},
                                      std::string_view previous = {});

}  // namespace classlib
