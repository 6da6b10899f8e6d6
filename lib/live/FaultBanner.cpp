#include "live/FaultBanner.h"

#include "graphics/Color.h"

namespace classlib {

TEdit& ShowFaultBanner(TCustomForm& form, std::string_view faults) {
  constexpr int32_t kHeight = 23;
  auto* banner = new TEdit(&form);
  banner->SetParent(&form);
  banner->SetReadOnly(true);
  banner->SetColor(clYellow);
  banner->SetBounds(0, form.ClientHeight() - kHeight, form.ClientWidth(), kHeight);
  // The first line says where; the rest are on standard error.
  banner->SetText(faults.substr(0, faults.find('\n')));
  return *banner;
}

}  // namespace classlib
