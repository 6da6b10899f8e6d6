#pragma once

#include <string_view>

#include "base/TypeInfo.h"

// Property names that streams of older versions hold for a class and that the reader passes
// over for objects of that class and its descendants.
bool RegisterSkippedProperty(const TClassInfo& cls, std::string_view name);
bool IsSkippedProperty(const TClassInfo& cls, std::string_view name);
