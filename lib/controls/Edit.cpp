/*
 * Holds the state of a single-line text field between the program and the widget that shows it.
 * Text set by the program goes through the case mapping, clears the modified flag and is announced
 * as a Text change. Text typed in the widget enters through TextEdited, is stored as it comes and
 * sets the flag. Both paths end in Change, which holds OnChange back during loading.
 */
#include "controls/Edit.h"

#include <glib.h>

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TEdit::SetText, &TEdit::Text>("Text"),
    Property<&TEdit::SetAutoSize, &TEdit::AutoSize>("AutoSize"),
    Property<&TEdit::SetAutoSelect, &TEdit::AutoSelect>("AutoSelect"),
    Property<&TEdit::SetReadOnly, &TEdit::ReadOnly>("ReadOnly"),
    Property<&TEdit::SetMaxLength, &TEdit::MaxLength>("MaxLength"),
    Property<&TEdit::SetCharCase, &TEdit::CharCase>("CharCase"),
    Property<&TEdit::SetEchoMode, &TEdit::EchoMode>("EchoMode"),
    Property<&TEdit::SetPasswordChar, &TEdit::PasswordChar>("PasswordChar"),
    Property<&TEdit::SetBorderStyle, &TEdit::BorderStyle>("BorderStyle"),
    Property<&TEdit::SetAlignment, &TEdit::Alignment>("Alignment"),
    Property<&TEdit::SetOnChange, &TEdit::OnChange>("OnChange"),
    Property<&TEdit::SetTabOrder, &TEdit::TabOrder>("TabOrder"),
    Property<&TEdit::SetTabStop, &TEdit::TabStop>("TabStop"),
    Property<&TEdit::SetColor, &TEdit::Color>("Color"),
};
}  // namespace

constinit const TClassInfo TEdit::classInfo{.name = "TEdit",
                                            .parent = &TWinControl::classInfo,
                                            .create = CreatorOf<TEdit>(),
                                            .properties = kPublished,
                                            .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TEdit::classInfo);
}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {}

void TEdit::SetText(std::string_view text) {
  const std::string cased = Cased(text);
  // Compared after mapping: under ecUppercase, assigning "abc" to a field that holds "ABC" changes
  // nothing and leaves modified_ alone.
  if (cased == text_) return;
  text_ = cased;
  modified_ = false;
  Changed(TControlAspect::Text);
  Change();
}

void TEdit::TextEdited(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // No Changed call here, unlike in SetText: the text came from the widget.
  modified_ = true;
  Change();
}

void TEdit::SetCharCase(TEditCharCase v) {
  if (v == charCase_) return;
  charCase_ = v;
  // Maps the held text anew. Returning to ecNormal leaves it as it is, since the earlier case is
  // not kept.
  SetText(text_);
}

void TEdit::NaturalHeight(int32_t height) {
  if (autoSize_) SetHeight(height);
}

std::string TEdit::Cased(std::string_view text) const {
  if (charCase_ == ecNormal || text.empty()) return std::string(text);
  // Case mapping needs well-formed UTF-8; stored bytes need not be.
  gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
  gchar* converted = charCase_ == ecUppercase ? g_utf8_strup(valid, -1) : g_utf8_strdown(valid, -1);
  std::string result(converted);
  g_free(converted);
  // GLib hands over both strings, so both are freed once the result is copied.
  g_free(valid);
  return result;
}

}  // namespace classlib
