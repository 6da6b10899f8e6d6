#pragma once

// Reading a stream built by a test into a root, as form loading does.

#include <span>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "streaming/Reader.h"

using namespace classlib;

// Reads `bytes` into `root` and gives the components read their loaded notification. Answers
// the message of the failure, or "" when it read.
inline std::string ReadStream(TComponent& root, const std::string& bytes,
                              std::string* errorClass = nullptr) {
  try {
    ReadComponents(root, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  } catch (const Exception& e) {
    if (errorClass) *errorClass = std::string(e.ClassName());
    return e.Message();
  }
  return "";
}
