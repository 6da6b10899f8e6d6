/*
 * Implements a text that takes no focus by default and can fit itself to its content. The
 * toolkit's measured size comes in through NaturalSize, which applies it while AutoSize is on,
 * except on sides that wrapping or alignment already fixes.
 */
#include "controls/Label.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TLabel::SetCaption, &TLabel::Caption>("Caption"),
    Property<&TLabel::SetAlignment, &TLabel::Alignment>("Alignment"),
    Property<&TLabel::SetWordWrap, &TLabel::WordWrap>("WordWrap"),
    Property<&TLabel::SetAutoSize, &TLabel::AutoSize>("AutoSize"),
    Property<&TLabel::SetColor, &TLabel::Color>("Color"),
};
}  // namespace

constinit const TClassInfo TLabel::classInfo{.name = "TLabel",
                                             .parent = &TWinControl::classInfo,
                                             .create = CreatorOf<TLabel>(),
                                             .properties = kPublished,
                                             .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TLabel::classInfo);
}  // namespace

TLabel::TLabel(TComponent* owner) : TWinControl(owner) {
  SetTabStop(false);
}

void TLabel::NaturalSize(int32_t width, int32_t height) {
  if (!autoSize_) return;
  // A side the label is aligned to decides that side's length.
  const bool keepsWidth =
      wordWrap_ || Align() == alTop || Align() == alBottom || Align() == alClient;
  const bool keepsHeight = Align() == alLeft || Align() == alRight || Align() == alClient;
  // The position stays and only free sides change: for a label 200 wide, aligned alTop, a natural
  // size of 80 by 17 gives 200 by 17.
  SetBounds(Left(), Top(), keepsWidth ? Width() : width, keepsHeight ? Height() : height);
}

}  // namespace classlib
