/*
 * Keeps message patterns as constants that the including sources share. The arguments that a
 * caller passes to Format() have to match the placeholders of a pattern in number and order, so a
 * change to either here needs the same change at the callers.
 */
#pragma once

namespace classlib {

// The library's message texts. Placeholders are filled with Format().
namespace msg {
inline constexpr const char* InvalidFilerSignature = "Invalid Filer Signature";
inline constexpr const char* ReadError = "Read Error";
inline constexpr const char* UnknownProperty = "Unknown property: \"%s\"";
inline constexpr const char* InvalidPropertyValue = "Invalid value for property";
inline constexpr const char* InvalidChildPosition = "Invalid property value";
inline constexpr const char* PropertyReadOnly = "Property is read-only";
// The first three placeholders touch, so any separator between those parts has to come in the
// arguments; only the colon before the last one is in the pattern.
inline constexpr const char* ErrorReading = "Error reading %s%s%s: %s";
inline constexpr const char* ClassNotFound = "Class \"%s\" not found";
inline constexpr const char* InheritedNotFound = "Inherited component \"%s\" not found";
// Takes five arguments: the shared name, then class and parent of one registration, then class and
// parent of the other.
inline constexpr const char* RegisteredTwice =
    "Two classes are registered under the name \"%s\": %s, derived from %s, and %s, derived from "
    "%s";
inline constexpr const char* FormResourceNotFound =
    "Form resource %s not found. For resourceless forms CreateNew constructor must be used. See "
    "the global variable RequireDerivedFormResource.";
inline constexpr const char* ResourceNotFound = "Resource %s not found";
inline constexpr const char* ComponentFieldEmpty = "Field %s holds no component";
// The index arrives as text already, through std::to_string, hence %s for a number.
inline constexpr const char* ListIndexError = "List index out of bounds (%s)";
inline constexpr const char* OutOfMemory = "Out of memory";
inline constexpr const char* CannotShowModal = "Cannot make a visible window modal";
inline constexpr const char* ModalNeedsWidgetSet = "A modal window needs a widget set";
inline constexpr const char* HandleNotLinked = "Control class %s has no handle in this program";
inline constexpr const char* InvalidPicture =
    "The picture is not a PNG image of at most 1024 by 1024 pixels";
// No space or line break surrounds the placeholders, so the arguments must bring their own.
inline constexpr const char* ExceptionReport =
    "%s%sPress OK to ignore and risk data corruption.%sPress Cancel to kill the program.";
}  // namespace msg

}  // namespace classlib
