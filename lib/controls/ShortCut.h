#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace classlib {

// A key with modifiers that runs a menu item: the key's code in the low byte (the letters and
// digits as their upper-case characters, the function and editing keys as the codes below),
// the modifiers above it. 0 is none.
using TShortCut = uint16_t;
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
inline constexpr uint16_t kModifierMask = scShift | scCtrl | scAlt;

// Key codes besides letters and digits.
inline constexpr uint8_t vkBack = 0x08, vkTab = 0x09, vkReturn = 0x0D, vkEscape = 0x1B,
                         vkSpace = 0x20, vkPageUp = 0x21, vkPageDown = 0x22, vkEnd = 0x23,
                         vkHome = 0x24, vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28,
                         vkInsert = 0x2D, vkDelete = 0x2E, vkF1 = 0x70, vkF12 = 0x7B;

// The text form of a short cut, modifiers first in the order Shift, Ctrl, Alt: "Ctrl+S",
// "Shift+Ctrl+F1", "Del"; "" for none.
std::string ShortCutToText(TShortCut shortCut);
// The short cut of a text of that form (names and modifiers in any case and order), or
// nothing when the text names no key; "" is none (0).
std::optional<TShortCut> TextToShortCut(std::string_view text);

}  // namespace classlib
