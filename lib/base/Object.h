#pragma once

#include <string_view>

#include "base/TypeInfo.h"

namespace classlib {

// The root of the class library's classes.
class TObject {
 public:
  static const TClassInfo classInfo;
  virtual const TClassInfo& ClassType() const { return classInfo; }

  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // Runs once the constructors of every class of the object have finished.
  virtual void AfterConstruction() {}

  std::string_view ClassName() const { return ClassType().name; }
  bool InheritsFrom(const TClassInfo& ancestor) const { return ClassType().InheritsFrom(ancestor); }
};

// An object with published properties that a stream can set.
class TPersistent : public TObject {
  PUBLISHED_CLASS
 public:
  // The name under which errors about this object are reported.
  virtual std::string_view DisplayName() const { return ClassName(); }
};

}  // namespace classlib
