#pragma once

// Every control and component class of the library, for code (the bindings written from form
// texts) that may name any of them.

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/CustomForm.h"
#include "controls/Dialogs.h"
#include "controls/Edit.h"
#include "controls/FileDialogs.h"
#include "controls/GroupBox.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/Menus.h"
#include "controls/PageControl.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/SpinEdit.h"
#include "controls/StatusBar.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
