/*
 * Polls a temperature file and shows the latest result in a window. Each poll stores its outcome
 * in last_ and problem_, and ShowLast draws the label and gauge from those two, so a change of
 * unit redraws without reading the file again. Successful polls also go into the recent list, and
 * into the log while KeepLog is checked.
 */
#include "MonitorForm.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Reading.h"
#include "base/ClassRegistry.h"
#include "controls/Dialogs.h"

using namespace classlib;

namespace {
constexpr TFieldInfo kFields[] = {
    Field<&TMonitorForm::Reading>("Reading"),   Field<&TMonitorForm::Gauge>("Gauge"),
    Field<&TMonitorForm::Celsius>("Celsius"),   Field<&TMonitorForm::Fahrenheit>("Fahrenheit"),
    Field<&TMonitorForm::Interval>("Interval"), Field<&TMonitorForm::IntervalText>("IntervalText"),
    Field<&TMonitorForm::KeepLog>("KeepLog"),   Field<&TMonitorForm::Log>("Log"),
    Field<&TMonitorForm::Recent>("Recent"),     Field<&TMonitorForm::Poll>("Poll"),
};
constexpr THandlerInfo kHandlers[] = {
    Handler<&TMonitorForm::PollTimer>("PollTimer"),
    Handler<&TMonitorForm::UnitClick>("UnitClick"),
    Handler<&TMonitorForm::IntervalChange>("IntervalChange"),
    Handler<&TMonitorForm::ClearClick>("ClearClick"),
};
// Also the index of the eleventh entry, so deleting there drops the oldest.
constexpr int kRecentCount = 10;
}  // namespace

constinit const TClassInfo TMonitorForm::classInfo{.name = "TMonitorForm",
                                                   .parent = &TForm::classInfo,
                                                   .create = CreatorOf<TMonitorForm>(),
                                                   .fields = kFields,
                                                   .handlers = kHandlers};

namespace {
const TFormClassRegistration kFormRegistration(TMonitorForm::classInfo);
}  // namespace

TMonitorForm* MonitorForm = nullptr;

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

void TMonitorForm::UnitClick(TObject*) {
  // Lines already listed keep the unit they were added in.
  ShowLast();
}

void TMonitorForm::IntervalChange(TObject*) {
  const int seconds = Interval->Position();
  // The position counts seconds, so 5 becomes 5000 milliseconds.
  Poll->SetInterval(seconds * 1000);
  IntervalText->SetCaption("Every " + std::to_string(seconds) + " s");
}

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
