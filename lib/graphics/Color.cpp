/*
 * Pairs colour names with their values in one constant table, the basic colours first, then the
 * two special values and the theme's colours, and hands it out as a read-only view.
 */
#include "graphics/Color.h"

namespace classlib {

namespace {
constexpr TIntegerConstant kColorNames[] = {
    {"clBlack", clBlack},     {"clMaroon", clMaroon},
    {"clGreen", clGreen},     {"clOlive", clOlive},
    {"clNavy", clNavy},       {"clPurple", clPurple},
    {"clTeal", clTeal},       {"clGray", clGray},
    {"clSilver", clSilver},   {"clRed", clRed},
    {"clLime", clLime},       {"clYellow", clYellow},
    {"clBlue", clBlue},       {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},       {"clWhite", clWhite},
    {"clNone", clNone},       {"clDefault", clDefault},
    {"clWindow", clWindow},   {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace}, {"clBtnText", clBtnText},
};
}  // namespace

std::span<const TIntegerConstant> ColorConstants() {
  // The span points into static storage, so it stays valid after the return.
  return kColorNames;
}

}  // namespace classlib
