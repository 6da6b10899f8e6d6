#pragma once

// The bindings that the build writes from a form text (formc bindings; classlib_add_forms does it
// for each text): inside the form class, FORM_BINDINGS(TMainForm, Base) declares the class's type
// information, a component field for each component of the text and each handler its events
// bind; in one source file, FORM_CLASS(TMainForm) defines the type information and registers the
// form class. Base is the class TMainForm derives from, which the form knows as Inherited.

#include <string_view>

#include "base/TypeInfo.h"

namespace classlib {
// Whether a class is declared in full where this is asked: the fields of a form's bindings need
// the classes of its components.
template <class T>
concept IsDeclaredClass = requires {
  sizeof(T);
};
// The same as a value: a failed assertion of it says its own message alone, not the concept's.
template <class T>
constexpr bool kDeclaredClass = IsDeclaredClass<T>;

// A component field of a form's bindings. Where the text names a class that is not declared,
// FORM_CLASS asserts so at the text's place, and the field adds no errors of its own.
template <auto Member>
constexpr TFieldInfo BoundField(std::string_view name) {
  using Traits = typeinfo_detail::MemberTraits<decltype(Member)>;
  using F = typename typeinfo_detail::FieldComponent<typename Traits::Field>::Type;
  if constexpr (IsDeclaredClass<F>)
    return Field<Member>(name);
  else
    return TFieldInfo{.name = name};
}
}  // namespace classlib

#define FORM_BINDINGS(Class, Base) CLASSLIB_FORM_BINDINGS_##Class(Base)
#define FORM_CLASS(Class) CLASSLIB_FORM_CLASS_##Class
