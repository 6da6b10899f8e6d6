// A widget set's handle classes, found by the class of control each serves: a control takes the
// handle registered for its own class, else for its nearest ancestor's, else none.

#include <gtest/gtest.h>

#include <memory>

#include "base/Exceptions.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CustomForm.h"
#include "controls/FileDialogs.h"
#include "controls/Label.h"
#include "controls/Menus.h"
#include "controls/RadioButton.h"
#include "controls/ToggleControl.h"
#include "controls/WidgetSet.h"
#include "formcheck/HandleLinks.h"

namespace classlib {
namespace {

// A handle that tells which class it was made as, and for which control.
struct TTaggedHandle : TControlHandle {
  TTaggedHandle(const char* tag, TWinControl& control) : tag(tag), control(&control) {}
  void Update(TControlAspect) override {}
  void SetFocus() override {}
  const char* tag;
  TWinControl* control;
};
template <const char* Tag, class Control>
struct TTagged : TTaggedHandle {
  explicit TTagged(Control& control) : TTaggedHandle(Tag, control) {}
};
constexpr char kToggle[] = "toggle", kCheckBox[] = "check box", kLater[] = "later";

const char* MadeFor(const THandleRegistry& handles, TWinControl& control) {
  THandleMaker make = handles.Find(control.ClassType());
  if (!make) return nullptr;
  std::unique_ptr<TControlHandle> handle = make(control);
  auto& tagged = static_cast<TTaggedHandle&>(*handle);
  EXPECT_EQ(tagged.control, &control);
  return tagged.tag;
}

TEST(HandleRegistry, AControlTakesTheHandleOfItsClassOrElseOfItsNearestAncestor) {
  THandleRegistry handles;
  THandleRegistration<TTagged<kToggle, TToggleControl>, TToggleControl> toggles(handles);
  THandleRegistration<TTagged<kCheckBox, TCheckBox>, TCheckBox> checkBoxes(handles);
  TCheckBox checkBox(nullptr);
  TRadioButton radioButton(nullptr);
  TButton button(nullptr);
  EXPECT_STREQ(MadeFor(handles, checkBox), kCheckBox);
  EXPECT_STREQ(MadeFor(handles, radioButton), kToggle);
  EXPECT_EQ(MadeFor(handles, button), nullptr) << "no handle is registered for TButton or above";
  EXPECT_EQ(handles.Find(TWinControl::classInfo), nullptr);
}

TEST(HandleRegistry, ALaterRegistrationForAClassTakesThePlaceOfTheFirst) {
  THandleRegistry handles;
  THandleRegistration<TTagged<kCheckBox, TCheckBox>, TCheckBox> first(handles);
  THandleRegistration<TTagged<kLater, TCheckBox>, TCheckBox> later(handles);
  TCheckBox checkBox(nullptr);
  EXPECT_STREQ(MadeFor(handles, checkBox), kLater);
}

// A widget set of the handles given, with nothing on screen.
class TFakeWidgetSet : public TWidgetSet {
 public:
  explicit TFakeWidgetSet(const THandleRegistry& handles) : TWidgetSet(handles) {}
  void ProcessPendingEvents(const bool&) override {}
  void WaitForEvent() override {}
  TScreenInfo ScreenInfo() override { return {}; }
  std::unique_ptr<TWindowIcon> CreateWindowIcon(const TIconImage&) override { return nullptr; }
  TMessageBoxAnswer ShowErrorBox(std::string_view, std::string_view, bool) override {
    return TMessageBoxAnswer::Ok;
  }
  int32_t ShowMessageBox(std::string_view, std::string_view, TMsgDlgType, TMsgDlgButtons) override {
    return mrOk;
  }
  std::unique_ptr<TMenuHandle> CreateMenuHandle(TMenu&, bool) override { return nullptr; }
  TFileDialogAnswer ShowFileDialog(const TFileDialogRequest&) override { return {}; }
};

// A program linked without the handle of a class its code makes controls of is told so, by
// the class that would show them; a class whose controls have none of their own gets none.
TEST(HandleRegistry, AControlWhoseHandleIsNotLinkedIsReportedByTheClassThatWouldShowIt) {
  THandleRegistry handles;
  THandleRegistration<TTagged<kToggle, TToggleControl>, TToggleControl> toggles(handles);
  TFakeWidgetSet widgets(handles);
  TCheckBox checkBox(nullptr);
  EXPECT_NE(widgets.CreateHandle(checkBox), nullptr);
  TButton button(nullptr);
  try {
    widgets.CreateHandle(button);
    ADD_FAILURE() << "a button was given no handle without a word";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "Control class TButton has no handle in this program");
  }
  TWinControl plain(nullptr);
  EXPECT_EQ(widgets.CreateHandle(plain), nullptr);
}

// The handle links of a program of named classes: the handle class of the form class and of each
// class a record names, unnamed components too; none for a class whose controls have no handle,
// or for a name no class has.
TEST(HandleLinks, NameTheHandlesThatShowWhatTheTextsName) {
  const TClassInfo form{.name = "TSomeForm", .parent = &TForm::classInfo};
  const TClassInfo* forms[] = {&form};
  const std::string records[] = {"TButton", "TLabel", "TTimer", "TNotAClass"};
  const std::string source = HandleLinksSource(forms, records, "TSomeForm.txt");
  std::string linked;
  for (size_t at = source.find("    classlib_handle_"); at != std::string::npos;
       at = source.find("    classlib_handle_", at + 1))
    linked.append(source.substr(at + 4, source.find(',', at) - at - 4)).append(" ");
  EXPECT_EQ(linked, "classlib_handle_TButton classlib_handle_TCustomForm classlib_handle_TLabel ")
      << source;
}

}  // namespace
}  // namespace classlib
