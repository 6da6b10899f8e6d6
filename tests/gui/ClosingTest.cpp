// Freeing a shown form frees its controls in time linear in their number: four times the
// controls take about four times as long, never sixteen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GuiTestSupport.h"
#include "ThreadTime.h"
#include "application/Application.h"
#include "controls/Button.h"
#include "controls/CustomForm.h"
#include "gtk2/Gtk2Form.h"

using namespace classlib;

namespace {

// A shown form of `count` buttons in a grid; answers the seconds its freeing took.
double SecondsToFree(int count) {
  auto* form = ConstructComponent<TForm>(nullptr);
  form->SetBounds(0, 0, 640, 480);
  for (int i = 0; i < count; ++i) {
    auto* button = ConstructComponent<TButton>(form);
    std::string name = std::to_string(i);  // "B" + ... would trip GCC 12's overlap warning at -O3
    name.insert(0, 1, 'B');
    button->SetName(name);
    button->SetBounds(i % 40 * 16, i / 40 % 30 * 16, 16, 16);
    button->SetParent(form);
  }
  form->Show();
  GtkWidget* window = GTK_WIDGET(static_cast<TGtk2FormHandle*>(form->Handle())->Window());
  EXPECT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(window); }, 30));
  Settle();
  const double start = ThreadSeconds();
  delete form;
  const double took = ThreadSeconds() - start;
  Settle();
  return took;
}

TEST(Closing, FreeingAShownFormCostsTimeLinearInItsControls) {
  constexpr int small = 1000, big = 4000;
  double a = 1e9, b = 1e9;
  for (int run = 0; run < 3; ++run) {
    a = std::min(a, SecondsToFree(small));
    b = std::min(b, SecondsToFree(big));
  }
  // Linear gives 4; a pass over the siblings per control gives 16. The floor of 1 ms keeps a
  // fast small case from making noise into a ratio.
  EXPECT_LT(b / std::max(a, 1e-3), 8) << a << " s for " << small << ", " << b << " s for " << big;
  RecordProperty("seconds_1000", std::to_string(a));
  RecordProperty("seconds_4000", std::to_string(b));
  std::printf("freeing %d controls: %.4f s, %d: %.4f s\n", small, a, big, b);
}

}  // namespace
