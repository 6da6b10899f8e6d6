// A program that follows its form texts (CLASSLIB_LIVE_FORMS=1), in process: two open forms of
// one class both follow a save, and a save of an ancestor class's text reaches the forms derived
// from it, each keeping what its user did.

#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "GuiTestSupport.h"
#include "application/Application.h"
#include "base/ClassRegistry.h"
#include "controls/Edit.h"
#include "embedded/CompiledResource.h"
#include "embedded/Resources.h"
#include "formtext/Conversion.h"

using namespace classlib;

namespace {

// A form class with a description of its own, and one derived from it with another.
class TBaseTwinForm : public TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;
};
class TTwinForm : public TBaseTwinForm {
  PUBLISHED_CLASS
 public:
  using TBaseTwinForm::TBaseTwinForm;
};
}  // namespace
constinit const TClassInfo TBaseTwinForm::classInfo{
    .name = "TBaseTwinForm", .parent = &TForm::classInfo, .create = CreatorOf<TBaseTwinForm>()};
constinit const TClassInfo TTwinForm::classInfo{
    .name = "TTwinForm", .parent = &TBaseTwinForm::classInfo, .create = CreatorOf<TTwinForm>()};
namespace {
const TFormClassRegistration kBaseRegistration(TBaseTwinForm::classInfo);
const TFormClassRegistration kTwinRegistration(TTwinForm::classInfo);

const std::string kBaseText =
    "TBaseTwinForm BaseTwinForm {\n  Width = 300\n  Height = 200\n  Caption = \"Base\"\n"
    "  TEdit Field {\n    Left = 8\n    Top = 8\n    Width = 120\n    Height = 23\n  }\n}\n";
const std::string kTwinText = "TTwinForm TwinForm {\n  Caption = \"Twin\"\n}\n";

// The texts the descriptions were compiled from, in a folder of the process's own.
const std::string& Folder() {
  static const std::string folder =
      std::string(g_get_tmp_dir()) + "/live-forms-test-" + std::to_string(getpid());
  return folder;
}
const std::string& BasePath() {
  static const std::string path = Folder() + "/TBaseTwinForm.txt";
  return path;
}
const std::string& TwinPath() {
  static const std::string path = Folder() + "/TTwinForm.txt";
  return path;
}
std::span<const unsigned char> Bytes(const std::string& s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}
// The descriptions, registered as the program's as formc source registers them (once, for the
// process's lifetime).
void RegisterDescriptions() {
  static const std::string base = formtext::CompileText(kBaseText);
  static const std::string twin = formtext::CompileText(kTwinText);
  static const TCompiledResource baseResource(RT_RCDATA, "TBaseTwinForm", Bytes(base), BasePath());
  static const TCompiledResource twinResource(RT_RCDATA, "TTwinForm", Bytes(twin), TwinPath());
}

// Saves a text as editors do: a new file renamed over the old one.
void Save(const std::string& path, const std::string& text) {
  { std::ofstream(path + ".new") << text; }
  ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
}

class LiveForms : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDescriptions();
    g_mkdir_with_parents(Folder().c_str(), 0700);
    Save(BasePath(), kBaseText);
    Save(TwinPath(), kTwinText);
    setenv("CLASSLIB_LIVE_FORMS", "1", 1);
  }
  void TearDown() override {
    unsetenv("CLASSLIB_LIVE_FORMS");
    Application->ReleaseMainForm();
    delete one;
    delete two;
    delete base;
    Settle();
    for (const std::string& path : {BasePath(), TwinPath()}) std::remove(path.c_str());
    rmdir(Folder().c_str());
  }
  TEdit& FieldOf(TCustomForm& form) {
    auto* field = static_cast<TEdit*>(form.FindComponent("Field"));
    EXPECT_NE(field, nullptr);
    return *field;
  }

  TTwinForm* one = nullptr;
  TTwinForm* two = nullptr;
  TBaseTwinForm* base = nullptr;
};

TEST_F(LiveForms, TwoFormsOfOneClassAndTheFormsDerivedFromAnAncestorFollowItsText) {
  Application->CreateForm(one);
  Application->CreateForm(two);
  Application->CreateForm(base);
  ASSERT_EQ(one->Caption(), "Twin");
  ASSERT_EQ(base->Caption(), "Base");
  FieldOf(*one).SetText("typed in one");
  FieldOf(*two).SetText("typed in two");

  Save(TwinPath(), "TTwinForm TwinForm {\n  Caption = \"Twins\"\n}\n");
  EXPECT_TRUE(PumpUntil([&] { return one->Caption() == "Twins" && two->Caption() == "Twins"; }))
      << one->Caption() << ", " << two->Caption();
  EXPECT_EQ(base->Caption(), "Base") << "the ancestor's own form reads only its own text";

  std::string wider = kBaseText;
  wider.replace(wider.find("Width = 120"), 11, "Width = 200");
  Save(BasePath(), wider);
  EXPECT_TRUE(PumpUntil([&] {
    return FieldOf(*one).Width() == 200 && FieldOf(*two).Width() == 200 &&
           FieldOf(*base).Width() == 200;
  })) << "the ancestor's text reaches the forms derived from it";
  EXPECT_EQ(one->Caption(), "Twins") << "with their own text laid over it";
  EXPECT_EQ(base->Caption(), "Base");
  EXPECT_EQ(FieldOf(*one).Text(), "typed in one") << "and what their users did";
  EXPECT_EQ(FieldOf(*two).Text(), "typed in two");
}

}  // namespace
