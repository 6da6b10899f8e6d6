/*
 * Keeps a multi-line text as a list of lines, which edits by the program and by the widget both go
 * through. A change to the list comes back to LinesChanged, which marks the joined text stale,
 * announces the change unless the widget made it, and raises OnChange outside loading.
 */
#include "controls/Memo.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Subobject<&TMemo::Lines>("Lines"),
    Property<&TMemo::SetReadOnly, &TMemo::ReadOnly>("ReadOnly"),
    Property<&TMemo::SetWordWrap, &TMemo::WordWrap>("WordWrap"),
    Property<&TMemo::SetScrollBars, &TMemo::ScrollBars>("ScrollBars"),
    Property<&TMemo::SetOnChange, &TMemo::OnChange>("OnChange"),
    Property<&TMemo::SetTabOrder, &TMemo::TabOrder>("TabOrder"),
    Property<&TMemo::SetTabStop, &TMemo::TabStop>("TabStop"),
    Property<&TMemo::SetColor, &TMemo::Color>("Color"),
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
  // Joins only on the first read after a change; later reads return the stored text.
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
    // Reset on failure too, or later changes by the program would be taken for the widget's own
    // and not announced.
    edited_ = false;
    throw;
  }
  edited_ = false;
}

}  // namespace classlib
