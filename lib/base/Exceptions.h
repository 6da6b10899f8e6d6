#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace classlib {

// The class library's exceptions. Each carries the message the user sees and can name its own
// class for log lines, the way the library's reports and `formdump` print them.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  virtual std::string_view ClassName() const { return "Exception"; }

 private:
  std::string message_;
};

#define DECLARE_EXCEPTION(Name, Base)                             \
  class Name : public Base {                                      \
   public:                                                        \
    using Base::Base;                                             \
    std::string_view ClassName() const override { return #Name; } \
  }

// Raised by the reader of component streams and by form construction.
DECLARE_EXCEPTION(EReadError, Exception);
// Raised when an embedded resource that must exist is missing.
DECLARE_EXCEPTION(EResNotFound, Exception);
// Raised when a stored class name names no component class.
DECLARE_EXCEPTION(EClassNotFound, Exception);
// Raised when a form's declared component field is used while it holds no component.
DECLARE_EXCEPTION(EComponentError, Exception);
// How running out of memory (std::bad_alloc) is reported.
DECLARE_EXCEPTION(EOutOfMemory, Exception);
// Raised when a string list is asked for a string it does not hold.
DECLARE_EXCEPTION(EStringListError, Exception);
// Raised when an operation does not fit the object's state (a shown form made modal).
DECLARE_EXCEPTION(EInvalidOperation, Exception);
// Raised when bytes given as a picture are not an image that can be shown.
DECLARE_EXCEPTION(EInvalidGraphic, Exception);
// The silent exception: it unwinds like any other but is never reported.
DECLARE_EXCEPTION(EAbort, Exception);

#undef DECLARE_EXCEPTION

// Fills each "%s" of `format`, in order, with the next argument. Arguments are inserted as they
// are, so a "%s" inside an argument stays text.
std::string Format(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace classlib
