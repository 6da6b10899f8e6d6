// The controls on a real display: the widget each is realised by, what the user does with it
// reaching the control, what the program sets reaching the widget, containers, Align and tab
// order, and the message boxes.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "application/Application.h"
#include "base/ClassRegistry.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/CustomForm.h"
#include "controls/Dialogs.h"
#include "controls/GroupBox.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/PageControl.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/SpinEdit.h"
#include "controls/StatusBar.h"
#include "controls/TrackBar.h"
#include "gtk2/Gtk2WidgetSet.h"
#include "gtkwidgets/GtkContainer.h"
#include "gtkwidgets/GtkForm.h"

using namespace classlib;

namespace {

// The cast is unchecked, so the control's handle must be a GTK one. Fetch the widget again after a
// change that can replace it: a label gaining or losing a colour, or a combo box changing its
// style.
GtkWidget* Outer(const TWinControl& control) {
  return static_cast<TGtkControlHandle*>(control.Handle())->Outer();
}
// Works just for a control whose outer widget is a GtkBin, such as a memo, a list, an image or a
// coloured label. The child is borrowed from its parent, so callers never unref it.
GtkWidget* Inside(const TWinControl& control) {
  return gtk_bin_get_child(GTK_BIN(Outer(control)));
}

// Counts the calls of a handler.
struct TCounter : TObject {
  int calls = 0;
  // Static with the receiver as its first parameter, because a TNotifyEvent pairs an object with a
  // plain function.
  static void Count(TObject& self, TObject*) { ++static_cast<TCounter&>(self).calls; }
  // The event carries this counter's address, so several counters share one function and still
  // count apart.
  TNotifyEvent Event() { return {this, &TCounter::Count}; }
};

// SetUp makes a form that is not yet shown. A test adds and sets its controls, then calls
// ShowAndWait, and from there on compares controls with widgets. What is set before that call
// tests how a widget starts out; what is set after it tests how changes are passed on.
class ControlWidgets : public testing::Test {
 protected:
  void SetUp() override {
    // The form has no owner, so the fixture must free it in TearDown.
    form = ConstructComponent<TForm>(nullptr);
    // The sizes expected below rest on this 400 by 300: a client memo under a 40 high panel gets
    // 260, and a status bar ends at 300.
    form->SetBounds(100, 100, 400, 300);
  }
  void TearDown() override {
    // The controls made by Add go with the form that owns them. Settle then lets the toolkit
    // finish before the next test opens its window.
    delete form;
    Settle();
  }
  // The form owns the control whatever its parent is; the parent decides just where it sits and
  // what its left and top count from. Tests therefore need not free what Add returns.
  template <class T>
  T* Add(TWinControl* parent, int left, int top, int width, int height) {
    auto* control = ConstructComponent<T>(form);
    control->SetBounds(left, top, width, height);
    // The parent comes last, so the control already has its bounds when the parent takes it in.
    control->SetParent(parent);
    return control;
  }
  void ShowAndWait() {
    form->Show();
    window = GTK_WIDGET(static_cast<TGtkFormHandle*>(form->Handle())->Window());
    // Key presses need a window that has the focus, so the tests wait for it here. A failed ASSERT
    // leaves this helper, not the test that called it.
    ASSERT_TRUE(WaitForFocus(window));
    Settle();
  }

  TForm* form = nullptr;
  // Null until ShowAndWait has run.
  GtkWidget* window = nullptr;
};

// Everything is set before the form is shown, so the checks see the state that the widgets were
// given at the start, not later changes passed on to them.
TEST_F(ControlWidgets, EachControlIsItsToolkitWidget) {
  // Width and height 0 leave the size to the label itself, which must grow to its text.
  auto* label = Add<TLabel>(form, 8, 8, 0, 0);
  // The ampersand marks the next letter as the mnemonic and is not shown: the text becomes
  // "Reading" and the key is e.
  label->SetCaption("R&eading");
  auto* wrapped = Add<TLabel>(form, 8, 250, 60, 0);
  wrapped->SetWordWrap(true);
  wrapped->SetAlignment(taRightJustify);
  wrapped->SetCaption("a text longer than its label is wide");
  auto* check = Add<TCheckBox>(form, 8, 40, 120, 24);
  check->SetCaption("Keep");
  check->SetChecked(true);
  auto* group = Add<TGroupBox>(form, 140, 8, 120, 90);
  group->SetCaption("Unit");
  // The places of both radio buttons count from the group's client area, although the form owns
  // them.
  auto* celsius = Add<TRadioButton>(group, 4, 4, 100, 24);
  auto* fahrenheit = Add<TRadioButton>(group, 4, 30, 100, 24);
  fahrenheit->SetChecked(true);
  auto* panel = Add<TPanel>(form, 270, 8, 120, 60);
  panel->SetBevelOuter(bvLowered);
  panel->SetCaption("Middle");
  auto* memo = Add<TMemo>(form, 8, 100, 120, 80);
  memo->Lines()->SetText("one\ntwo");
  auto* list = Add<TListBox>(form, 140, 100, 120, 80);
  list->Items()->SetText("a\nb\nc");
  // Indexes start at 0, so 2 is the row "c", the same row as the tree path built from 2 below.
  list->SetItemIndex(2);
  auto* track = Add<TTrackBar>(form, 8, 190, 200, 30);
  track->SetPosition(4);
  auto* bar = Add<TProgressBar>(form, 8, 230, 200, 16);
  // The expected fraction of 0.3 comes from 30 in the default range: 30 / 100.
  bar->SetPosition(30);
  ShowAndWait();

  // An ASSERT and not an EXPECT, since the label calls that follow would be made on a widget of
  // another type.
  ASSERT_TRUE(GTK_IS_LABEL(Outer(*label))) << "a label without a colour needs no box";
  EXPECT_FALSE(gtk_widget_get_has_window(Outer(*label)));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(Outer(*label))), "Reading");
  EXPECT_EQ(gtk_label_get_mnemonic_keyval(GTK_LABEL(Outer(*label))), guint(GDK_KEY_e));
  // The limits are loose because the exact size depends on the font of the machine.
  EXPECT_GT(label->Width(), 20) << "an auto-sized label takes its text's size";
  EXPECT_GT(label->Height(), 5);
  GtkLabel* wrappedLabel = GTK_LABEL(Outer(*wrapped));
  EXPECT_TRUE(gtk_label_get_line_wrap(wrappedLabel));
  EXPECT_EQ(gtk_label_get_justify(wrappedLabel), GTK_JUSTIFY_RIGHT);
  EXPECT_EQ(wrapped->Width(), 60) << "a wrapping label keeps its width";
  // The unwrapped label gives the height of one line in the same font, so the check holds whatever
  // the font is: the text must take more than two lines at a width of 60.
  EXPECT_GT(wrapped->Height(), 2 * label->Height()) << "... and takes the height of its lines";
  ASSERT_TRUE(GTK_IS_CHECK_BUTTON(Outer(*check)));
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Outer(*check))));
  ASSERT_TRUE(GTK_IS_FRAME(Outer(*group)));
  EXPECT_STREQ(gtk_frame_get_label(GTK_FRAME(Outer(*group))), "Unit");
  auto* groupHandle = static_cast<TGtkContainerHandle*>(group->Handle());
  EXPECT_EQ(gtk_widget_get_parent(Outer(*celsius)), GTK_WIDGET(groupHandle->ClientArea()))
      << "a container's children sit on its own client area";
  ASSERT_TRUE(GTK_IS_RADIO_BUTTON(Outer(*celsius)));
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Outer(*celsius))));
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Outer(*fahrenheit))));
  EXPECT_EQ(gtk_frame_get_shadow_type(GTK_FRAME(Outer(*panel))), GTK_SHADOW_IN);
  // The caption lies in the middle of the panel's client area.
  auto* panelArea = GTK_WIDGET(static_cast<TGtkContainerHandle*>(panel->Handle())->ClientArea());
  GtkWidget* caption = Children(panelArea).at(0);
  ASSERT_TRUE(GTK_IS_LABEL(caption));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(caption)), "Middle");
  GtkAllocation area, place;
  gtk_widget_get_allocation(panelArea, &area);
  gtk_widget_get_allocation(caption, &place);
  // Both centres are halved as integers, which can lose a pixel, hence the tolerance of 1. The
  // area's own x and y are left out because its children are placed from its own origin.
  EXPECT_NEAR(place.x + place.width / 2, area.width / 2, 1);
  EXPECT_NEAR(place.y + place.height / 2, area.height / 2, 1);
  ASSERT_TRUE(GTK_IS_TEXT_VIEW(Inside(*memo)));
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(Inside(*memo)));
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  // The buffer hands out a new string that the caller frees with g_free.
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  EXPECT_STREQ(text, "one\ntwo");
  g_free(text);
  ASSERT_TRUE(GTK_IS_TREE_VIEW(Inside(*list)));
  GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(Inside(*list)));
  EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 3);
  // The -1 ends the list of indices. The path belongs to the test and is freed after the check.
  GtkTreePath* picked = gtk_tree_path_new_from_indices(2, -1);
  EXPECT_TRUE(gtk_tree_selection_path_is_selected(
      gtk_tree_view_get_selection(GTK_TREE_VIEW(Inside(*list))), picked));
  gtk_tree_path_free(picked);
  ASSERT_TRUE(GTK_IS_SCALE(Outer(*track)));
  EXPECT_EQ(gtk_orientable_get_orientation(GTK_ORIENTABLE(Outer(*track))),
            GTK_ORIENTATION_HORIZONTAL);
  EXPECT_EQ(gtk_range_get_value(GTK_RANGE(Outer(*track))), 4);
  ASSERT_TRUE(GTK_IS_PROGRESS_BAR(Outer(*bar)));
  EXPECT_DOUBLE_EQ(gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(Outer(*bar))), 0.3);
}

// A label lies in a box with a window of its own only while it has a colour of its own, which
// the box paints; it keeps its place, size, text and visibility through the change, both ways.
TEST_F(ControlWidgets, ALabelTakesABoxOnlyForAColour) {
  auto* label = Add<TLabel>(form, 20, 30, 0, 0);
  label->SetCaption("Alarm");
  // A hidden label takes the same change of colour, to show that the box it gets does not make it
  // visible.
  auto* hidden = Add<TLabel>(form, 20, 60, 0, 0);
  hidden->SetCaption("hidden");
  hidden->SetVisible(false);
  ShowAndWait();
  // Kept through the whole test: the label widget must be moved into the box and out again, not
  // made anew.
  GtkWidget* gtkLabel = Outer(*label);
  const auto placeOf = [&](GtkWidget* w) {
    GtkAllocation a;
    gtk_widget_get_allocation(w, &a);
    return std::vector<int>{a.x, a.y, a.width, a.height};
  };
  // Taken before the colour is set, to compare with the box, which must cover exactly the same
  // rectangle.
  const std::vector<int> place = placeOf(gtkLabel);
  for (TLabel* l : {label, hidden}) l->SetColor(clYellow);
  Settle();
  ASSERT_TRUE(GTK_IS_EVENT_BOX(Outer(*label)));
  // An event box without a visible window paints no background, so the colour would not show.
  EXPECT_TRUE(gtk_event_box_get_visible_window(GTK_EVENT_BOX(Outer(*label))));
  EXPECT_EQ(Inside(*label), gtkLabel) << "the same label, in its box";
  EXPECT_EQ(placeOf(Outer(*label)), place);
  EXPECT_TRUE(gtk_widget_get_visible(Outer(*label)));
  EXPECT_FALSE(gtk_widget_get_visible(Outer(*hidden)));
  // The inner widget must still lead back to its control while the box lies between it and the
  // form.
  EXPECT_EQ(TGtkControlHandle::ControlOf(gtkLabel), label);
  // The channels have 16 bits, so yellow is full red and full green, 0xFFFF each, with no blue.
  EXPECT_EQ(ShownColor(Outer(*label), classlib::TColorPart::Ground), (TRgb{0xFFFF, 0xFFFF, 0}));
  // The caption changes while the label is in its box and is checked once it is out, so the text
  // must reach the inner label and stay there.
  label->SetCaption("Alarm on");
  label->SetColor(clDefault);
  Settle();
  EXPECT_EQ(Outer(*label), gtkLabel) << "the theme's colour again: out of the box";
  // Out of the box, the label must sit directly on the form's client area again, as it did at
  // first.
  EXPECT_EQ(gtk_widget_get_parent(gtkLabel),
            GTK_WIDGET(static_cast<TGtkFormHandle*>(form->Handle())->ClientArea()));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(gtkLabel)), "Alarm on");
  EXPECT_EQ(TGtkControlHandle::ControlOf(gtkLabel), label);
}

TEST_F(ControlWidgets, WhatTheUserDoesReachesTheControls) {
  auto* check = Add<TCheckBox>(form, 8, 8, 120, 24);
  auto* a = Add<TRadioButton>(form, 8, 40, 100, 24);
  auto* b = Add<TRadioButton>(form, 8, 70, 100, 24);
  auto* memo = Add<TMemo>(form, 8, 100, 120, 80);
  auto* list = Add<TListBox>(form, 140, 100, 120, 80);
  list->Items()->SetText("a\nb");
  auto* track = Add<TTrackBar>(form, 8, 190, 200, 30);
  // Separate counters for OnClick and OnChange show which of the two a given action runs, and how
  // often.
  TCounter checkClicks, checkChanges, aChanges, bClicks, memoChanges, listClicks, trackChanges;
  check->SetOnClick(checkClicks.Event());
  check->SetOnChange(checkChanges.Event());
  a->SetOnChange(aChanges.Event());
  b->SetOnClick(bClicks.Event());
  memo->SetOnChange(memoChanges.Event());
  list->SetOnClick(listClicks.Event());
  track->SetOnChange(trackChanges.Event());
  // Set by the program before the form is shown, and still counted by aChanges: this is the first
  // of the two changes expected below.
  a->SetChecked(true);
  ShowAndWait();

  ClickWidget(Outer(*check));
  // The click travels through the event queue, so the result has to be waited for. The counts are
  // read after that and show one click and one change, none doubled by the state going back to the
  // widget.
  ASSERT_TRUE(PumpUntil([&] { return check->Checked(); }));
  EXPECT_EQ(std::pair(checkClicks.calls, checkChanges.calls), std::pair(1, 1));
  ClickWidget(Outer(*b));
  ASSERT_TRUE(PumpUntil([&] { return b->Checked(); }));
  EXPECT_FALSE(a->Checked());
  EXPECT_EQ(aChanges.calls, 2) << "checked by the program, then unchecked by the user's pick";
  EXPECT_EQ(bClicks.calls, 1);
  // GTK by itself keeps one button of a radio group active, so switching off the picked one must
  // not make the toolkit pick another or refuse.
  b->SetChecked(false);
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Outer(*a))) ||
               gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Outer(*b))))
      << "the program can leave the group with none checked";

  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(Inside(*memo)));
  // Writing to the buffer goes past the control, as typing does, so the control has to learn of it
  // from the toolkit's signal. The -1 means that the text ends at its null character.
  gtk_text_buffer_set_text(buffer, "typed\nlines", -1);
  EXPECT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memoChanges.calls, 1);
  // The other way round: a line added by the program must land after the two that came from the
  // widget.
  memo->Lines()->Add("more");
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  EXPECT_STREQ(text, "typed\nlines\nmore");
  g_free(text);

  // The path of the second row, "b". Selecting it in the tree takes the same way to the control as
  // a pick by the user.
  GtkTreePath* second = gtk_tree_path_new_from_indices(1, -1);
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(Inside(*list))), second);
  gtk_tree_path_free(second);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(listClicks.calls, 1);
  // Unlike the OnChange of the radio button above, the list's OnClick must stay silent when the
  // program sets the index.
  list->SetItemIndex(0);
  EXPECT_EQ(listClicks.calls, 1) << "the program's pick is not the user's";

  // Keys go to the focused widget, so the track bar must have the focus before End is pressed.
  gtk_widget_grab_focus(Outer(*track));
  PressKey(window, GDK_KEY_End);
  // End goes to the upper end of the range, which is 10 here because the test leaves Max alone.
  ASSERT_TRUE(PumpUntil([&] { return track->Position() == 10; }));
  EXPECT_EQ(trackChanges.calls, 1);
  track->SetPosition(3);
  EXPECT_EQ(gtk_range_get_value(GTK_RANGE(Outer(*track))), 3);
}

// A range whose ends are those of a stored integer, or empty, still gives the toolkit a range.
TEST_F(ControlWidgets, RangesAtTheEndsOfTheIntegersAreShown) {
  auto* track = Add<TTrackBar>(form, 8, 8, 200, 30);
  // Max is raised before Min, so Min never passes it. Both then equal INT32_MAX and the range is
  // empty, with no room above it in 32 bits for an end that lies higher.
  track->SetMax(INT32_MAX);
  track->SetMin(INT32_MAX);
  auto* bar = Add<TProgressBar>(form, 8, 50, 200, 16);
  bar->SetMin(INT32_MAX);
  bar->SetPosition(INT32_MAX);
  ShowAndWait();
  // A double holds every 32-bit integer exactly, so plain equality is right here.
  EXPECT_EQ(gtk_range_get_value(GTK_RANGE(Outer(*track))), double(INT32_MAX));
  // Compared with the control's own Fraction, so the widget and the control must agree on what
  // such a range gives.
  EXPECT_DOUBLE_EQ(gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(Outer(*bar))), bar->Fraction());
}

TEST_F(ControlWidgets, AlignedControlsFillTheWindowAndFollowIt) {
  // Align replaces the width of 10 by that of the form and keeps the height of 40, which is what
  // the memo below has to leave free.
  auto* top = Add<TPanel>(form, 0, 0, 10, 40);
  top->SetAlign(alTop);
  auto* memo = Add<TMemo>(form, 0, 0, 10, 10);
  memo->SetAlign(alClient);
  ShowAndWait();
  GtkAllocation a;
  gtk_widget_get_allocation(Outer(*memo), &a);
  // The memo starts under the panel at y 40 and takes the rest of the form: 400 wide and 300 - 40
  // = 260 high.
  EXPECT_EQ(std::vector({a.x, a.y, a.width, a.height}), std::vector({0, 40, 400, 260}));
  gtk_window_resize(GTK_WINDOW(window), 500, 350);
  // The new size arrives from the window manager some time later, so the allocation is read again
  // on each try until it is 500 by 350 - 40 = 310. The message prints the last one read.
  ASSERT_TRUE(PumpUntil([&] {
    gtk_widget_get_allocation(Outer(*memo), &a);
    return a.width == 500 && a.height == 310;
  })) << a.width
      << "x" << a.height;
  gtk_widget_get_allocation(Outer(*top), &a);
  EXPECT_EQ(a.width, 500);
}

// The controls are made in the order group, second, panel, last, and that is their tab order on
// the form. Inside the panel the order is turned round, so Tab must visit first, second, inner2,
// inner1, last.
TEST_F(ControlWidgets, TabGoesIntoContainersInTabOrder) {
  auto* label = Add<TLabel>(form, 8, 0, 100, 8);
  auto* group = Add<TGroupBox>(form, 200, 8, 100, 100);
  auto* first = Add<TCheckBox>(group, 8, 8, 80, 24);
  auto* second = Add<TCheckBox>(form, 8, 8, 100, 24);
  auto* panel = Add<TPanel>(form, 8, 40, 200, 100);
  auto* inner1 = Add<TCheckBox>(panel, 8, 8, 100, 24);
  auto* inner2 = Add<TCheckBox>(panel, 8, 40, 100, 24);
  auto* last = Add<TCheckBox>(form, 8, 150, 100, 24);
  // The two calls swap the panel's boxes: inner2 comes first although it was made later and lies
  // lower.
  inner1->SetTabOrder(1);
  inner2->SetTabOrder(0);
  ShowAndWait();
  (void)label;
  const auto focus = [&] { return gtk_window_get_focus(GTK_WINDOW(window)); };
  EXPECT_EQ(focus(), Outer(*first)) << "the first in tab order, inside a group that takes none";
  // The casts give the list one element type, since the braces must hold pointers of the same
  // class. The first box is left out because it has the focus already.
  for (TWinControl* next : {static_cast<TWinControl*>(second), static_cast<TWinControl*>(inner2),
                            static_cast<TWinControl*>(inner1), static_cast<TWinControl*>(last)}) {
    PressKey(window, GDK_KEY_Tab);
    EXPECT_TRUE(PumpUntil([&] { return focus() == Outer(*next); })) << next->Name();
  }
  // The control side must follow the toolkit's focus, not just the window.
  EXPECT_EQ(form->ActiveControl(), last);
}

// Answers the next message box with `key` once it has the focus, noting its title, text, type
// and buttons.
struct TSeenBox {
  std::string title, text, buttons;
  GtkMessageType type = GTK_MESSAGE_OTHER;
};
// Call this before the box is opened, because opening it returns only once the box is closed; the
// timer runs meanwhile. The key and the target are statics since a callback without captures can't
// hold them, so one answer can be pending at a time, and `seen` must live until it is given.
void AnswerWith(guint key, TSeenBox* seen) {
  static guint answerKey;
  static TSeenBox* box;
  answerKey = key;
  box = seen;
  TestTimeout(
      10,
      [](gpointer) -> gboolean {
        GtkWidget* dialog = FindMessageBox();
        // TRUE keeps the timer going until the box is there and has the focus; a key pressed
        // earlier would not reach it.
        if (!dialog || !gtk_window_has_toplevel_focus(GTK_WINDOW(dialog))) return TRUE;
        gchar* text = nullptr;
        // The text is a copy that must be freed; the type is written straight into the result.
        g_object_get(dialog, "text", &text, "message-type", &box->type, nullptr);
        box->text = text ? text : "";
        g_free(text);
        box->title = gtk_window_get_title(GTK_WINDOW(dialog));
        // The buttons as the box shows them, left to right.
        std::vector<GtkWidget*> buttons = DialogButtons(dialog);
        // Sorted by their x on the screen, so the check does not depend on the order in which the
        // dialog lists its buttons.
        std::sort(buttons.begin(), buttons.end(), [](GtkWidget* a, GtkWidget* b) {
          GtkAllocation x, y;
          gtk_widget_get_allocation(a, &x);
          gtk_widget_get_allocation(b, &y);
          return x.x < y.x;
        });
        // The labels are appended, each with a space after it. A test that checks them must start
        // with an empty TSeenBox.
        for (GtkWidget* button : buttons)
          box->buttons += std::string(gtk_button_get_label(GTK_BUTTON(button))) + " ";
        // The key comes last, when everything is noted, because it closes the box. FALSE then ends
        // the timer.
        PressKey(dialog, answerKey);
        return FALSE;
      },
      nullptr);
}

// The widget set has a handle for exactly the classes whose tables say that their controls have
// one of their own: none is left without, and no handle serves a class that says otherwise.
TEST(WidgetSetHandles, AreRegisteredForEveryClassWhoseControlsHaveTheirOwn) {
  std::vector<std::string> said, registered;
  std::vector<const TClassInfo*> classes(RegisteredClasses().begin(), RegisteredClasses().end());
  classes.push_back(&TCustomForm::classInfo);  // the form classes' own, registered as none
  for (const TClassInfo* cls : classes)
    if (cls->ownHandle) said.emplace_back(cls->name);
  for (const TClassInfo* cls : GtkHandles().Classes()) registered.emplace_back(cls->name);
  // The two registries need not share an order. Sorted lists, unlike sets, also show a class that
  // is registered twice.
  std::ranges::sort(said);
  std::ranges::sort(registered);
  EXPECT_EQ(registered, said);
  // Two empty lists would be equal as well, so a least number is asked for.
  EXPECT_GE(said.size(), 18u);
}

TEST(MessageBoxes, AskWithTheButtonsGivenAndAnswerTheButtonPressed) {
  TSeenBox seen;
  AnswerWith(GDK_KEY_Return, &seen);
  // The buttons are given as No, Yes but shown as Yes, No: the box has its own order, and Return
  // takes the first one shown.
  EXPECT_EQ(MessageDlg("Clear?", mtConfirmation, {mbNo, mbYes}), mrYes) << "Return: the first";
  EXPECT_EQ(seen.text, "Clear?");
  EXPECT_EQ(seen.title, Application->Title());
  EXPECT_EQ(seen.type, GTK_MESSAGE_QUESTION);
  EXPECT_EQ(seen.buttons, std::string(DialogButtonText(TDialogWord::Yes)) + " " +
                              DialogButtonText(TDialogWord::No) + " ");
  AnswerWith(GDK_KEY_Escape, &seen);
  EXPECT_EQ(MessageDlg("Clear?", mtConfirmation, {mbYes, mbNo}), mrNo) << "Escape: No";
  AnswerWith(GDK_KEY_Escape, &seen);
  EXPECT_EQ(MessageDlg("Stop?", mtWarning, {mbOK, mbCancel}), mrCancel) << "Escape: Cancel";
  EXPECT_EQ(seen.type, GTK_MESSAGE_WARNING);
  // Emptied because the labels seen in the earlier boxes are still there and new ones would be
  // added to them.
  seen = {};
  AnswerWith(GDK_KEY_Return, &seen);
  ShowMessage("Done.");
  EXPECT_EQ(seen.type, GTK_MESSAGE_INFO);
  EXPECT_EQ(seen.buttons, std::string(DialogButtonText(TDialogWord::Ok)) + " ");
}

}  // namespace

// A spin edit steps by its increment from the keyboard, within its bounds, and takes a number
// typed into it; each change the user makes runs OnChange.
TEST_F(ControlWidgets, ASpinEditStepsAndTakesANumberWithinItsBounds) {
  auto* spin = Add<TSpinEdit>(form, 8, 8, 100, 25);
  // MinValue keeps its default, which the last check of this test shows to be 0.
  spin->SetMaxValue(10);
  spin->SetValue(5);
  spin->SetIncrement(2);
  TCounter changes;
  spin->SetOnChange(changes.Event());
  ShowAndWait();
  auto* widget = GTK_SPIN_BUTTON(Outer(*spin));
  EXPECT_EQ(gtk_spin_button_get_value_as_int(widget), 5);
  double step = 0, page = 0;
  gtk_spin_button_get_increments(widget, &step, &page);
  EXPECT_EQ(step, 2);
  spin->SetFocus();
  Settle();
  PressKey(window, GDK_KEY_Up);
  EXPECT_EQ(spin->Value(), 7);
  EXPECT_EQ(changes.calls, 1);
  // From 7 the steps would go to 9, 11 and 13; the second is cut to 10 and the third stays there.
  for (int i = 0; i < 3; ++i) PressKey(window, GDK_KEY_Up);
  EXPECT_EQ(spin->Value(), 10) << "held at MaxValue";
  // Ctrl+A selects the 10 in the field, so that the 3 typed next replaces it and does not join it.
  // Tab then leaves the field, and that is when the number is taken.
  PressKey(window, GDK_KEY_a, GDK_CONTROL_MASK);
  for (guint key : {GDK_KEY_3, GDK_KEY_Tab}) PressKey(window, key);
  EXPECT_EQ(spin->Value(), 3) << "a number typed, taken when the field is left";
  spin->SetValue(-4);
  EXPECT_EQ(spin->Value(), 0) << "held at MinValue";
  Settle();
  EXPECT_EQ(gtk_spin_button_get_value_as_int(widget), 0);
}

// A combo box of the list style: the arrow keys pick the next item, which the box's text
// follows; OnSelect and OnChange run for each pick. Items added while it is shown are its rows.
TEST_F(ControlWidgets, AComboBoxListPicksFromTheKeyboard) {
  auto* combo = Add<TComboBox>(form, 8, 8, 150, 28);
  combo->SetStyle(csDropDownList);
  for (const char* item : {"Celsius", "Fahrenheit"}) combo->Items()->Add(item);
  combo->SetItemIndex(0);
  TCounter selects, changes;
  combo->SetOnSelect(selects.Event());
  combo->SetOnChange(changes.Event());
  ShowAndWait();
  GtkComboBox* widget = GTK_COMBO_BOX(Outer(*combo));
  EXPECT_EQ(gtk_combo_box_get_active(widget), 0);
  // A box of the list style may have a child that draws the picked item, but that child must not
  // be an entry.
  EXPECT_EQ(gtk_bin_get_child(GTK_BIN(widget)) && GTK_IS_ENTRY(gtk_bin_get_child(GTK_BIN(widget))),
            false)
      << "no field";
  // Added after the form is shown, so the row must reach the model of the existing widget. The
  // second Down below then picks it.
  combo->Items()->Add("Kelvin");
  EXPECT_EQ(gtk_tree_model_iter_n_children(gtk_combo_box_get_model(widget), nullptr), 3);
  combo->SetFocus();
  Settle();
  PressKey(window, GDK_KEY_Down);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "Fahrenheit");
  PressKey(window, GDK_KEY_Down);
  EXPECT_EQ(combo->Text(), "Kelvin");
  EXPECT_EQ(selects.calls, 2);
  EXPECT_EQ(changes.calls, 2);
  // The program's own pick runs no handler.
  combo->SetText("Celsius");
  // Setting the text to that of an item must pick the item as well: "Celsius" is at 0.
  EXPECT_EQ(combo->ItemIndex(), 0);
  Settle();
  EXPECT_EQ(gtk_combo_box_get_active(widget), 0);
  EXPECT_EQ(selects.calls, 2);
}

// A combo box with a field: what the user types is its text, one of the items or not; the
// program's pick fills the field; a change of the style replaces the widget and keeps the pick.
TEST_F(ControlWidgets, AComboBoxFieldTakesWhatIsTypedAndPicks) {
  auto* combo = Add<TComboBox>(form, 8, 8, 150, 28);
  for (const char* item : {"ab", "b"}) combo->Items()->Add(item);
  TCounter selects, changes;
  combo->SetOnSelect(selects.Event());
  combo->SetOnChange(changes.Event());
  ShowAndWait();
  GtkWidget* entry = gtk_bin_get_child(GTK_BIN(Outer(*combo)));
  ASSERT_TRUE(GTK_IS_ENTRY(entry));
  combo->SetFocus();
  Settle();
  // After the first key the text "a" is no item; after the second, "ab" is the item at 0. Each key
  // is one change, so two are counted.
  for (guint key : {GDK_KEY_a, GDK_KEY_b}) PressKey(window, key);
  EXPECT_EQ(combo->Text(), "ab");
  EXPECT_EQ(combo->ItemIndex(), 0) << "the text typed is an item's";
  EXPECT_EQ(changes.calls, 2);
  PressKey(window, GDK_KEY_c);
  EXPECT_EQ(combo->Text(), "abc");
  // "abc" matches no item, so the pick is dropped and the index is -1, while the text stays as
  // typed.
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->SetItemIndex(1);
  Settle();
  EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entry)), "b");
  EXPECT_EQ(selects.calls, 0) << "no pick of the user's";
  combo->SetStyle(csDropDownList);
  Settle();
  // The change of style has put another widget in place, so the outer widget is fetched anew and
  // the old entry is not touched again.
  GtkWidget* list = Outer(*combo);
  EXPECT_FALSE(GTK_IS_ENTRY(gtk_bin_get_child(GTK_BIN(list))));
  EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(list)), 1);
  EXPECT_TRUE(gtk_widget_get_mapped(list));
}

// A page control is a notebook whose pages are its sheets, their captions the tabs' labels.
// Ctrl+Page Down picks the next page, which is the user's pick: OnChange runs, and the program's
// own picks run nothing. A sheet's aligned children fill the page; a sheet added while it is
// shown is a new page, and one freed takes its page with it.
TEST_F(ControlWidgets, APageControlShowsItsSheetsAsTabsAndTheUserPicksThem) {
  auto* pages = Add<TPageControl>(form, 8, 8, 300, 200);
  // Sheets are added with empty bounds, as the notebook decides the place and size of its pages.
  auto* general = Add<TTabSheet>(pages, 0, 0, 0, 0);
  general->SetCaption("&General");
  auto* check = Add<TCheckBox>(general, 8, 8, 120, 24);
  auto* advanced = Add<TTabSheet>(pages, 0, 0, 0, 0);
  advanced->SetCaption("&Advanced");
  auto* memo = Add<TMemo>(advanced, 0, 0, 10, 10);
  memo->SetAlign(alClient);
  TCounter changes;
  pages->SetOnChange(changes.Event());
  ShowAndWait();
  ASSERT_TRUE(GTK_IS_NOTEBOOK(Outer(*pages)));
  GtkNotebook* notebook = GTK_NOTEBOOK(Outer(*pages));
  ASSERT_EQ(gtk_notebook_get_n_pages(notebook), 2);
  // The sheet's own outer widget is the page, with no other widget between them.
  EXPECT_EQ(gtk_notebook_get_nth_page(notebook, 1), Outer(*advanced));
  GtkWidget* tab = gtk_notebook_get_tab_label(notebook, Outer(*general));
  ASSERT_TRUE(GTK_IS_LABEL(tab));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(tab)), "General");
  EXPECT_EQ(gtk_label_get_mnemonic_keyval(GTK_LABEL(tab)), guint(GDK_KEY_g));
  EXPECT_EQ(pages->ActivePage(), general) << "the first page is shown";
  EXPECT_EQ(gtk_notebook_get_current_page(notebook), 0);

  // Ctrl+Page Down is the notebook's key, so the focus must lie inside it; the check box on the
  // first page gives it a place.
  check->SetFocus();
  Settle();
  PressKey(window, GDK_KEY_Page_Down, GDK_CONTROL_MASK);
  EXPECT_EQ(gtk_notebook_get_current_page(notebook), 1);
  EXPECT_EQ(pages->ActivePage(), advanced);
  EXPECT_EQ(changes.calls, 1);
  Settle();
  GtkAllocation page;
  gtk_widget_get_allocation(Outer(*advanced), &page);
  EXPECT_LT(page.width, 300) << "the page lies inside the notebook's frame and tabs";
  // The memo was made 10 by 10, so equal sizes show that it was laid out again for the page.
  EXPECT_EQ(memo->Width(), page.width) << "an alClient child fills the page";
  EXPECT_EQ(memo->Height(), page.height);

  pages->SetTabIndex(0);
  Settle();
  EXPECT_EQ(gtk_notebook_get_current_page(notebook), 0);
  EXPECT_EQ(changes.calls, 1) << "the program's pick is not the user's";

  auto* added = Add<TTabSheet>(pages, 0, 0, 0, 0);
  added->SetCaption("Added");
  Settle();
  ASSERT_EQ(gtk_notebook_get_n_pages(notebook), 3);
  pages->SetActivePage(added);
  Settle();
  EXPECT_EQ(gtk_notebook_get_current_page(notebook), 2);
  // The active page is the one freed. The control must go back to the first sheet, at 0, and not
  // to the neighbour "Advanced", at 1.
  delete added;
  Settle();
  EXPECT_EQ(gtk_notebook_get_n_pages(notebook), 2);
  EXPECT_EQ(pages->ActivePage(), general);
  EXPECT_EQ(gtk_notebook_get_current_page(notebook), 0);
  EXPECT_EQ(changes.calls, 1) << "a page that goes is not the user's pick";
}

// A status bar shows its simple text without panels, and its panels side by side when it has
// them, each as wide as it says; a panel's new text is shown at once.
TEST_F(ControlWidgets, AStatusBarShowsItsSimpleTextOrItsPanels) {
  // Made without Add, which would set bounds: the bar's own place and height are what is checked
  // here.
  auto* bar = ConstructComponent<TStatusBar>(form);
  bar->SetParent(form);
  bar->SetSimpleText("Ready");
  ShowAndWait();
  ASSERT_TRUE(GTK_IS_STATUSBAR(Outer(*bar)));
  GtkWidget* area = gtk_statusbar_get_message_area(GTK_STATUSBAR(Outer(*bar)));
  // Labels that are hidden are skipped, so a text that the bar keeps but does not show at the
  // moment is not counted.
  const auto shownTexts = [&] {
    std::vector<std::string> texts;
    for (GtkWidget* child : Children(area))
      if (GTK_IS_LABEL(child) && gtk_widget_get_visible(child))
        texts.emplace_back(gtk_label_get_text(GTK_LABEL(child)));
    return texts;
  };
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"Ready"});
  GtkAllocation placed;
  gtk_widget_get_allocation(Outer(*bar), &placed);
  EXPECT_EQ(placed.y + placed.height, 300) << "along the bottom of the window";
  // The size request is lifted for the measurement, since the minimum size would otherwise contain
  // the height that the control asked for. It is put back right after.
  gtk_widget_set_size_request(Outer(*bar), -1, -1);
  const GtkRequisition natural = classlib::MinimumSize(Outer(*bar));
  gtk_widget_set_size_request(Outer(*bar), bar->Width(), bar->Height());
  EXPECT_GE(placed.height, natural.height) << "as high as the toolkit makes its line";
  EXPECT_EQ(placed.width, 400);

  TStatusPanel& name = bar->Panels()->Add();
  // The reference is used up before the next panel is added; later the panel is reached by its
  // index.
  name.SetText("notes.txt");
  name.SetWidth(150);
  bar->Panels()->Add().SetText("3 lines");
  Settle();
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"notes.txt", "3 lines"}));
  GtkWidget* first = nullptr;
  for (GtkWidget* child : Children(area))
    if (GTK_IS_LABEL(child) && gtk_widget_get_visible(child) && !first) first = child;
  ASSERT_TRUE(first);
  gtk_widget_get_allocation(first, &placed);
  EXPECT_EQ(placed.width, 150);
  (*bar->Panels())[1].SetText("4 lines");
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"notes.txt", "4 lines"}));
  // The panels stay in the bar, but the simple text takes their place, the same one that was set
  // before there were any.
  bar->SetSimplePanel(true);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"Ready"});
}

// A PNG file of one colour (0xRRGGBBAA), as a picture property holds it.
std::vector<uint8_t> PngPicture(int width, int height, guint32 rgba) {
  // With an alpha channel and 8 bits a sample, as the fill colour has four bytes.
  GdkPixbuf* source = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
  gdk_pixbuf_fill(source, rgba);
  gchar* buffer = nullptr;
  gsize size = 0;
  // An EXPECT, because an ASSERT can't be used in a function that returns a value.
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(source, &buffer, &size, "png", nullptr, nullptr));
  g_object_unref(source);
  // The bytes are copied out, so that the buffer GLib allocated can be freed before returning.
  std::vector<uint8_t> png(buffer, buffer + size);
  g_free(buffer);
  return png;
}

// An image shows its picture at the place its properties give, scaled to the control when they
// ask for it, again at each new size.
TEST_F(ControlWidgets, AnImageShowsItsPictureScaledAsItsPropertiesSay) {
  auto* image = Add<TImage>(form, 8, 8, 100, 100);
  image->SetPicture(PngPicture(40, 20, 0x00FF00FF));
  ShowAndWait();
  GtkWidget* view = Inside(*image);
  ASSERT_TRUE(GTK_IS_IMAGE(view));
  // Reads the pixbuf anew at each call, since scaling may put another one in the view. Without a
  // pixbuf it answers 0 by 0.
  const auto shown = [&] {
    GdkPixbuf* pixbuf = gtk_image_get_pixbuf(GTK_IMAGE(view));
    return pixbuf ? std::array{gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf)}
                  : std::array{0, 0};
  };
  EXPECT_EQ(shown(), (std::array{40, 20}));
  image->SetStretch(true);
  image->SetProportional(true);
  Settle();
  // The smaller of the two factors counts: 100 / 40 = 2.5 against 100 / 20 = 5, so 40 by 20
  // becomes 100 by 50.
  EXPECT_EQ(shown(), (std::array{100, 50}));
  image->SetWidth(60);
  Settle();
  // Now the width allows 60 / 40 = 1.5, which gives 60 by 30. Scaling the original keeps the shape
  // whatever sizes came before.
  EXPECT_EQ(shown(), (std::array{60, 30})) << "scaled again to the new size";
  // Empty bytes mean no picture, and the view must be emptied, not keep the last one.
  image->SetPicture({});
  Settle();
  EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(view)), GTK_IMAGE_EMPTY);
}

// A picture larger than its image control is cut to the control, which keeps its size and
// place: the control next to it is not pushed or covered.
TEST_F(ControlWidgets, APictureLargerThanItsImageIsCutToTheControl) {
  auto* image = Add<TImage>(form, 8, 8, 40, 30);
  image->SetPicture(PngPicture(200, 120, 0xFF0000FF));
  // The image ends at 8 + 40 = 48, so a control at 50 would be pushed or covered if the picture
  // made the image any wider.
  auto* beside = Add<TButton>(form, 50, 8, 60, 25);
  ShowAndWait();
  GtkAllocation placed{};
  gtk_widget_get_allocation(Outer(*image), &placed);
  EXPECT_EQ((std::array{placed.x, placed.y, placed.width, placed.height}),
            (std::array{8, 8, 40, 30}));
  gtk_widget_get_allocation(Inside(*image), &placed);
  EXPECT_LE(placed.width, 40) << "the picture is cut, not the control grown";
  EXPECT_LE(placed.height, 30);
  GdkPixbuf* shown = gtk_image_get_pixbuf(GTK_IMAGE(Inside(*image)));
  ASSERT_NE(shown, nullptr);
  // The pixbuf itself must have the control's size. Stretch is not set, so it is a part of the
  // picture and not a smaller copy.
  EXPECT_EQ((std::array{gdk_pixbuf_get_width(shown), gdk_pixbuf_get_height(shown)}),
            (std::array{40, 30}))
      << "the part of the picture within the control";
  gtk_widget_get_allocation(Outer(*beside), &placed);
  EXPECT_EQ((std::array{placed.x, placed.y}), (std::array{50, 8}));
}

// A spin edit, a combo box and a status bar are at least as high as the toolkit makes their
// line: without a stored height they take it, and a higher one they keep.
TEST_F(ControlWidgets, FieldsAreAtLeastAsHighAsTheirLine) {
  auto* spin = Add<TSpinEdit>(form, 8, 8, 100, 0);
  auto* combo = Add<TComboBox>(form, 8, 60, 150, 0);
  auto* tall = Add<TComboBox>(form, 8, 120, 150, 60);
  ShowAndWait();
  // The list type is written out because the two pointers are of different classes.
  for (TWinControl* field : std::initializer_list<TWinControl*>{spin, combo}) {
    GtkAllocation placed;
    gtk_widget_get_allocation(Outer(*field), &placed);
    // The line's height depends on the font, so this asks for no exact number, just for more than
    // a collapsed field would have.
    EXPECT_GT(field->Height(), 15) << field->ClassName();
    EXPECT_EQ(placed.height, field->Height()) << field->ClassName();
  }
  EXPECT_EQ(tall->Height(), 60) << "a height above the line's is kept";
}
