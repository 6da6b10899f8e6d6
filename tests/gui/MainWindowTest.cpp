// The main window on a real display: its widget tree, placement, focus, keys, the greeting and
// closing, with the program's own TForm1 and stored description.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "application/Application.h"
#include "forms/Unit1.h"
#include "gtkwidgets/GtkForm.h"

using namespace classlib;

namespace {

// Fixture that builds the program's real form afresh for each test and reads the GTK widgets
// beneath it. The handle and window pointers are borrowed from Form1, so they are valid only until
// TearDown deletes it. SetUp leaves the window hidden; a test that needs focus, keys or
// allocations must call ShowAndWait first.
class MainWindow : public testing::Test {
 protected:
  void SetUp() override {
    RequireDerivedFormResource = true;
    Application->Initialize();
    Application->CreateForm(Form1);
    // The pointers below are read from the created form, so a failure ends SetUp here. GoogleTest
    // then skips the test body but still runs TearDown.
    ASSERT_EQ(Application->MainForm(), Form1);
    handle = static_cast<TGtkFormHandle*>(Form1->Handle());
    ASSERT_NE(handle, nullptr);
    window = GTK_WIDGET(handle->Window());
  }
  // Form1 is a global that outlives the fixture object, so it is cleared after the delete and the
  // next test cannot meet a stale pointer.
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
    Application->Terminate();
    Settle();
  }
  void ShowAndWait() {
    Form1->Show();
    ASSERT_TRUE(WaitForFocus(window));
    Settle();
  }
  bool HasFocus() const { return gtk_window_has_toplevel_focus(GTK_WINDOW(window)); }
  // The button is not a direct child of the layout: it sits inside the event box, and that box
  // carries its position.
  GtkWidget* Button() const { return Children(EventBox())[0]; }
  GtkWidget* EventBox() const { return Layout()[0]; }
  GtkWidget* Entry() const { return Layout()[1]; }
  // Children are read anew on each call, so the accessors above stay right when the client area
  // moves into or out of a scrolled window. They rely on the order: button's box first, entry
  // second.
  std::vector<GtkWidget*> Layout() const { return Children(GTK_WIDGET(handle->ClientArea())); }
  GtkWidget* Focus() const { return gtk_window_get_focus(GTK_WINDOW(window)); }
  std::string EntryText() const { return gtk_entry_get_text(GTK_ENTRY(Entry())); }

  TGtkFormHandle* handle = nullptr;
  GtkWidget* window = nullptr;
};

TEST_F(MainWindow, WindowExistsHiddenOnceCreated) {
  EXPECT_FALSE(gtk_widget_get_visible(window));
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(window)), "Form1");
  EXPECT_TRUE(gtk_window_get_resizable(GTK_WINDOW(window)));
}

// The client area of the window: the layout, and the scrolled window around it if there is one
// (expected where the form scrolls, or always on GTK 2), whose scroll policies are `policy`.
void ExpectClientArea(GtkWidget* window, bool scrolled, GtkPolicyType policy) {
  // The asserts return from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop the test as well.
  const auto top = Children(window);
  ASSERT_EQ(top.size(), 1u);
  ASSERT_TRUE(GTK_IS_BOX(top[0]));
  EXPECT_EQ(gtk_orientable_get_orientation(GTK_ORIENTABLE(top[0])), GTK_ORIENTATION_VERTICAL);
  const auto box = Children(top[0]);
  ASSERT_EQ(box.size(), 1u);
  GtkWidget* layout = box[0];
  // Without a scrolled window the box's only child must be the layout itself, and the policy
  // argument is not looked at.
  if (scrolled) {
    ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(box[0]));
    GtkPolicyType h, v;
    gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(box[0]), &h, &v);
    EXPECT_EQ(h, policy);
    EXPECT_EQ(v, policy);
    // GtkLayout scrolls natively, so it is expected directly inside, with no viewport between.
    const auto inside = Children(box[0]);
    ASSERT_EQ(inside.size(), 1u);
    layout = inside[0];
  }
  ASSERT_TRUE(GTK_IS_LAYOUT(layout));
}

// GTK 2's form is described with a scrolled window whose scroll bars never show; GTK 3's has
// none until the form scrolls.
constexpr bool kScrolledAlways = !GTK_CHECK_VERSION(3, 0, 0);

TEST_F(MainWindow, AFormThatScrollsHasItsClientAreaInAScrolledWindowAndBackAgain) {
  Form1->SetAutoScroll(true);
  ASSERT_NO_FATAL_FAILURE(ExpectClientArea(window, true, GTK_POLICY_AUTOMATIC));
  EXPECT_EQ(Layout().size(), 2u);
  Form1->SetAutoScroll(false);
  // Turning scrolling off differs by toolkit: GTK 2 keeps the scrolled window with its policy back
  // at NEVER, while GTK 3 must have the layout directly in the box again.
  ASSERT_NO_FATAL_FAILURE(ExpectClientArea(window, kScrolledAlways, GTK_POLICY_NEVER));
  ShowAndWait();
  EXPECT_EQ(Layout().size(), 2u) << "the controls stay on the client area";
  EXPECT_EQ(EntryText(), "Edit1");
}

TEST_F(MainWindow, WidgetTreeIsWindowVBoxScrolledWindowLayout) {
  ASSERT_NO_FATAL_FAILURE(ExpectClientArea(window, kScrolledAlways, GTK_POLICY_NEVER));

  const auto controls = Layout();
  ASSERT_EQ(controls.size(), 2u);
  ASSERT_TRUE(GTK_IS_EVENT_BOX(controls[0]));
  EXPECT_FALSE(gtk_event_box_get_visible_window(GTK_EVENT_BOX(controls[0])))
      << "the button's box paints nothing of its own";
  ASSERT_TRUE(GTK_IS_BUTTON(Button()));
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(Button())), "Button1");
  ASSERT_TRUE(GTK_IS_ENTRY(controls[1]));
  EXPECT_EQ(EntryText(), "Edit1");
  EXPECT_TRUE(gtk_editable_get_editable(GTK_EDITABLE(Entry())));
  EXPECT_TRUE(gtk_entry_get_has_frame(GTK_ENTRY(Entry())));
  // Zero is GTK's value for no length limit.
  EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(Entry())), 0);

  // Reads the coordinates stored as child properties of the layout, which need no allocation and
  // so work while the window is still hidden. Starting from -1 keeps an unread value from passing
  // as a position.
  auto position = [&](GtkWidget* w) {
    int x = -1, y = -1;
    gtk_container_child_get(GTK_CONTAINER(handle->ClientArea()), w, "x", &x, "y", &y, nullptr);
    return std::pair(x, y);
  };
  EXPECT_EQ(position(controls[0]), std::pair(8, 40));
  EXPECT_EQ(position(controls[1]), std::pair(8, 8));
}

TEST_F(MainWindow, ShownAtItsStoredSizeWithButtonFocused) {
  ShowAndWait();
  GtkAllocation client, button, entry;
  gtk_widget_get_allocation(GTK_WIDGET(handle->ClientArea()), &client);
  gtk_widget_get_allocation(EventBox(), &button);
  gtk_widget_get_allocation(Entry(), &entry);
  // The stored size is that of the client area, so the layout is measured and not the window.
  EXPECT_EQ((std::array{client.width, client.height}), (std::array{320, 240}));
  EXPECT_EQ((std::array{button.x, button.y, button.width, button.height}),
            (std::array{8, 40, 75, 25}));
  // Height is left out here because it depends on the theme and font; it is compared with the
  // entry's natural height below.
  EXPECT_EQ((std::array{entry.x, entry.y, entry.width}), (std::array{8, 8, 256}));
  // The field is as high as the toolkit makes an entry, which the edit's Height reports.
  const GtkRequisition natural = classlib::MinimumSize(Entry());
  EXPECT_EQ(entry.height, natural.height);
  EXPECT_EQ(Form1->Edit1->Height(), natural.height);
  EXPECT_EQ(Focus(), Button());
  EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
}

TEST_F(MainWindow, ClickWritesTheGreetingOnceAndASecondClickChangesNothing) {
  ShowAndWait();
  int changes = 0;
  // The swapped connection passes the counter's address as first argument, and the unary plus
  // turns the captureless lambda into the plain function pointer that G_CALLBACK needs.
  g_signal_connect_swapped(Entry(), "changed", G_CALLBACK(+[](int* n) { ++*n; }), &changes);
  ClickWidget(Button());
  ASSERT_TRUE(PumpUntil([&] { return EntryText() == "Hello Raspberry !!!"; }));
  // Text written by the program does not count as a modification, unlike text changed in the
  // widget itself, as the next test shows.
  EXPECT_FALSE(Form1->Edit1->Modified());
  // One replacement may emit "changed" more than once, as a deletion and an insertion, so the
  // count is remembered and not compared with 1.
  const int afterFirst = changes;
  EXPECT_GT(afterFirst, 0);

  // A partial selection serves as a marker: writing the text again, even the same text, would
  // disturb it.
  gtk_editable_select_region(GTK_EDITABLE(Entry()), 2, 5);
  int start = 0, end = 0;
  ClickWidget(Button());
  Settle();
  EXPECT_EQ(changes, afterFirst);
  EXPECT_TRUE(gtk_editable_get_selection_bounds(GTK_EDITABLE(Entry()), &start, &end));
  EXPECT_EQ((std::array{start, end}), (std::array{2, 5}));
}

TEST_F(MainWindow, TypedTextIsReplacedWholeByTheNextClick) {
  ShowAndWait();
  // An empty field, a beginning of the greeting and unrelated text: each must give way to the
  // whole greeting, with nothing appended or kept.
  for (const char* typed : {"", "Hello Rasp", "something else"}) {
    gtk_entry_set_text(GTK_ENTRY(Entry()), typed);
    EXPECT_EQ(Form1->Edit1->Text(), typed);
    EXPECT_TRUE(Form1->Edit1->Modified() || std::string(typed) == "Edit1");
    ClickWidget(Button());
    EXPECT_EQ(EntryText(), "Hello Raspberry !!!") << typed;
  }
}

TEST_F(MainWindow, TabAndShiftTabWrapInTabOrderAndEnteringTheFieldSelectsIt) {
  ShowAndWait();
  ASSERT_EQ(Focus(), Button());
  PressKey(window, GDK_KEY_Tab);
  ASSERT_TRUE(PumpUntil([&] { return Focus() == Entry(); }));
  int start = 0, end = 0;
  EXPECT_TRUE(gtk_editable_get_selection_bounds(GTK_EDITABLE(Entry()), &start, &end));
  // Entering by Tab selects all five characters of "Edit1", hence 0 to 5.
  EXPECT_EQ((std::array{start, end}), (std::array{0, 5}));
  // The form has two tab stops, so Tab on the entry must wrap to the button, and Shift+Tab on the
  // button must wrap back to the entry.
  PressKey(window, GDK_KEY_Tab);
  EXPECT_TRUE(PumpUntil([&] { return Focus() == Button(); }));
  PressKey(window, GDK_KEY_Tab, GDK_SHIFT_MASK);
  EXPECT_TRUE(PumpUntil([&] { return Focus() == Entry(); }));
  PressKey(window, GDK_KEY_Tab, GDK_SHIFT_MASK);
  EXPECT_TRUE(PumpUntil([&] { return Focus() == Button(); }));
}

TEST_F(MainWindow, ReturnAndSpaceOnTheButtonClickOnceReturnAndEscapeInTheFieldDoNothing) {
  ShowAndWait();
  int clicks = 0;
  g_signal_connect_swapped(Button(), "clicked", G_CALLBACK(+[](int* n) { ++*n; }), &clicks);
  PressKey(window, GDK_KEY_Return);
  EXPECT_TRUE(PumpUntil([&] { return clicks == 1; }));
  EXPECT_EQ(EntryText(), "Hello Raspberry !!!");
  PressKey(window, GDK_KEY_space);
  EXPECT_TRUE(PumpUntil([&] { return clicks == 2; }));
  // Lets any late event arrive, so that a key press counted twice would show up as a third click.
  Settle();
  EXPECT_EQ(clicks, 2);

  PressKey(window, GDK_KEY_Tab);
  ASSERT_TRUE(PumpUntil([&] { return Focus() == Entry(); }));
  // Text other than the greeting, so a click set off by Return or Escape would be seen in the
  // field as well as in the counter.
  gtk_entry_set_text(GTK_ENTRY(Entry()), "typed");
  PressKey(window, GDK_KEY_Return);
  PressKey(window, GDK_KEY_Escape);
  Settle();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(EntryText(), "typed");
  EXPECT_TRUE(gtk_widget_get_visible(window));
}

TEST_F(MainWindow, ResizingKeepsControlsInPlaceWithoutScrollBars) {
  ShowAndWait();
  // One size is larger than the stored 320 by 240, the other too small for the controls: the
  // button ends at 40 + 25 = 65, below a height of 50, and the entry at 8 + 256 = 264, beyond a
  // width of 100.
  for (const auto& size : {std::pair(600, 400), std::pair(100, 50)}) {
    const int w = size.first, h = size.second;
    gtk_window_resize(GTK_WINDOW(window), w, h);
    // A resize is only a request that the window manager answers later, so wait until the client
    // area really has the new size.
    ASSERT_TRUE(PumpUntil([&] {
      GtkAllocation a;
      gtk_widget_get_allocation(GTK_WIDGET(handle->ClientArea()), &a);
      return a.width == w && a.height == h;
    }));
    GtkAllocation button;
    gtk_widget_get_allocation(EventBox(), &button);
    EXPECT_EQ((std::array{button.x, button.y, button.width, button.height}),
              (std::array{8, 40, 75, 25}));
    EXPECT_EQ((std::array{Form1->Button1->Left(), Form1->Button1->Top()}), (std::array{8, 40}));
    EXPECT_EQ(Form1->Width(), w);
    auto* scrolled = GTK_SCROLLED_WINDOW(gtk_widget_get_parent(GTK_WIDGET(handle->ClientArea())));
    EXPECT_FALSE(gtk_widget_is_drawable(gtk_scrolled_window_get_hscrollbar(scrolled)));
    EXPECT_FALSE(gtk_widget_is_drawable(gtk_scrolled_window_get_vscrollbar(scrolled)));
  }
}

TEST_F(MainWindow, CloseRequestTerminatesTheApplicationAndKeepsTheWindow) {
  ShowAndWait();
  // Run blocks, so the close request is scheduled beforehand and fires inside its loop. Returning
  // FALSE removes the timer after one shot.
  TestTimeout(
      50,
      [](gpointer w) -> gboolean {
        SendDelete(GTK_WIDGET(w));
        return FALSE;
      },
      window);
  Application->Run();  // returns once the close request has terminated the application
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(gtk_widget_get_visible(window));
  // The form must outlive the close request, since TearDown deletes it.
  EXPECT_NE(Form1, nullptr);
}

}  // namespace

// A colour changes the part a user sees; clDefault gives the theme's colour back.
TEST_F(MainWindow, ColorsChangeTheWidgetsAndTheDefaultRestoresTheTheme) {
  ShowAndWait();
  using Rgb = TRgb;
  using classlib::TColorPart;
  auto face = [&](bool hover) { return ShownColor(Button(), TColorPart::Face, hover); };
  auto base = [&] { return ShownColor(Entry(), TColorPart::Field); };
  GtkWidget* client = GTK_WIDGET(handle->ClientArea());
  auto area = [&] { return ShownColor(client, TColorPart::Ground); };
  // The theme's colours are captured before any SetColor, as they are the reference for the
  // restore checks at the end.
  const Rgb themeFace = ThemeFaceColor(), themeHover = face(true);
  const Rgb themeNormalFace = face(false), themeBase = base(), themeArea = area();

  Form1->Button1->SetColor(0x336699);  // 0x00BBGGRR
  Form1->Edit1->SetColor(clRed);
  Form1->SetColor(clBlue);
  Settle();
  // The low byte is red: 0x336699 gives red 0x99, green 0x66, blue 0x33, and each byte is doubled
  // to 16 bits, so 0x99 becomes 0x9999. The same value is expected under hover.
  EXPECT_EQ(face(false), (Rgb{0x9999, 0x6666, 0x3333}));
  EXPECT_EQ(face(true), (Rgb{0x9999, 0x6666, 0x3333}));
  EXPECT_EQ(base(), (Rgb{0xFFFF, 0, 0}));
  EXPECT_EQ(area(), (Rgb{0, 0, 0xFFFF}));

  // Theme colours by name: the field takes the button's face colour.
  Form1->Edit1->SetColor(clBtnFace);
  Settle();
  EXPECT_EQ(base(), themeFace);

  for (TColor back : {clDefault, clNone}) {
    // Red is set anew in each pass; otherwise the second value would start from colours already
    // restored and prove nothing.
    Form1->Button1->SetColor(clRed);
    Form1->Edit1->SetColor(clRed);
    Form1->SetColor(clRed);
    Settle();
    Form1->Button1->SetColor(back);
    Form1->Edit1->SetColor(back);
    Form1->SetColor(back);
    Settle();
    EXPECT_EQ(face(false), themeNormalFace);
    EXPECT_EQ(face(true), themeHover);
    EXPECT_EQ(base(), themeBase);
    EXPECT_EQ(area(), themeArea);
  }
}

// AutoSelect selects the whole text when the focus moves in by the keyboard or by the program;
// without it, the field keeps the caret it had, whatever the toolkit's select-on-focus says.
TEST_F(MainWindow, EnteringTheFieldSelectsItOnlyWithAutoSelect) {
  ShowAndWait();
  GtkEditable* field = GTK_EDITABLE(Entry());
  // With nothing selected, the caret is returned as an empty range, so {2, 2} means a caret at 2
  // and no selection.
  auto selection = [&] {
    int start = -1, end = -1;
    if (!gtk_editable_get_selection_bounds(field, &start, &end))
      start = end = gtk_editable_get_position(field);
    return std::array{start, end};
  };
  Form1->Edit1->SetFocus();
  Settle();
  EXPECT_EQ(selection(), (std::array{0, 5}));

  Form1->Edit1->SetAutoSelect(false);
  // Moving the caret also drops the selection left by the first entry, giving a known position to
  // be kept.
  gtk_editable_set_position(field, 2);
  // The first pass enters by SetFocus, the second by Tab. Both start from the button so that focus
  // truly moves in, and the second also needs the caret to have survived the first.
  for (int way = 0; way < 2; ++way) {
    Form1->Button1->SetFocus();
    Settle();
    if (way == 0) {
      Form1->Edit1->SetFocus();
    } else {
      PressKey(window, GDK_KEY_Tab);
    }
    ASSERT_TRUE(PumpUntil([&] { return Focus() == Entry(); }));
    EXPECT_EQ(selection(), (std::array{2, 2})) << way;
  }
}
