#pragma once

#include "controls/Control.h"

namespace classlib {

enum TEditCharCase { ecNormal, ecUppercase, ecLowercase };
PUBLISHED_ENUM(TEditCharCase, "ecNormal", "ecUppercase", "ecLowercase")
enum TEchoMode { emNormal, emNone, emPassword };
PUBLISHED_ENUM(TEchoMode, "emNormal", "emNone", "emPassword")
// A control's frame: the first two members of a form's border style.
enum class TBorderStyle { None, Single };
PUBLISHED_ENUM(TBorderStyle, "bsNone", "bsSingle")

// A single-line text field.
class TEdit : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TEdit(TComponent* owner);

  // Assigning the text it already holds does nothing at all; any other text replaces the whole
  // content, clears Modified and raises OnChange.
  void SetText(std::string_view text) override;
  bool Modified() const { return modified_; }
  void SetModified(bool v) { modified_ = v; }

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { Assign(autoSize_, v, TControlAspect::Bounds); }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool v) { autoSelect_ = v; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { SetStyle(readOnly_, v); }
  int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(int32_t v) { SetStyle(maxLength_, v < 0 ? 0 : v); }
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase v);
  TEchoMode EchoMode() const { return echoMode_; }
  void SetEchoMode(TEchoMode v) { SetStyle(echoMode_, v); }
  // The character shown in place of each typed one; empty: none.
  const std::string& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(std::string_view v) { SetStyle(passwordChar_, std::string(v)); }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v) { SetStyle(borderStyle_, v); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { SetStyle(alignment_, v); }
  TNotifyEvent OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = handler; }

  // The user changed the text in the widget.
  void TextEdited(std::string_view text);
  // The widget's natural height, which an auto-sized field takes.
  void NaturalHeight(int32_t height);

 protected:
  // Text changes notify OnChange, except those that reading a description makes: handlers
  // must not run on a form whose fields are not all set yet.
  void Change() {
    if (!ComponentState().Contains(csLoading)) onChange_(this);
  }

 private:
  template <class T>
  void SetStyle(T& field, T value) {
    Assign(field, std::move(value), TControlAspect::Style);
  }
  std::string Cased(std::string_view text) const;

  bool modified_ = false;
  bool autoSize_ = true;
  bool autoSelect_ = true;
  bool readOnly_ = false;
  int32_t maxLength_ = 0;
  TEditCharCase charCase_ = ecNormal;
  TEchoMode echoMode_ = emNormal;
  std::string passwordChar_;
  TBorderStyle borderStyle_ = TBorderStyle::Single;
  TAlignment alignment_ = taLeftJustify;
  TNotifyEvent onChange_;
};

}  // namespace classlib
