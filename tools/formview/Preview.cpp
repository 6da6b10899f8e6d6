#include "Preview.h"

#include <optional>
#include <utility>

#include "application/Application.h"
#include "controls/Edit.h"
#include "graphics/Color.h"

using namespace classlib;

constinit const TClassInfo TPreviewForm::classInfo{
    .name = "TPreviewForm", .parent = &TForm::classInfo, .create = CreatorOf<TPreviewForm>()};

void TUnboundList::Unbound(const TPersistent& instance, std::string_view event,
                           std::string_view handler) {
  out_ << "not bound: " << instance.DisplayName() << '.' << event << " = " << handler << '\n';
}

TPreviewForm& TPreview::Show(const std::string& description) {
  // The window before goes first, so that the new form is the application's main form; its
  // place on the screen is kept for the new one.
  std::optional<std::pair<int32_t, int32_t>> place;
  if (TCustomForm* shown = Application->MainForm()) {
    place.emplace(shown->Left(), shown->Top());
    delete shown;
  }
  auto resources = std::make_unique<TResourceList>();
  resources->Add(RT_RCDATA, "TPREVIEWFORM", description);
  SetResources(resources.get());
  resources_ = std::move(resources);

  TUnboundHandlersScope unbinding(unbound_);
  TPreviewForm* form = nullptr;
  Application->CreateForm(form);
  if (place) form->SetBounds(place->first, place->second, form->Width(), form->Height());
  form->Show();
  return *form;
}

void TPreview::ShowFaults(const std::string& faults) {
  TCustomForm* form = Application->MainForm();
  if (!form) return;
  constexpr int32_t kHeight = 23;
  auto* banner = new TEdit(form);
  banner->SetParent(form);
  banner->SetReadOnly(true);
  banner->SetColor(clYellow);
  banner->SetBounds(0, form->ClientHeight() - kHeight, form->ClientWidth(), kHeight);
  // The first line says where; the rest are on standard error.
  banner->SetText(faults.substr(0, faults.find('\n')));
}
