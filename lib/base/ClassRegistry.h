#pragma once

#include <string_view>

#include "base/TypeInfo.h"

// The classes that streams may name without a declared field: registered once, looked up by
// name without regard to ASCII case.
bool RegisterClass(const TClassInfo& cls);
const TClassInfo* FindRegisteredClass(std::string_view name);
