#pragma once

#include <optional>
#include <string>

#include "TMonitorForm.form.h"

// The window: the temperature as a number and a gauge, the unit to show it in, how often to
// read it, a log of the readings and the last ten. Its layout, texts and handlers come from the
// form text TMonitorForm.txt; so do the form's fields (Reading, Gauge, Celsius, Fahrenheit,
// Interval, IntervalText, KeepLog, Log, Recent, Poll) and the handlers it must define
// (PollTimer, UnitClick, IntervalChange, ClearClick).
class TMonitorForm : public classlib::TForm {
  FORM_BINDINGS(TMonitorForm, classlib::TForm)
 public:
  using TForm::TForm;

 private:
  // The reading in the chosen unit, with its sign.
  std::string Shown(double celsius) const;
  void ShowLast();

  std::optional<double> last_;
  std::string problem_;
};

extern TMonitorForm* MonitorForm;
