#pragma once

#include <string_view>

#include "base/Exceptions.h"
#include "base/Messages.h"

namespace classlib {

// A declared component field of a form: naming a component fills it in, the component's leaving
// clears it, and code never assigns it. A description decides which components exist, so a
// field may hold nothing; using it then raises EComponentError naming the field instead of
// following a null pointer.
template <class T>
class TComponentField {
 public:
  using Component = T;

  explicit constexpr TComponentField(std::string_view name) : name_(name) {}
  TComponentField(const TComponentField&) = delete;
  TComponentField& operator=(const TComponentField&) = delete;

  // Set by naming only (see Field<> in base/TypeInfo.h).
  TComponentField& operator=(T* component) {
    component_ = component;
    return *this;
  }

  T* operator->() const { return &operator*(); }
  T& operator*() const {
    if (!component_) throw EComponentError(Format(msg::ComponentFieldEmpty, {name_}));
    return *component_;
  }
  // The component, or null: for code that checks.
  operator T*() const { return component_; }

 private:
  T* component_ = nullptr;
  std::string_view name_;
};

}  // namespace classlib
