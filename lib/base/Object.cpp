#include "base/Object.h"

constinit const TClassInfo TObject::classInfo{.name = "TObject"};
constinit const TClassInfo TPersistent::classInfo{.name = "TPersistent",
                                                  .parent = &TObject::classInfo};
