// The loop under load: closing ends the program whatever is still pending, an open report holds
// the program's timers, a main form freed by the program's own code ends the program; lists
// and memos that grow while shown change only what changed.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GuiTestSupport.h"
#include "ThreadTime.h"
#include "application/Application.h"
#include "base/Exceptions.h"
#include "controls/CustomForm.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/Timer.h"
#include "gtkwidgets/GtkControlHandle.h"
#include "gtkwidgets/GtkForm.h"

using namespace classlib;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A handler that runs a function: the program's code in a timer or a button.
struct TAction : TObject {
  std::function<void()> body;
  static void Run(TObject& self, TObject*) { static_cast<TAction&>(self).body(); }
  TNotifyEvent Event() { return {this, &TAction::Run}; }
};

class Loop : public testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    Application->CreateForm(form);
    ASSERT_EQ(Application->MainForm(), form);
    form->SetBounds(100, 100, 400, 300);
  }
  void TearDown() override {
    delete form;
    form = nullptr;
    Settle();
    Application->Initialize();
  }
  void ShowAndWait() {
    form->Show();
    window = GTK_WIDGET(static_cast<TGtkFormHandle*>(form->Handle())->Window());
    ASSERT_TRUE(WaitForFocus(window));
    Settle();
  }
  // A shown form with a list box on the left and a memo on the right.
  std::pair<TListBox*, TMemo*> ShowListAndMemo() {
    auto* listBox = ConstructComponent<TListBox>(form);
    listBox->SetBounds(8, 8, 180, 280);
    listBox->SetParent(form);
    TMemo* memo = AddMemo();
    memo->SetBounds(200, 8, 190, 280);
    ShowAndWait();
    return {listBox, memo};
  }
  TMemo* AddMemo() {
    auto* memo = ConstructComponent<TMemo>(form);
    memo->SetBounds(8, 8, 380, 280);
    memo->SetParent(form);
    return memo;
  }

  TForm* form = nullptr;
  GtkWidget* window = nullptr;
};

// Once the close request has set the terminated flag, the pass dispatches nothing more, though
// a source is always ready: the busy source runs at most once more, and the loop ends at once.
// Were the pass to go on while anything is pending, the busy source would keep it for as long as
// it runs (here it gives up 3 s after the close, so that the fault shows as a failure, not a hang).
TEST_F(Loop, ClosingEndsWhileSomethingIsAlwaysPending) {
  struct TBusy {
    const char* name;
    // Starts the busy source; `ran` counts its turns, `stop` tells when to give up.
    std::function<void(TForm& form, int& ran, std::function<bool()> stop)> start;
  };
  const TBusy kinds[] = {
      {"an idle source that never stops",
       [](TForm&, int& ran, std::function<bool()> stop) {
         struct TIdle {
           int* ran;
           std::function<bool()> stop;
         };
         TestIdle(
             [](gpointer data) -> gboolean {
               auto* idle = static_cast<TIdle*>(data);
               ++*idle->ran;
               if (!idle->stop()) return TRUE;
               delete idle;
               return FALSE;
             },
             new TIdle{&ran, std::move(stop)});
       }},
      {"a 1 ms timer whose handler takes 2 ms and adds a line to a shown memo",
       [](TForm& form, int& ran, std::function<bool()> stop) {
         auto* memo = ConstructComponent<TMemo>(&form);
         memo->SetBounds(8, 8, 380, 280);
         memo->SetParent(&form);
         auto* timer = ConstructComponent<TTimer>(&form);
         auto* action = new TAction;
         action->body = [&ran, memo, timer, action, stop = std::move(stop)] {
           ++ran;
           const Clock::time_point start = Clock::now();
           while (SecondsSince(start) < 0.002) {
           }
           memo->Lines()->Add("tick " + std::to_string(ran));
           if (stop()) {
             timer->SetEnabled(false);
             After(0, [action] { delete action; });
           }
         };
         timer->SetInterval(1);
         timer->SetOnTimer(action->Event());
       }},
  };
  for (const TBusy& kind : kinds) {
    SCOPED_TRACE(kind.name);
    TearDown();
    SetUp();
    ShowAndWait();
    int ran = 0, ranAtClose = -1;
    Clock::time_point closed{};
    bool closeAsked = false, loopEnded = false;
    kind.start(*form, ran, [&] { return closeAsked && (loopEnded || SecondsSince(closed) > 3); });
    After(200, [&] {
      closeAsked = true;
      closed = Clock::now();
      SendDelete(window);
    });
    Application->Run();
    const double took = SecondsSince(closed);
    loopEnded = true;
    ranAtClose = ran;
    EXPECT_TRUE(closeAsked);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_LT(took, 1.0) << "the loop went on after the close";
    EXPECT_GT(ranAtClose, 0);
    // Let the busy source see that it is done, so that it is gone before the next case.
    PumpUntil([&] { return ran > ranAtClose; }, 10);
    Settle();
  }
}

// A memo of a megabyte (4,000 lines of 250 characters): the toolkit lays it out in idle work
// for seconds after it is shown. Closing it right after it maps ends the loop within a second.
TEST_F(Loop, ClosingAShownLongMemoEndsAtOnce) {
  TMemo* memo = AddMemo();
  std::string text;
  for (int i = 0; i < 4000; ++i) text.append(250, char('a' + i % 26)).append("\n");
  memo->SetText(text);
  form->Show();
  window = GTK_WIDGET(static_cast<TGtkFormHandle*>(form->Handle())->Window());
  ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(window); }, 30));
  Clock::time_point closed = Clock::now();
  SendDelete(window);
  Application->Run();
  EXPECT_LT(SecondsSince(closed), 1.0);
  closed = Clock::now();
  delete form;
  form = nullptr;
  EXPECT_LT(SecondsSince(closed), 1.0) << "freeing the memo";
}

// While a report is open nothing of the program runs: a second timer waits, and goes on once
// the report is answered. Had it run, its failure would have come while the first one was
// being handled, which ends the process.
TEST_F(Loop, AnOpenReportHoldsTheTimers) {
  ShowAndWait();
  auto* first = ConstructComponent<TTimer>(form);
  auto* second = ConstructComponent<TTimer>(form);
  TAction failOnce, count;
  int secondRuns = 0, secondRunsUnderTheReport = 0, secondRunsAfter = 0;
  bool answered = false;
  failOnce.body = [&] {
    first->SetEnabled(false);
    throw EReadError("first timer failed");
  };
  count.body = [&] {
    ++secondRuns;
    if (FindMessageBox()) ++secondRunsUnderTheReport;
    if (answered) ++secondRunsAfter;
    if (secondRunsAfter == 3) Application->Terminate();
  };
  first->SetInterval(20);
  first->SetOnTimer(failOnce.Event());
  second->SetInterval(100);
  second->SetOnTimer(count.Event());
  // Answers the report with OK after it has been open for six of the second timer's intervals.
  struct TAnswer {
    Clock::time_point seen{};
    bool* answered;
  } answer{{}, &answered};
  const guint answering = TestTimeout(
      10,
      [](gpointer data) -> gboolean {
        auto& a = *static_cast<TAnswer*>(data);
        GtkWidget* box = FindMessageBox();
        if (!box || !gtk_window_has_toplevel_focus(GTK_WINDOW(box))) return TRUE;
        if (a.seen == Clock::time_point{}) a.seen = Clock::now();
        if (SecondsSince(a.seen) < 0.6) return TRUE;
        *a.answered = true;
        PressKey(box, GDK_KEY_Return);
        return FALSE;
      },
      &answer);
  // Should the report never come, the loop still ends.
  bool fellBack = false;
  const guint fallback = After(20000, [&] {
    fellBack = true;
    Application->Terminate();
  });
  Application->Run();
  if (!answered) g_source_remove(answering);
  if (!fellBack) g_source_remove(fallback);
  EXPECT_TRUE(answered);
  EXPECT_EQ(secondRunsUnderTheReport, 0) << "of " << secondRuns << " runs";
  EXPECT_EQ(secondRunsAfter, 3) << "the timer goes on after the report";
}

// A main form that the program's own code frees (here its own timer) ends the program, as
// closing it would. Without that, the loop would wait for ever with no window to close; a
// fallback ends this test's loop after 5 s.
TEST_F(Loop, AMainFormFreedByItsOwnTimerEndsTheProgram) {
  ShowAndWait();
  auto* timer = ConstructComponent<TTimer>(form);
  TAction freeForm;
  freeForm.body = [&] {
    delete form;
    form = nullptr;
  };
  timer->SetInterval(50);
  timer->SetOnTimer(freeForm.Event());
  bool fallback = false;
  const guint fallbackSource = After(5000, [&] {
    fallback = true;
    Application->Terminate();
  });
  Application->Run();
  EXPECT_FALSE(fallback);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
  if (!fallback) g_source_remove(fallbackSource);
}

// --- lists and memos that change while shown ----------------------------------------------------

std::vector<std::string> Rows(const TListBox& listBox) {
  GtkWidget* view =
      gtk_bin_get_child(GTK_BIN(static_cast<TGtkControlHandle*>(listBox.Handle())->Outer()));
  GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(view));
  std::vector<std::string> rows;
  GtkTreeIter row;
  for (gboolean more = gtk_tree_model_get_iter_first(model, &row); more;
       more = gtk_tree_model_iter_next(model, &row)) {
    gchar* text = nullptr;
    gtk_tree_model_get(model, &row, 0, &text, -1);
    rows.emplace_back(text ? text : "");
    g_free(text);
  }
  return rows;
}

GtkTextBuffer* BufferOf(const TMemo& memo) {
  GtkWidget* view =
      gtk_bin_get_child(GTK_BIN(static_cast<TGtkControlHandle*>(memo.Handle())->Outer()));
  return gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
}

std::string Shown(const TMemo& memo) {
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(BufferOf(memo), &start, &end);
  gchar* text = gtk_text_buffer_get_text(BufferOf(memo), &start, &end, FALSE);
  std::string shown = text;
  g_free(text);
  return shown;
}

int CaretOffset(const TMemo& memo) {
  GtkTextIter caret;
  gtk_text_buffer_get_iter_at_mark(BufferOf(memo), &caret,
                                   gtk_text_buffer_get_insert(BufferOf(memo)));
  return gtk_text_iter_get_offset(&caret);
}

// Every kind of change, at the start, the middle and the end, on a shown list box and memo:
// what the widget shows is the list after each one.
TEST_F(Loop, EachChangeOfAShownListReachesTheWidget) {
  auto [listBox, memo] = ShowListAndMemo();
  const struct {
    const char* name;
    std::function<void(TStrings&)> change;
  } steps[] = {
      {"add to an empty list", [](TStrings& s) { s.Add("b"); }},
      {"add at the end", [](TStrings& s) { s.Add("d"); }},
      {"insert at the start", [](TStrings& s) { s.Insert(0, "a"); }},
      {"insert in the middle", [](TStrings& s) { s.Insert(2, "c"); }},
      {"insert at the end", [](TStrings& s) { s.Insert(s.Count(), "e"); }},
      {"an empty string", [](TStrings& s) { s.Insert(1, ""); }},
      {"replace the first", [](TStrings& s) { s.Put(0, "A"); }},
      {"replace the last", [](TStrings& s) { s.Put(s.Count() - 1, "E"); }},
      {"replace the empty one", [](TStrings& s) { s.Put(1, "x"); }},
      {"a string with a line break", [](TStrings& s) { s.Add("two\nlines"); }},
      {"delete the one with the break", [](TStrings& s) { s.Delete(s.Count() - 1); }},
      {"delete in the middle", [](TStrings& s) { s.Delete(2); }},
      {"delete the first", [](TStrings& s) { s.Delete(0); }},
      {"delete the last", [](TStrings& s) { s.Delete(s.Count() - 1); }},
      {"a batch",
       [](TStrings& s) {
         s.BeginUpdate();
         for (int i = 0; i < 5; ++i) s.Add("batch " + std::to_string(i));
         s.Delete(0);
         s.EndUpdate();
       }},
      {"delete down to one",
       [](TStrings& s) {
         while (s.Count() > 1) s.Delete(0);
       }},
      {"delete the only one", [](TStrings& s) { s.Delete(0); }},
      {"add after clearing",
       [](TStrings& s) {
         s.Add("q");
         s.Clear();
         s.Add("r");
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(*listBox->Items());
    step.change(*memo->Lines());
    EXPECT_EQ(Rows(*listBox), listBox->Items()->Lines());
    EXPECT_EQ(Shown(*memo), memo->Lines()->Text());
    EXPECT_EQ(memo->Text(), memo->Lines()->Text());
  }
}

// A caret at the end of a memo stays at the end as lines are added, so that a log shows its
// last lines; a caret elsewhere stays on its character when lines come after it.
TEST_F(Loop, AMemoKeepsItsCaretAtTheEndAsItGrows) {
  TMemo* memo = AddMemo();
  ShowAndWait();
  memo->Lines()->Add("first");
  memo->Lines()->Add("second");
  EXPECT_EQ(CaretOffset(*memo), int(memo->Text().size()));
  GtkTextIter start;
  gtk_text_buffer_get_start_iter(BufferOf(*memo), &start);
  gtk_text_buffer_place_cursor(BufferOf(*memo), &start);
  memo->Lines()->Add("third");
  EXPECT_EQ(CaretOffset(*memo), 0);
  GtkTextIter end;
  gtk_text_buffer_get_end_iter(BufferOf(*memo), &end);
  gtk_text_buffer_place_cursor(BufferOf(*memo), &end);
  memo->Lines()->Add("fourth");
  memo->Lines()->Insert(1, "between");
  EXPECT_EQ(CaretOffset(*memo), int(memo->Text().size()));
  EXPECT_EQ(Shown(*memo), "first\nbetween\nsecond\nthird\nfourth");
}

// Adding to a shown list costs what the new string costs: four times the adds take about four
// times as long, never sixteen (each add rebuilding the whole list).
TEST_F(Loop, AddingToAShownListOrMemoCostsTimeLinearInTheAdds) {
  auto [listBox, memo] = ShowListAndMemo();
  const struct {
    const char* name;
    TStrings* list;
  } lists[] = {{"list box", listBox->Items()}, {"memo", memo->Lines()}};
  for (const auto& list : lists) {
    const auto secondsFor = [&](int adds) {
      list.list->Clear();
      Settle();
      const double start = ThreadSeconds();
      for (int i = 0; i < adds; ++i) list.list->Add("reading " + std::to_string(i));
      const double took = ThreadSeconds() - start;
      Settle();
      return took;
    };
    const TScaling t = BestOfThree(secondsFor, 2000, 8000);
    EXPECT_LT(t.Ratio(), 8) << list.name << ": " << t.small << " s for 2000, " << t.big
                            << " s for 8000";
    std::printf("%s: 2000 adds %.4f s, 8000 adds %.4f s\n", list.name, t.small, t.big);
  }
  EXPECT_EQ(Rows(*listBox).size(), 8000u);
}

}  // namespace
