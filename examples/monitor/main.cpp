// monitor: one window, "Monitor", that reads the processor's temperature once a second and
// shows it. The window is built from its description (TMonitorForm.txt); these are the
// program's own steps.

#include "MonitorForm.h"
#include "application/Application.h"

int main() {
  using namespace classlib;
  RequireDerivedFormResource = true;
  Application->Initialize();
  Application->CreateForm(MonitorForm);
  // The first reading at once, not a second after the window opens.
  MonitorForm->PollTimer(nullptr);
  Application->Run();
  return 0;
}
