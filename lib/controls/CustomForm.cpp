#include "controls/CustomForm.h"

#include "base/DebugLog.h"
#include "base/Exceptions.h"
#include "base/Guarded.h"
#include "base/Messages.h"
#include "controls/Button.h"
#include "controls/Menus.h"
#include "streaming/DescriptionLoading.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TCustomForm::SetCaption, &TCustomForm::Caption>("Caption"),
    Property<&TCustomForm::SetBorderStyle, &TCustomForm::BorderStyle>("BorderStyle"),
    Property<&TCustomForm::SetBorderIcons, &TCustomForm::BorderIcons>("BorderIcons"),
    Property<&TCustomForm::SetPosition, &TCustomForm::Position>("Position"),
    Property<&TCustomForm::SetWindowState, &TCustomForm::WindowState>("WindowState"),
    Property<&TCustomForm::SetFormStyle, &TCustomForm::FormStyle>("FormStyle"),
    Property<&TCustomForm::SetAutoScroll, &TCustomForm::AutoScroll>("AutoScroll"),
    Property<&TCustomForm::SetActiveControl, &TCustomForm::ActiveControl>("ActiveControl"),
    Property<&TCustomForm::SetLibVersion, &TCustomForm::LibVersion>("LibVersion"),
    Property<&TCustomForm::SetClientWidth, &TCustomForm::ClientWidth>("ClientWidth"),
    Property<&TCustomForm::SetClientHeight, &TCustomForm::ClientHeight>("ClientHeight"),
    Property<&TCustomForm::SetColor, &TCustomForm::Color>("Color"),
    Property<&TCustomForm::SetOnCreate, &TCustomForm::OnCreate>("OnCreate"),
    Property<&TCustomForm::SetOnShow, &TCustomForm::OnShow>("OnShow"),
    Property<&TCustomForm::SetOnHide, &TCustomForm::OnHide>("OnHide"),
    Property<&TCustomForm::SetOnClose, &TCustomForm::OnClose>("OnClose"),
    Property<&TCustomForm::SetOnCloseQuery, &TCustomForm::OnCloseQuery>("OnCloseQuery"),
    Property<&TCustomForm::SetOnDestroy, &TCustomForm::OnDestroy>("OnDestroy"),
    Property<&TCustomForm::SetOnResize, &TCustomForm::OnResize>("OnResize"),
    Property<&TCustomForm::SetMenu, &TCustomForm::Menu>("Menu"),
};

// Names that descriptions of older versions store for forms; they no longer mean anything.
constexpr std::string_view kSkipped[] = {"OldCreateOrder", "TextHeight", "Scaled",
                                         "TransparentColorValue"};

TFormHost* host = nullptr;
}  // namespace

constinit const TClassInfo TCustomForm::classInfo{.name = "TCustomForm",
                                                  .parent = &TWinControl::classInfo,
                                                  .properties = kPublished,
                                                  .ownHandle = true};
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

// A modal loop that runs for a form, ended by a modal result, by the end of the program or by
// the form's being freed, which it is told of.
struct TModalLoop {
  bool ended = false;
  bool formFreed = false;
};

TCustomForm::~TCustomForm() {
  if (modalLoop_) modalLoop_->ended = modalLoop_->formFreed = true;
  if (menu_) menu_->Detach(*this);
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  if (menu_) menu_->Detach(*this);
  menu_ = menu;
  if (menu) menu->Attach(*this);
  Changed(TControlAspect::Menu);
}

void TCustomForm::MenuFreed(TMenu& menu) {
  if (&menu == menu_) {
    menu_ = nullptr;
    Changed(TControlAspect::Menu);
  }
  TWinControl::MenuFreed(menu);
}

void TCustomForm::SetModalResult(int32_t v) {
  modalResult_ = v;
  if (modalLoop_ && v != mrNone) modalLoop_->ended = true;
}

void TCustomForm::AfterConstruction() {
  if (&ClassType() == &TForm::classInfo) return;
  formState_.Include(fsCreating);
  const bool found = LoadDescriptions(*this, TForm::classInfo);
  formState_.Exclude(fsCreating);
  if (!found) {
    const std::string message = Format(msg::FormResourceNotFound, {ClassName()});
    if (RequireDerivedFormResource) throw EResNotFound(message);
    DebugLn(message);
  }
  onCreate_(this);
}

void TCustomForm::BeforeDestruction() {
  onDestroy_(this);
}

void TCustomForm::ConstraintsChanged() {
  TWinControl::ConstraintsChanged();
  Changed(TControlAspect::Style);
}

void TCustomForm::ReadDescriptionsAgain() {
  // The active control goes with the components; the window's focus follows the new ones.
  activeControl_ = nullptr;
  // The controls go and come off the screen, each at its own cost alone.
  const TChildrenHeld held(Handle());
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

void TCustomForm::SetVisible(bool visible) {
  // What reading a description sets up, and the bare form's start hidden, run no handlers.
  if (visible != Visible() && !Loading() && !ComponentState().Contains(csDestroying))
    (visible ? onShow_ : onHide_)(this);
  TWinControl::SetVisible(visible);
  // A modal form hidden by the program closes as if by its title bar: a hidden window must not
  // keep the program's others from input.
  if (!visible && formState_.Contains(fsModal) && modalResult_ == mrNone) SetModalResult(mrCancel);
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  onCloseQuery_(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (formState_.Contains(fsModal)) {
    // The modal loop sees the result and closes the form, asking as below.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TFormHost* formHost = FormHost();
  const bool mainForm = formHost && formHost->IsMainForm(*this);
  TCloseAction action = mainForm ? caFree : caHide;
  onClose_(this, action);
  if (action == caNone) return;
  if (mainForm) return formHost->Terminate();
  switch (action) {
    case caHide:
      return Hide();
    case caMinimize:
      return SetWindowState(wsMinimized);
    case caFree:
      return Release();
    case caNone:
      return;
  }
}

void TCustomForm::Release() {
  Hide();
  if (TFormHost* formHost = FormHost()) formHost->ReleaseLater(*this);
}

int32_t TCustomForm::ShowModal() {
  if (Visible() || formState_.Contains(fsModal)) throw EInvalidOperation(msg::CannotShowModal);
  TFormHost* formHost = FormHost();
  if (!formHost || !WidgetSet()) throw EInvalidOperation(msg::ModalNeedsWidgetSet);
  modalResult_ = mrNone;
  TModalLoop loop;
  modalLoop_ = &loop;
  formState_.Include(fsModal);
  // However the loop ends (a result, the end of the program, a fault while showing), the form
  // stops being modal, unless it is gone.
  auto endModal = [&] {
    if (loop.formFreed) return;
    modalLoop_ = nullptr;
    formState_.Exclude(fsModal);
  };
  try {
    Show();
    for (;;) {
      loop.ended = false;
      formHost->RunLoopUntil(loop.ended);
      if (loop.formFreed || formHost->Terminated()) break;
      // A result closes the form, unless OnCloseQuery refuses or OnClose answers caNone (or
      // either fails, which is reported): then the form stays, without a result.
      TCloseAction action = caNone;
      Guarded(this, [&] {
        if (!CloseQuery()) return;
        TCloseAction asked = caHide;
        onClose_(this, asked);
        action = asked;
      });
      if (loop.formFreed || action != caNone) break;
      modalResult_ = mrNone;
      if (!Visible()) Show();
    }
  } catch (...) {
    endModal();
    throw;
  }
  endModal();
  if (loop.formFreed) return mrCancel;
  if (Visible()) Hide();
  return loop.formFreed ? int32_t(mrCancel) : modalResult_;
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

namespace {
TButton* FindCancelButton(const TWinControl& parent) {
  for (TControl* c : parent.Controls()) {
    if (!c->Visible() || !c->Enabled()) continue;
    if (c->InheritsFrom(TButton::classInfo) && static_cast<TButton*>(c)->Cancel())
      return static_cast<TButton*>(c);
    if (c->InheritsFrom(TWinControl::classInfo))
      if (TButton* inside = FindCancelButton(*static_cast<TWinControl*>(c))) return inside;
  }
  return nullptr;
}
}  // namespace

TButton* TCustomForm::CancelButton() const {
  return FindCancelButton(*this);
}

TWinControl* TCustomForm::FirstFocusControl() const {
  if (activeControl_ && activeControl_->CanFocus()) return activeControl_;
  return FirstTabStop(*this);
}

TCustomForm* GetParentForm(const TControl& control) {
  const TControl* c = &control;
  while (c->Parent()) c = c->Parent();
  return c->InheritsFrom(TCustomForm::classInfo)
             ? static_cast<TCustomForm*>(const_cast<TControl*>(c))
             : nullptr;
}

}  // namespace classlib
