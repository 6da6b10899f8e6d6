#include "controls/CustomForm.h"

#include "base/DebugLog.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "streaming/DescriptionLoading.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TCustomForm::SetCaption>("Caption"),
    Property<&TCustomForm::SetBorderStyle>("BorderStyle"),
    Property<&TCustomForm::SetBorderIcons>("BorderIcons"),
    Property<&TCustomForm::SetPosition>("Position"),
    Property<&TCustomForm::SetWindowState>("WindowState"),
    Property<&TCustomForm::SetFormStyle>("FormStyle"),
    Property<&TCustomForm::SetAutoScroll>("AutoScroll"),
    Property<&TCustomForm::SetActiveControl>("ActiveControl"),
    Property<&TCustomForm::SetLibVersion>("LibVersion"),
    Property<&TCustomForm::SetClientWidth>("ClientWidth"),
    Property<&TCustomForm::SetClientHeight>("ClientHeight"),
    Property<&TCustomForm::SetColor>("Color"),
};

// Names that descriptions of older versions store for forms; they no longer mean anything.
constexpr std::string_view kSkipped[] = {"OldCreateOrder", "TextHeight", "Scaled",
                                         "TransparentColorValue"};

TFormHost* host = nullptr;
}  // namespace

constinit const TClassInfo TCustomForm::classInfo{
    .name = "TCustomForm", .parent = &TWinControl::classInfo, .properties = kPublished};
constinit const TClassInfo TForm::classInfo{.name = "TForm",
                                            .parent = &TCustomForm::classInfo,
                                            .create = CreatorOf<TForm>(),
                                            .skippedProperties = kSkipped};

bool RequireDerivedFormResource = false;

TFormHost* FormHost() {
  return host;
}
void SetFormHost(TFormHost* formHost) {
  host = formHost;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), libVersion_(LibraryVersion) {
  SetVisible(false);
}

TCustomForm::~TCustomForm() = default;

void TCustomForm::AfterConstruction() {
  if (&ClassType() == &TForm::classInfo) return;
  formState_.Include(fsCreating);
  const bool found = LoadDescriptions(*this, TForm::classInfo);
  formState_.Exclude(fsCreating);
  if (found) return;
  const std::string message = Format(msg::FormResourceNotFound, {ClassName()});
  if (RequireDerivedFormResource) throw EResNotFound(message);
  DebugLn(message);
}

void TCustomForm::ReadDescriptionsAgain() {
  // The active control goes with the components; the window's focus follows the new ones.
  activeControl_ = nullptr;
  DestroyComponents();
  formState_.Include(fsCreating);
  try {
    LoadDescriptions(*this, TForm::classInfo);
  } catch (...) {
    formState_.Exclude(fsCreating);
    throw;
  }
  formState_.Exclude(fsCreating);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  activeControl_ = control;
  if (control && HandleAllocated() && Visible()) control->SetFocus();
}

void TCustomForm::Show() {
  HandleNeeded();
  if (Visible() && Handle()) Handle()->Update(TControlAspect::Visible);  // to the front
  SetVisible(true);
}

void TCustomForm::Close() {
  // No close query refuses and no close handler changes the action: the main form is freed,
  // which ends the application; other forms hide.
  const TCloseAction action = FormHost() && FormHost()->IsMainForm(*this) ? caFree : caHide;
  if (action == caFree)
    FormHost()->Terminate();
  else
    Hide();
}

namespace {
// The first control in tab order inside `parent` that takes the focus, looking into the
// containers on the way.
TWinControl* FirstTabStop(const TWinControl& parent) {
  for (TWinControl* c : parent.TabList()) {
    if (!c->CanFocus()) continue;
    if (c->TabStop()) return c;
    if (TWinControl* inside = FirstTabStop(*c)) return inside;
  }
  return nullptr;
}
}  // namespace

TWinControl* TCustomForm::FirstFocusControl() const {
  if (activeControl_ && activeControl_->CanFocus()) return activeControl_;
  return FirstTabStop(*this);
}

std::unique_ptr<TControlHandle> TCustomForm::CreateWidget(TWidgetSet& widgetSet) {
  return widgetSet.CreateHandle(*this);
}

TCustomForm* GetParentForm(const TControl& control) {
  const TControl* c = &control;
  while (c->Parent()) c = c->Parent();
  return c->InheritsFrom(TCustomForm::classInfo)
             ? static_cast<TCustomForm*>(const_cast<TControl*>(c))
             : nullptr;
}

}  // namespace classlib
