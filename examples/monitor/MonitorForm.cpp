#include "MonitorForm.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Reading.h"
#include "controls/Dialogs.h"

using namespace classlib;

FORM_CLASS(TMonitorForm)

namespace {
// Also the index of the eleventh entry, so deleting there drops the oldest.
constexpr int kRecentCount = 10;
}  // namespace

TMonitorForm* MonitorForm = nullptr;

// OnTimer of Poll: reads the temperature and shows it.
void TMonitorForm::PollTimer(TObject*) {
  const std::string file = TemperatureFile();
  const TReading reading = ReadTemperature(file);
  last_ = reading.celsius;
  problem_ = file + ": " + reading.problem;
  ShowLast();
  // A failed read changes the label and gauge but adds no line to the list or log.
  if (!last_) return;
  char time[16];
  const std::time_t now = std::time(nullptr);
  std::strftime(time, sizeof time, "%H:%M:%S", std::localtime(&now));
  const std::string line = std::string(time) + "  " + Shown(*last_);
  // The newest first.
  Recent->Items()->Insert(0, line);
  while (Recent->Items()->Count() > kRecentCount) Recent->Items()->Delete(kRecentCount);
  if (KeepLog->Checked()) Log->Lines()->Add(line);
}

// OnClick of both unit buttons: shows the last reading in the chosen unit.
void TMonitorForm::UnitClick(TObject*) {
  // Lines already listed keep the unit they were added in.
  ShowLast();
}

// OnChange of Interval: reads every 1 to 10 seconds.
void TMonitorForm::IntervalChange(TObject*) {
  const int seconds = Interval->Position();
  // The position counts seconds, so 5 becomes 5000 milliseconds.
  Poll->SetInterval(seconds * 1000);
  IntervalText->SetCaption("Every " + std::to_string(seconds) + " s");
}

// OnClick of Clear: empties the log and the last readings, if the user says so.
void TMonitorForm::ClearClick(TObject*) {
  if (MessageDlg("Clear the log and the last readings?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // last_ is kept, so the label and gauge still show the current reading.
  Log->Lines()->Clear();
  Recent->Items()->Clear();
}

std::string TMonitorForm::Shown(double celsius) const {
  char text[32];
  // 45.5 °C gives 45.5 * 9 / 5 + 32 = 113.9 °F.
  if (Fahrenheit->Checked())
    std::snprintf(text, sizeof text, "%.1f °F", celsius * 9 / 5 + 32);
  else
    std::snprintf(text, sizeof text, "%.1f °C", celsius);
  return text;
}

void TMonitorForm::ShowLast() {
  if (!last_) {
    Reading->SetCaption("No reading: " + problem_);
    Gauge->SetPosition(0);
    return;
  }
  Reading->SetCaption(Shown(*last_));
  // The gauge stays in Celsius whatever the unit: -5 gives 0, 45.9 gives 45 and 130 gives 100.
  Gauge->SetPosition(int32_t(std::clamp(*last_, 0.0, 100.0)));
}
