#pragma once

#include "streaming/StreamErrors.h"
#include "streaming/ValueType.h"

namespace classlib {

// One level of nesting in a stream (a child, a list, a collection), counted in `depth` for as
// long as it lives; a level beyond MaxStreamDepth is refused with "Read Error".
class TNestingLevel {
 public:
  explicit TNestingLevel(int& depth) : depth_(depth) {
    if (++depth_ > MaxStreamDepth) throw ENestedTooDeep();
  }
  ~TNestingLevel() { --depth_; }
  TNestingLevel(const TNestingLevel&) = delete;
  TNestingLevel& operator=(const TNestingLevel&) = delete;

 private:
  int& depth_;
};

}  // namespace classlib
