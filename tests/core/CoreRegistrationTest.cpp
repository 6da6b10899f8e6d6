// A program that links only the toolkit-free part of the class library, as a validator would:
// no widget set and no class of its own that names the library's controls. The classes and
// constant tables the library defines are registered all the same.

#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "StreamBuilder.h"
#include "base/ClassRegistry.h"
#include "base/Exceptions.h"
#include "controls/CustomForm.h"
#include "streaming/Reader.h"

using namespace classlib;
using namespace stream;

namespace {

// A root that declares nothing: every child's class comes from the registry.
class TBareForm : public TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;
};

}  // namespace

constinit const TClassInfo TBareForm::classInfo{
    .name = "TBareForm", .parent = &TForm::classInfo, .create = CreatorOf<TBareForm>()};

namespace {

TEST(CoreRegistration, AStreamNamingTheLibrarysControlsReadsWithoutTheWidgetSet) {
  std::string children = Object("TButton", "Button1", Prop("ModalResult", Ident("mrOk")));
  children += Object("TEdit", "Edit1", Prop("Color", Ident("clRed")));
  const std::string bytes =
      Stream(Object("TBareForm", "Form1", Prop("Color", Ident("clWindow")), children));
  TBareForm form(nullptr);
  try {
    ReadComponents(form, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  } catch (const Exception& e) {
    FAIL() << e.ClassName() << ": " << e.Message();
  }
  ASSERT_EQ(form.ComponentCount(), 2);
  EXPECT_EQ(form.Components()[0]->ClassName(), "TButton");
  EXPECT_EQ(form.Components()[1]->ClassName(), "TEdit");
  EXPECT_NE(FindRegisteredClass("tbutton"), nullptr);
  EXPECT_NE(FindRegisteredClass("TEDIT"), nullptr);
}

}  // namespace
