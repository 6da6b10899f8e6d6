#pragma once

#include <span>
#include <string_view>

#include "base/TypeInfo.h"

namespace classlib {

// The classes that streams may name without a declared field, looked up by name without regard
// to ASCII case. A class registers itself with one static registration object beside its table:
//   const TClassRegistration kRegistration(TButton::classInfo);
class TClassRegistration {
 public:
  // Registers `cls`; a class registered before stays registered once. A second class under a
  // name already taken (ASCII case ignored) is not registered, and CheckRegistrations says so.
  explicit TClassRegistration(const TClassInfo& cls);
};
const TClassInfo* FindRegisteredClass(std::string_view name);
// Every registered class, in the order of registration.
std::span<const TClassInfo* const> RegisteredClasses();

// A program's form classes, for the tools that check its form texts with its own classes (a
// form class is not a class that streams may name). A form class registers itself with one
// static object beside its table:
//   const TFormClassRegistration kFormRegistration(TForm1::classInfo);
class TFormClassRegistration {
 public:
  explicit TFormClassRegistration(const TClassInfo& form);
};
const TClassInfo* FindFormClass(std::string_view name);
// The registered form classes, in registration order.
std::span<const TClassInfo* const> RegisteredFormClasses();

// Raises EComponentError, naming both classes, when two classes were registered under one name
// (as classes or as form classes): registrations run before main, where nothing can be raised,
// so the program's start (TApplication::Initialize) and its form check ask here.
void CheckRegistrations();

}  // namespace classlib
