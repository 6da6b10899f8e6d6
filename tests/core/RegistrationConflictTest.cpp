// A program that registers a class of its own under a name the library's classes take already
// ("TEdit"): one of the two is registered, whichever registered first, and the program's start
// and its form check both refuse to go on, naming both classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "application/Application.h"
#include "base/ClassRegistry.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "controls/Edit.h"

using namespace classlib;

namespace {

class TOwnEdit : public TComponent {
  PUBLISHED_CLASS
 public:
  using TComponent::TComponent;
};

}  // namespace

constinit const TClassInfo TOwnEdit::classInfo{
    .name = "TEDIT", .parent = &TComponent::classInfo, .create = CreatorOf<TOwnEdit>()};

namespace {

const TClassRegistration kOwnEditRegistration(TOwnEdit::classInfo);

// Either order of registration: static objects of the program and of the library start in an
// order the linker picks.
bool NamesBoth(const std::string& message) {
  return message ==
             "Two classes are registered under the name \"TEdit\": TEdit, derived from "
             "TWinControl, and TEDIT, derived from TComponent" ||
         message ==
             "Two classes are registered under the name \"TEDIT\": TEDIT, derived from "
             "TComponent, and TEdit, derived from TWinControl";
}

TEST(RegistrationConflict, LeavesOneOfTheTwoRegistered) {
  const TClassInfo* found = FindRegisteredClass("TEdit");
  EXPECT_TRUE(found == &TEdit::classInfo || found == &TOwnEdit::classInfo);
  EXPECT_EQ(std::count_if(RegisteredClasses().begin(), RegisteredClasses().end(),
                          [](const TClassInfo* c) { return SameText(c->name, "TEdit"); }),
            1);
}

TEST(RegistrationConflict, IsRaisedWithBothNames) {
  try {
    CheckRegistrations();
    FAIL() << "no error";
  } catch (const EComponentError& e) {
    EXPECT_TRUE(NamesBoth(e.Message())) << e.Message();
  }
}

TEST(RegistrationConflict, StopsTheProgramsStart) {
  // The program's own application object, without a display.
  TApplication application(nullptr);
  try {
    application.Initialize();
    FAIL() << "no error";
  } catch (const EComponentError& e) {
    EXPECT_TRUE(NamesBoth(e.Message())) << e.Message();
  }
}

}  // namespace
