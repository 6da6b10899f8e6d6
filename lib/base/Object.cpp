/*
 * Defines the two root class records, constant-initialized so that they are ready before dynamic
 * initialization.
 */
#include "base/Object.h"

namespace classlib {

constinit const TClassInfo TObject::classInfo{.name = "TObject"};
constinit const TClassInfo TPersistent::classInfo{.name = "TPersistent",
                                                  .parent = &TObject::classInfo};

}  // namespace classlib
