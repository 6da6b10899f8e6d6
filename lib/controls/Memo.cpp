#include "controls/Memo.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Subobject<&TMemo::Lines>("Lines"),         Property<&TMemo::SetReadOnly>("ReadOnly"),
    Property<&TMemo::SetWordWrap>("WordWrap"), Property<&TMemo::SetScrollBars>("ScrollBars"),
    Property<&TMemo::SetOnChange>("OnChange"), Property<&TMemo::SetTabOrder>("TabOrder"),
    Property<&TMemo::SetTabStop>("TabStop"),   Property<&TMemo::SetColor>("Color"),
};
}  // namespace

constinit const TClassInfo TMemo::classInfo{.name = "TMemo",
                                            .parent = &TWinControl::classInfo,
                                            .create = CreatorOf<TMemo>(),
                                            .properties = kPublished,
                                            .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TMemo::classInfo);
}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner), lines_(*this, &TMemo::LinesChanged) {}

const std::string& TMemo::Text() const {
  if (textStale_) {
    text_ = lines_.Text();
    textStale_ = false;
  }
  return text_;
}

void TMemo::LinesChanged(TObject& object, const TStringsChange& change) {
  auto& memo = static_cast<TMemo&>(object);
  memo.textStale_ = true;
  if (!memo.edited_) memo.StringsChanged(change, TControlAspect::Text);
  if (!memo.Loading()) memo.onChange_(&memo);
}

void TMemo::TextEdited(std::string_view text) {
  edited_ = true;
  try {
    lines_.SetText(text);
  } catch (...) {
    edited_ = false;
    throw;
  }
  edited_ = false;
}

}  // namespace classlib
