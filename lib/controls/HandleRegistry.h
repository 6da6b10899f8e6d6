#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace classlib {

struct TClassInfo;
class TControlHandle;
class TWinControl;

// Makes the handle of a control of the class it is registered for, or of a class derived from
// that one.
using THandleMaker = std::unique_ptr<TControlHandle> (*)(TWinControl& control);

// The handles a widget set makes, by the class of control each serves. A widget set has one, and
// each of its handle classes registers itself there beside its own code
// (CLASSLIB_REGISTER_HANDLE, below): a new control touches its own files and its handle's, no
// list.
class THandleRegistry {
 public:
  // Registers `make` for the controls of `controlClass`; a later registration for the same class
  // takes its place.
  void Add(const TClassInfo& controlClass, THandleMaker make);
  // The maker registered for `cls` or for its nearest ancestor that has one; null when none has
  // (the control is then plain data on this widget set).
  THandleMaker Find(const TClassInfo& cls) const;
  // The classes a handle is registered for, in the order of registration.
  std::vector<const TClassInfo*> Classes() const;

 private:
  std::vector<std::pair<const TClassInfo*, THandleMaker>> makers_;
};

// Registers the handle class `Handle`, made from a `Control&`, for the controls of `Control`.
template <class Handle, class Control>
class THandleRegistration {
 public:
  explicit THandleRegistration(THandleRegistry& registry) {
    registry.Add(Control::classInfo, Make);
  }

 private:
  // Found through Control's class or a class derived from it: the control is a Control.
  static std::unique_ptr<TControlHandle> Make(TWinControl& control) {
    return std::make_unique<Handle>(static_cast<Control&>(control));
  }
};

}  // namespace classlib

// Registers the handle class Handle of a widget set with its registry, for the controls of the
// class Control, beside the handle's own code, at namespace scope:
//   CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkButtonHandle, TButton)
// With it comes the handle's link name, classlib_handle_Control: a program that links only the
// classes its texts name refers to the link names of their handle classes (its form check
// writes the references, TClassInfo::HandleClass), which brings their handles in.
#define CLASSLIB_REGISTER_HANDLE(registry, Handle, Control)                            \
  namespace {                                                                          \
  const ::classlib::THandleRegistration<Handle, Control> kHandleOf##Control(registry); \
  }                                                                                    \
  extern "C" void classlib_handle_##Control();                                         \
  extern "C" void classlib_handle_##Control() {}
