#include "Preview.h"

#include "base/ClassRegistry.h"
#include "controls/Edit.h"
#include "formtext/StreamEncoder.h"
#include "formtext/StreamTreeEvents.h"
#include "formtext/TextParser.h"
#include "graphics/Color.h"
#include "streaming/Reader.h"

using namespace classlib;
using namespace formtext;

constinit const TClassInfo TPreviewForm::classInfo{
    .name = "TPreviewForm", .parent = &TForm::classInfo, .create = CreatorOf<TPreviewForm>()};

namespace {

// The handler a value names: an identifier, or a tag the reader takes for one; empty for none
// (nil clears an event).
std::string HandlerName(const TStreamValue& v) {
  if (v.tag == vaIdent) return v.bytes;
  return v.tag == vaNil ? "" : std::string(TagIdentifier(v.tag));
}

// Lists the events of `object` and its children that name handlers, and unbinds them.
void UnbindHandlers(TStreamObject& object, const TClassInfo* cls, std::ostream& unbound) {
  for (TStreamProperty& p : object.properties) {
    const TPropInfo* property = cls ? cls->FindProperty(p.name) : nullptr;
    const std::string handler = HandlerName(p.value);
    if (!property || property->kind != TPropKind::Event || handler.empty()) continue;
    unbound << "not bound: " << object.name << '.' << p.name << " = " << handler << '\n';
    p.value = TStreamValue{.tag = vaNil};
  }
  for (TStreamObject& child : object.children)
    UnbindHandlers(child, FindRegisteredClass(child.className), unbound);
}

}  // namespace

std::string PreviewDescription(std::string_view text, std::ostream& unbound) {
  TStreamObject root = ParseText(text);
  UnbindHandlers(root, &TPreviewForm::classInfo, unbound);
  return EncodeStream(root);
}

void ReadAgain(TPreviewForm& form, const std::string& description) {
  const int32_t left = form.Left();
  const int32_t top = form.Top();
  form.FreeComponents();
  ReadComponents(
      form, std::span(reinterpret_cast<const uint8_t*>(description.data()), description.size()));
  form.SetBounds(left, top, form.Width(), form.Height());
}

void ShowFaults(TPreviewForm& form, const std::string& faults) {
  constexpr int32_t kHeight = 23;
  auto* banner = new TEdit(&form);
  banner->SetParent(&form);
  banner->SetReadOnly(true);
  banner->SetColor(clYellow);
  banner->SetBounds(0, form.ClientHeight() - kHeight, form.ClientWidth(), kHeight);
  // The first line says where; the rest are on standard error.
  banner->SetText(faults.substr(0, faults.find('\n')));
}
