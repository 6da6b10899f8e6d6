// many_controls labels|buttons N: the window of bench/many.c through the class library: a form
// "Form1" of N labels or N buttons, made in code at the same places, shown by the library's own
// loop. Closing the window ends the program.
// many_controls adds N: a shown list box and memo, N strings added to each one by one; prints
// the seconds each took and ends.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "application/Application.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/Timer.h"

using namespace classlib;

namespace {

// Adds `count` strings to `list`; answers the seconds it took, the toolkit's work included.
double SecondsToAdd(TStrings& list, int count) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) list.Add("reading " + std::to_string(i));
  const bool stop = false;
  WidgetSet()->ProcessPendingEvents(stop);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the adds once the form is shown, from the loop, and ends the program.
struct TAdds : TObject {
  TListBox* listBox;
  TMemo* memo;
  TTimer* timer;
  int count;
  static void Run(TObject& self, TObject*) {
    auto& a = static_cast<TAdds&>(self);
    a.timer->SetEnabled(false);
    const double list = SecondsToAdd(*a.listBox->Items(), a.count);
    const double lines = SecondsToAdd(*a.memo->Lines(), a.count);
    std::printf("%d adds: list box %.3f s, memo %.3f s\n", a.count, list, lines);
    Application->Terminate();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool adds = argc == 3 && std::strcmp(argv[1], "adds") == 0;
  const bool buttons = argc == 3 && std::strcmp(argv[1], "buttons") == 0;
  if (argc != 3 || (!adds && !buttons && std::strcmp(argv[1], "labels") != 0)) {
    std::fputs("usage: many_controls labels|buttons|adds N\n", stderr);
    return 2;
  }
  const int count = std::atoi(argv[2]);
  Application->Initialize();
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption("Form1");
  form->SetBounds(0, 0, 640, 480);
  if (adds) {
    static TAdds run;
    run.listBox = ConstructComponent<TListBox>(form);
    run.listBox->SetBounds(0, 0, 320, 480);
    run.listBox->SetParent(form);
    run.memo = ConstructComponent<TMemo>(form);
    run.memo->SetBounds(320, 0, 320, 480);
    run.memo->SetParent(form);
    run.timer = ConstructComponent<TTimer>(form);
    run.count = count;
    run.timer->SetInterval(200);
    run.timer->SetOnTimer({&run, &TAdds::Run});
  }
  for (int i = 0; i < (adds ? 0 : count); ++i) {
    TControl* control = buttons ? static_cast<TControl*>(ConstructComponent<TButton>(form))
                                : static_cast<TControl*>(ConstructComponent<TLabel>(form));
    if (!buttons) static_cast<TLabel*>(control)->SetAutoSize(false);
    control->SetText(std::to_string(i));
    control->SetBounds(i % 20 * 32, i / 20 % 30 * 16, 32, 16);
    control->SetParent(form);
  }
  Application->Run();
  return 0;
}
