/*
 * Converts short cuts between their 16-bit value and text such as "Ctrl+S". Both directions share
 * the same key and modifier tables, so a name added there is both written and read.
 */
#include "controls/ShortCut.h"

#include <string>

#include "base/Text.h"

namespace classlib {

namespace {
struct TKeyName {
  uint8_t code;
  std::string_view name;
};
constexpr TKeyName kKeyNames[] = {
    {vkBack, "BkSp"},   {vkTab, "Tab"},     {vkReturn, "Enter"},  {vkEscape, "Esc"},
    {vkSpace, "Space"}, {vkPageUp, "PgUp"}, {vkPageDown, "PgDn"}, {vkEnd, "End"},
    {vkHome, "Home"},   {vkLeft, "Left"},   {vkUp, "Up"},         {vkRight, "Right"},
    {vkDown, "Down"},   {vkInsert, "Ins"},  {vkDelete, "Del"},
};
struct TModifierName {
  TShortCut bit;
  std::string_view name;
};
constexpr TModifierName kModifiers[] = {{scShift, "Shift"}, {scCtrl, "Ctrl"}, {scAlt, "Alt"}};

std::string KeyName(uint8_t code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
    return std::string(1, char(code));
  // The function keys have consecutive codes: 0x74 - 0x70 + 1 gives "F5".
  if (code >= vkF1 && code <= vkF12)
    return std::string(1, 'F').append(std::to_string(code - vkF1 + 1));
  for (const TKeyName& k : kKeyNames)
    if (k.code == code) return std::string(k.name);
  // An empty name makes ShortCutToText return "" even when modifiers are set.
  return {};
}

std::optional<uint8_t> KeyCode(std::string_view name) {
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return uint8_t(c);
    return std::nullopt;
  }
  // No name in kKeyNames starts with F, so a failure in this branch can return at once.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    for (char c : name.substr(1)) {
      // Testing number before the next digit keeps it at 129 or less, so a long row of digits
      // cannot overflow it.
      if (c < '0' || c > '9' || number > 12) return std::nullopt;
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 12) return uint8_t(vkF1 + number - 1);
    return std::nullopt;
  }
  for (const TKeyName& k : kKeyNames)
    if (SameText(k.name, name)) return k.code;
  return std::nullopt;
}
}  // namespace

std::string ShortCutToText(TShortCut shortCut) {
  const std::string key = KeyName(uint8_t(shortCut & 0xFF));
  if (key.empty()) return {};
  std::string text;
  for (const TModifierName& m : kModifiers)
    if (shortCut & m.bit) text.append(m.name).append("+");
  text.append(key);
  return text;
}

std::optional<TShortCut> TextToShortCut(std::string_view text) {
  if (text.empty()) return TShortCut(0);
  TShortCut modifiers = 0;
  // Every part before the last "+" is a modifier; the last names the key ("Ctrl++" has none).
  size_t start = 0;
  // "Ctrl+Shift+S" yields 0x4000, then 0x2000, and leaves "S" (0x53) for the key: 0x6053 in all.
  for (size_t plus; (plus = text.find('+', start)) != std::string_view::npos; start = plus + 1) {
    const std::string_view part = text.substr(start, plus - start);
    TShortCut bit = 0;
    for (const TModifierName& m : kModifiers)
      if (SameText(m.name, part)) bit = m.bit;
    // In "Ctrl++" the second part is empty and matches no modifier, so the text is refused.
    if (!bit) return std::nullopt;
    modifiers |= bit;
  }
  // A text that ends after its modifier, such as "Ctrl+", leaves an empty key name, which KeyCode
  // refuses.
  const std::optional<uint8_t> key = KeyCode(text.substr(start));
  if (!key) return std::nullopt;
  return TShortCut(modifiers | *key);
}

}  // namespace classlib
