/*
 * Turns a form description into a live window: the description is installed as the current
 * resources, the application creates the form from it, and handler names met meanwhile are written
 * to a stream.
 */
#include "Preview.h"

#include <optional>
#include <utility>

#include "application/Application.h"
#include "live/FaultNotice.h"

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
    // Copied out now, since the form is deleted below.
    place.emplace(shown->Left(), shown->Top());
    Application->ReleaseMainForm();
    delete shown;
  }
  auto resources = std::make_unique<TResourceList>();
  resources->Add(RT_RCDATA, "TPREVIEWFORM", description);
  SetResources(resources.get());
  // Frees the previous list, so it comes after SetResources has switched to the new one.
  resources_ = std::move(resources);

  TUnboundHandlersScope unbinding(unbound_);
  TPreviewForm* form = nullptr;
  Application->CreateForm(form);
  // Only the position carries over; width and height stay the new form's own.
  if (place) form->SetBounds(place->first, place->second, form->Width(), form->Height());
  form->Show();
  return *form;
}

void TPreview::ShowFaults(const std::string& faults) {
  // Qualified because this method's name hides the library function; without a main form nothing
  // happens.
  if (TCustomForm* form = Application->MainForm()) classlib::ShowFaults(*form, faults);
}
