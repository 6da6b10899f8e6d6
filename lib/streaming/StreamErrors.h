#pragma once

#include "base/Exceptions.h"
#include "base/Messages.h"

// The stream ended before the record it holds did. It is an EReadError "Read Error" that no
// property wraps, so that a cut stream always reports the same.
class EEndOfStream : public EReadError {
 public:
  EEndOfStream() : EReadError(msg::ReadError) {}
};

// A property error already wrapped with the object and property it concerns.
class EPropertyError : public EReadError {
 public:
  using EReadError::EReadError;
};
