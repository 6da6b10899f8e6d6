#pragma once

#include <cstdint>
#include <span>

#include "base/IntegerConstants.h"

namespace classlib {

// A colour as a description stores it: 0x00BBGGRR (red in the low byte), or one of the special
// values below. 0x80000000 plus a number names a colour of the toolkit's theme.
using TColor = int32_t;

// The sixteen basic colours.
inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                        clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                        clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                        clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000,
                        clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
// No colour of its own, and the theme's colour for that part of that widget: both leave the
// widget as the theme draws it.
inline constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;
// Colours of the theme: a field's background and text, a button's face and text.
inline constexpr TColor clWindow = TColor(0x80000005), clWindowText = TColor(0x80000008),
                        clBtnFace = TColor(0x8000000F), clBtnText = TColor(0x80000012);

// The names a description may store in place of a colour's number.
std::span<const TIntegerConstant> ColorConstants();

// True for the two values that leave the widget as the theme draws it.
constexpr bool IsThemeDefault(TColor color) {
  return color == clDefault || color == clNone;
}
// True for the colours of the theme.
constexpr bool IsThemeColor(TColor color) {
  return color < 0;
}

}  // namespace classlib
