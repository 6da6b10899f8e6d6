#pragma once

#include "base/Exceptions.h"
#include "base/Messages.h"

namespace classlib {

// The stream ended before the record it holds did, or a stored length runs past its end:
// EReadError "Read Error" (wrapped with the property's name when it happens inside a property
// entry, as every failure there is).
class EEndOfStream : public EReadError {
 public:
  EEndOfStream() : EReadError(msg::ReadError) {}
};

// Objects, lists or collections nested deeper than MaxStreamDepth: also "Read Error", and
// wrapped the same way inside a property entry.
class ENestedTooDeep : public EReadError {
 public:
  ENestedTooDeep() : EReadError(msg::ReadError) {}
};

// A property error already wrapped with the object and property it concerns.
class EPropertyError : public EReadError {
 public:
  using EReadError::EReadError;
};

}  // namespace classlib
