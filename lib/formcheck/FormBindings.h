#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formcheck/DescriptionCheck.h"

namespace classlib {

// The bindings of a form class, written from its form text: a header that declares, for the
// class the text's file is named after, a component field for every component of the text (of the
// component's class) and a handler for every handler name that an event of the text binds, and
// defines the class's type information and registration with those tables. A program then
// writes a component's name and a handler's name where its code uses them, and nowhere else:
//
//   #include "TMainForm.form.h"
//   class TMainForm : public classlib::TForm {
//     FORM_BINDINGS(TMainForm, classlib::TForm)
//     ...
//   };
//   FORM_CLASS(TMainForm)   // in one source file
//
// Components inherited from an ancestor form, and those inside an inline record, have their
// fields in the classes that own them. Classes of the library are named with their namespace;
// the program's own classes are declared in the global namespace, and the program includes
// their headers where it uses them. Raises formtext::ETextError for a text that does not compile,
// at its place: the first of its faults.
std::string WriteFormBindings(std::string_view text, std::string_view textName,
                              const std::filesystem::path& folder = {});
// Every fault of a text's names for its bindings, in text order: a name the generated code could
// not declare as the text means it (a keyword, a macro, a member of the form class twice), a
// handler bound to events of two kinds. Raises formtext::ETextError for a text that does not parse.
std::vector<TTextFault> FormBindingsFaults(std::string_view text, std::string_view textName,
                                           const std::filesystem::path& folder = {});

}  // namespace classlib
