#pragma once

#include <optional>
#include <string>

#include "base/ComponentField.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CustomForm.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"

// The window: the temperature as a number and a gauge, the unit to show it in, how often to
// read it, a log of the readings and the last ten. Its layout, texts and handlers come from the
// form's description.
class TMonitorForm : public classlib::TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;

  classlib::TComponentField<classlib::TLabel> Reading{"Reading"};
  classlib::TComponentField<classlib::TProgressBar> Gauge{"Gauge"};
  classlib::TComponentField<classlib::TRadioButton> Celsius{"Celsius"};
  classlib::TComponentField<classlib::TRadioButton> Fahrenheit{"Fahrenheit"};
  classlib::TComponentField<classlib::TTrackBar> Interval{"Interval"};
  classlib::TComponentField<classlib::TLabel> IntervalText{"IntervalText"};
  classlib::TComponentField<classlib::TCheckBox> KeepLog{"KeepLog"};
  classlib::TComponentField<classlib::TMemo> Log{"Log"};
  classlib::TComponentField<classlib::TListBox> Recent{"Recent"};
  classlib::TComponentField<classlib::TTimer> Poll{"Poll"};

  // OnTimer of Poll: reads the temperature and shows it.
  void PollTimer(classlib::TObject* Sender);
  // OnClick of both unit buttons: shows the last reading in the chosen unit.
  void UnitClick(classlib::TObject* Sender);
  // OnChange of Interval: reads every 1 to 10 seconds.
  void IntervalChange(classlib::TObject* Sender);
  // OnClick of Clear: empties the log and the last readings, if the user says so.
  void ClearClick(classlib::TObject* Sender);

 private:
  // The reading in the chosen unit, with its sign.
  std::string Shown(double celsius) const;
  void ShowLast();

  std::optional<double> last_;
  std::string problem_;
};

extern TMonitorForm* MonitorForm;
