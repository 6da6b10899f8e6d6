// Form construction from stored descriptions: the embedded "TFORM1", lookup, the switch that
// makes a missing description an error, and what a failure leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "Probes.h"
#include "StreamBuilder.h"
#include "base/Exceptions.h"
#include "controls/ChildOrder.h"
#include "embedded/Resources.h"
#include "forms/Unit1.h"
#include "streaming/DescriptionLoading.h"

using namespace classlib;

using namespace stream;

namespace {

// The length comes from size(), so zero bytes inside a stream are kept. The result is an owned
// copy, which lets a test compare pieces of it or patch it.
std::string Bytes(TResourceBytes b) {
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// Replaces the resource table for one test.
class FormConstruction : public testing::Test {
 protected:
  // Both the switch and the probe log are global. Each test starts with a missing description
  // being an error and with an empty log, whatever ran before it.
  void SetUp() override {
    RequireDerivedFormResource = true;
    ProbeLog().clear();
  }
  // The list a test passed to Use is a local of the test body and is already gone here, so its
  // address must not stay registered for the next test.
  void TearDown() override {
    SetResources(nullptr);
    RequireDerivedFormResource = false;
  }
  // Taking a non-const reference refuses a temporary list, whose address would dangle after the
  // call. The tests declare the list before the form, so it outlives the form.
  void Use(TResourceList& list) { SetResources(&list); }

  template <class T>
  std::unique_ptr<T> Construct() {
    // With a null owner the returned pointer is the only thing that frees the form. When
    // ConstructComponent throws, no unique_ptr exists yet, so freeing the partly built form is its
    // own job; a test below checks that.
    return std::unique_ptr<T>(ConstructComponent<T>(nullptr));
  }
};

TEST_F(FormConstruction, EmbeddedDescriptionHasTheStoredBytes) {
  const auto found = FindDescription("tform1");
  ASSERT_TRUE(found);
  const std::string b = Bytes(*found);
  // Fatal on purpose: substr throws when an offset lies past the end, so the comparisons below
  // need the full length first.
  ASSERT_EQ(b.size(), 281u);
  // Offset, expected bytes: every entry of the stored stream.
  const std::pair<size_t, std::string> entries[] = {
      {0, "TPF0"},
      {4, Short("TForm1")},
      {11, Short("Form1")},
      {17, Prop("Left", Int16(292))},
      {25, Prop("Height", Int16(240))},
      {35, Prop("Top", Int16(184))},
      {42, Prop("Width", Int16(320))},
      {51, Prop("Caption", String("Form1"))},
      {66, Prop("ClientHeight", Int16(240))},
      {82, Prop("ClientWidth", Int16(320))},
      {97, Prop("LibVersion", String("5.6"))},
      {113, End},
      {114, Short("TButton")},
      {122, Short("Button1")},
      {130, Prop("Left", Int8(8))},
      {137, Prop("Height", Int8(25))},
      {146, Prop("Top", Int8(40))},
      {152, Prop("Width", Int8(75))},
      {160, Prop("Caption", String("Button1"))},
      {177, Prop("OnClick", Ident("Button1Click"))},
      {199, Prop("TabOrder", Int8(0))},
      {210, End + End},
      {212, Short("TEdit")},
      {218, Short("Edit1")},
      {224, Prop("Left", Int8(8))},
      {231, Prop("Height", Int8(23))},
      {240, Prop("Top", Int8(8))},
      {246, Prop("Width", Int16(256))},
      {255, Prop("TabOrder", Int8(1))},
      {266, Prop("Text", String("Edit1"))},
      {278, End + End + End},
  };
  // End of the bytes checked so far. "TPF0" covers 0 to 3, so the next entry must start at 4;
  // Short("TForm1") is a length byte and 6 characters, which leads to 11.
  size_t next = 0;
  for (const auto& [offset, expected] : entries) {
    EXPECT_EQ(offset, next) << "entries must follow one another";
    EXPECT_EQ(b.substr(offset, expected.size()), expected) << "at offset " << offset;
    next = offset + expected.size();
  }
  // The last entry starts at 278 and has three end marks, which gives 281. Together with the
  // offset check in the loop this proves that no byte of the stream goes unchecked.
  EXPECT_EQ(next, b.size());
}

TEST_F(FormConstruction, StoredDescriptionBuildsForm1) {
  auto form = Construct<TForm1>();
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->Caption(), "Form1");
  // The outer parentheses are needed: the preprocessor does not group by braces, so the commas of
  // the array would otherwise split the macro's arguments.
  EXPECT_EQ((std::array{form->Left(), form->Top(), form->Width(), form->Height()}),
            (std::array{292, 184, 320, 240}));
  EXPECT_EQ(form->ClientWidth(), 320);
  EXPECT_EQ(form->ClientHeight(), 240);
  EXPECT_EQ(form->LibVersion(), "5.6");
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
  EXPECT_EQ(form->Position(), poDesigned);

  // These are the published fields, filled in by matching component names. ASSERT stops the test
  // here, because the lines below dereference both.
  ASSERT_NE(form->Button1, nullptr);
  ASSERT_NE(form->Edit1, nullptr);
  // Components() is the list of owned objects and Controls() the list of visual children. They
  // agree here since both objects are stored directly under the form, the button first.
  EXPECT_EQ(form->Components(), (std::vector<TComponent*>{form->Button1, form->Edit1}));
  EXPECT_EQ(form->Controls(), (std::vector<TControl*>{form->Button1, form->Edit1}));
  EXPECT_EQ(form->Button1->Parent(), form.get());
  EXPECT_EQ(form->Button1->Caption(), "Button1");
  EXPECT_EQ((std::array{form->Button1->Left(), form->Button1->Top(), form->Button1->Width(),
                        form->Button1->Height(), form->Button1->TabOrder()}),
            (std::array{8, 40, 75, 25, 0}));
  EXPECT_EQ(form->Edit1->Text(), "Edit1");
  EXPECT_EQ((std::array{form->Edit1->Left(), form->Edit1->Top(), form->Edit1->Width(),
                        form->Edit1->Height(), form->Edit1->TabOrder()}),
            (std::array{8, 8, 256, 23, 1}));
  EXPECT_TRUE(form->Edit1->AutoSize());
  EXPECT_TRUE(form->Edit1->AutoSelect());
  // The tab order follows the stored TabOrder values, 0 for the button and 1 for the edit.
  EXPECT_EQ(form->TabList(), (std::vector<TWinControl*>{form->Button1, form->Edit1}));
  // The casts give the braced list a single element type; without them the loop could not deduce
  // one from three different pointer types.
  for (TComponent* c :
       {static_cast<TComponent*>(form.get()), static_cast<TComponent*>(form->Button1),
        static_cast<TComponent*>(form->Edit1)}) {
    EXPECT_FALSE(c->ComponentState().Contains(csLoading)) << c->Name();
    EXPECT_FALSE(c->ComponentState().Contains(csReading)) << c->Name();
  }
  EXPECT_FALSE(form->FormState().Contains(fsCreating));

  // OnClick runs Button1Click on Form1, which writes the greeting.
  const TNotifyEvent click = form->Button1->OnClick();
  ASSERT_TRUE(click);
  // The event carries the object its handler runs on. It must be the form, as Button1Click is
  // looked up there and not on the button.
  EXPECT_EQ(click.data, form.get());
  form->Button1->Click();
  EXPECT_EQ(form->Edit1->Text(), "Hello Raspberry !!!");
}

TEST_F(FormConstruction, DescriptionNamesAreFoundWithoutRegardToCase) {
  TResourceList list;
  // Letter case differs in three places at once: the resource name, the class name of the child
  // and the name matched to the field Probe1. The component still keeps its name as stored,
  // "probe1".
  list.Add(RT_RCDATA, "tProbeFORM",
           Stream(Object("TProbeForm", "F", "", Object("TPROBE", "probe1", ""))));
  Use(list);
  auto form = Construct<TProbeForm>();
  ASSERT_NE(form->Probe1, nullptr);
  EXPECT_EQ(form->Probe1->Name(), "probe1");
}

TEST_F(FormConstruction, FirstEntryUnderANameWinsWhateverItsLanguage) {
  TResourceList list;
  // Both entries share type and name and differ in the last argument, so only their order in the
  // list can decide between them.
  list.Add(RT_RCDATA, "TPROBEFORM", Stream(Object("TProbeForm", "First", "")), 1033);
  list.Add(RT_RCDATA, "TPROBEFORM", Stream(Object("TProbeForm", "Second", "")), 0);
  Use(list);
  EXPECT_EQ(Construct<TProbeForm>()->Name(), "First");
}

TEST_F(FormConstruction, MissingDescriptionFailsWhenRequired) {
  // An empty list hides the embedded TFORM1, which would otherwise be found.
  TResourceList empty;
  Use(empty);
  try {
    Construct<TForm1>();
    // Reached only if construction succeeds. Without it the test would pass when nothing is
    // thrown.
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(),
              "Form resource TForm1 not found. For resourceless forms CreateNew constructor must "
              "be used. See the global variable RequireDerivedFormResource.");
  }
}

TEST_F(FormConstruction, MissingDescriptionLeavesABareFormWhenNotRequired) {
  TResourceList empty;
  Use(empty);
  // Undoes what SetUp switched on. The same message as in the test above then goes to standard
  // output, with a newline, instead of into an exception.
  RequireDerivedFormResource = false;
  testing::internal::CaptureStdout();
  auto form = Construct<TForm1>();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log,
            "Form resource TForm1 not found. For resourceless forms CreateNew constructor "
            "must be used. See the global variable RequireDerivedFormResource.\n");
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(form->Button1, nullptr);
}

TEST_F(FormConstruction, TheBareFormClassReadsNothing) {
  TResourceList list;
  // The content could not be parsed as a description, so construction without an error shows that
  // the entry is not read for TForm itself.
  list.Add(RT_RCDATA, "TFORM", "not a stream");
  Use(list);
  EXPECT_EQ(Construct<TForm>()->ComponentCount(), 0);
}

TEST_F(FormConstruction, FailureFreesThePartlyBuiltFormAndNotifiesNobody) {
  TResourceList list;
  // The failure is placed in the third child: "Nothing" names no handler of the form, and by then
  // two complete probes exist that must be freed as well.
  list.Add(RT_RCDATA, "TPROBEFORM",
           Stream(Object("TProbeForm", "F", "",
                         Object("TProbe", "Probe1", "") + Object("TProbe", "Probe2", "") +
                             Object("TProbe", "Probe3", Prop("OnPing", Ident("Nothing"))))));
  Use(list);
  // Compared as a difference, so probes that other code keeps alive do not matter.
  const int before = TProbe::alive;
  try {
    Construct<TProbeForm>();
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Error reading Probe3.OnPing: Invalid value for property");
  }
  EXPECT_EQ(TProbe::alive, before);
  // Freed last created first, and never notified.
  EXPECT_EQ(ProbeLog(),
            (std::vector<std::string>{"destroyed:Probe3", "destroyed:Probe2", "destroyed:Probe1"}));
}

TEST_F(FormConstruction, UnknownHandlerOfTheStoredButtonFailsNamingIt) {
  TResourceList list;
  // Must run before Use, while the lookup still reaches the embedded description; afterwards it
  // would search the test's own list.
  std::string bytes = Bytes(*FindDescription("TFORM1"));
  const size_t at = bytes.find("Button1Click");
  // Both names have 12 characters, so the stored length byte stays right and nothing after it
  // moves. The search cannot stop early at the component name or the caption, which are only
  // "Button1".
  bytes.replace(at, 12, "Button9Click");
  list.Add(RT_RCDATA, "TFORM1", bytes);
  Use(list);
  try {
    Construct<TForm1>();
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Error reading Button1.OnClick: Invalid value for property");
  }
}

TEST_F(FormConstruction, StoredPropertiesOfTheFormThatOldVersionsWroteArePassedOver) {
  TResourceList list;
  // Caption comes after the unknown property on purpose: it reads correctly only if exactly the
  // value of TextHeight was skipped.
  list.Add(RT_RCDATA, "TPROBEFORM",
           Stream(Object("TProbeForm", "F",
                         Prop("TextHeight", Int8(13)) + Prop("Caption", String("c")))));
  Use(list);
  EXPECT_EQ(Construct<TProbeForm>()->Caption(), "c");
}

// ---------------------------------------------------------------------------------------------
// The component model: naming and ownership.

TEST(Components, RenamingMovesTheOwnersField) {
  TProbeRoot root(nullptr);
  auto* probe = new TProbe(&root);
  probe->SetName("probe1");
  EXPECT_EQ(root.Probe1, probe);
  // A field holds a component only while their names match, so the rename has to clear it, and the
  // later "Probe1" fills it again.
  probe->SetName("Other");
  EXPECT_EQ(root.Probe1, nullptr);
  probe->SetName("Probe1");
  EXPECT_EQ(root.Probe1, probe);
  // Deleting an owned component directly must also take it off the owner's list, or the root would
  // free it a second time at the end of the scope.
  delete probe;
  EXPECT_EQ(root.Probe1, nullptr);
  EXPECT_EQ(root.ComponentCount(), 0);
}

TEST(Components, FieldOfAnotherClassIsLeftAlone) {
  TProbeRoot root(nullptr);
  auto* button = new TButton(&root);
  // The name matches the field but the class does not: storing a TButton in a field for a TProbe
  // would break its type. Lookup by name is not affected.
  button->SetName("Probe1");
  EXPECT_EQ(root.Probe1, nullptr);
  EXPECT_EQ(root.FindComponent("PROBE1"), button);
}

TEST(Components, OwnerFreesItsComponentsLastCreatedFirst) {
  ProbeLog().clear();
  {
    // The inner block ends the root's life before the log is compared. The probes are not kept in
    // variables because the root owns them.
    TProbeRoot root(nullptr);
    for (const char* name : {"A", "B", "C"}) (new TProbe(&root))->SetName(name);
  }
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"destroyed:C", "destroyed:B", "destroyed:A"}));
}

TEST(Components, CaptionFollowsARenameExceptWhileLoading) {
  TForm owner(nullptr);
  auto* button = new TButton(&owner);
  button->SetName("Button1");
  EXPECT_EQ(button->Caption(), "Button1");
  button->SetName("Button2");
  EXPECT_EQ(button->Caption(), "Button2");
  // The caption follows the name only while the two are equal. "OK" differs from "Button2", so the
  // next rename leaves it alone.
  button->SetCaption("OK");
  button->SetName("Button3");
  EXPECT_EQ(button->Caption(), "OK");
  auto* loading = new TEdit(&owner);
  // Has to come before SetName, since the state at the time of the rename decides whether the text
  // follows.
  loading->SetState(csLoading);
  loading->SetName("Edit1");
  EXPECT_EQ(loading->Text(), "");
}

TEST(Components, AnchorsMoveOrStretchOnClientResize) {
  TForm form(nullptr);
  auto* fixed = new TButton(&form);
  auto* right = new TButton(&form);
  auto* both = new TEdit(&form);
  for (TControl* c : {static_cast<TControl*>(fixed), static_cast<TControl*>(right),
                      static_cast<TControl*>(both)}) {
    c->SetParent(&form);
    c->SetBounds(10, 20, 30, 40);
  }
  right->SetAnchors({akTop, akRight});
  both->SetAnchors({akLeft, akTop, akRight, akBottom});
  // The arguments are the growth in width and height. Anchored right only, Left goes from 10 to
  // 15; anchored on both sides, Width goes from 30 to 35 and Height from 40 to 47.
  form.ClientResized(5, 7);
  EXPECT_EQ((std::array{fixed->Left(), fixed->Top(), fixed->Width(), fixed->Height()}),
            (std::array{10, 20, 30, 40}));
  EXPECT_EQ((std::array{right->Left(), right->Width()}), (std::array{15, 30}));
  EXPECT_EQ((std::array{both->Left(), both->Width(), both->Top(), both->Height()}),
            (std::array{10, 35, 20, 47}));
}

TEST(Components, EditTextAssignmentRule) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  struct Counter {
    int changes = 0;
    void Count(TObject*) { ++changes; }
  };
  static Counter counter;
  // A static is initialised once per process, so the count is reset for runs that repeat the test.
  counter.changes = 0;
  // Counter is no TObject: its address travels as one and is cast back before use. The lambda
  // captures nothing, so the counter can reach it only through self.
  edit->SetOnChange({reinterpret_cast<TObject*>(&counter),
                     [](TObject& self, TObject* s) { reinterpret_cast<Counter&>(self).Count(s); }});
  edit->SetText("abc");
  EXPECT_EQ(counter.changes, 1);
  // Stands for typing by the user, which marks the text as modified; an assignment of different
  // text by the program clears the mark again. Both count as a change.
  edit->TextEdited("abcd");
  EXPECT_TRUE(edit->Modified());
  EXPECT_EQ(counter.changes, 2);
  edit->SetText("abcd");  // equal: nothing at all
  EXPECT_TRUE(edit->Modified());
  EXPECT_EQ(counter.changes, 2);
  edit->SetText("Hello Raspberry !!!");
  EXPECT_FALSE(edit->Modified());
  EXPECT_EQ(counter.changes, 3);
  EXPECT_EQ(edit->Text(), "Hello Raspberry !!!");
  edit->SetState(csLoading);  // as while a description is read
  edit->SetText("stored");
  EXPECT_EQ(edit->Text(), "stored");
  EXPECT_EQ(counter.changes, 3);
}

}  // namespace

// A description that reads but never creates a component the handler uses: the click raises
// an exception that names the field, never a null dereference.
TEST_F(FormConstruction, HandlerUsingAnUnsetFieldRaisesEComponentError) {
  TResourceList list;
  list.Add(RT_RCDATA, "TFORM1",
           Stream(Object("TForm1", "Form1", "",
                         Object("TButton", "Button1", Prop("OnClick", Ident("Button1Click"))) +
                             Object("TEdit", "Edit2", Prop("Text", String("other"))))));
  Use(list);
  auto form = Construct<TForm1>();
  ASSERT_NE(form->Button1, nullptr);
  EXPECT_EQ(form->Edit1, nullptr);
  try {
    form->Button1->Click();
    FAIL() << "no error";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "Field Edit1 holds no component");
  }
}

// Children stored with positions end in the order that moving each one there, in reading
// order, gives; the list of children and the owner's list stay consistent.
TEST_F(FormConstruction, ChildPositionsOrderTheChildren) {
  TResourceList list;
  // The position precedes the object it belongs to: a prefix byte, then the number as a stored
  // Int8, so test positions must not exceed 127.
  auto at = [](int position, std::string_view name) {
    return Byte(0xF2) + Int8(int8_t(position)) + Object("TButton", name, "");
  };
  // B0 | B1 at 0 -> B1 B0 | B2 -> B1 B0 B2 | B3 at 1 -> B1 B3 B0 B2 | B4 at 99 -> ... B4
  // | B5 at 0 -> B5 B1 B3 B0 B2 B4
  list.Add(RT_RCDATA, "TFORM1",
           Stream(Object("TForm1", "Form1", "",
                         Object("TButton", "B0", "") + at(0, "B1") + Object("TButton", "B2", "") +
                             at(1, "B3") + at(99, "B4") + at(0, "B5"))));
  Use(list);
  auto form = Construct<TForm1>();
  std::vector<std::string> names;
  for (TControl* c : form->Controls()) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"B5", "B1", "B3", "B0", "B2", "B4"}));
  EXPECT_EQ(form->ComponentCount(), 6);
}

// The order of children under any sequence of appends, removals and moves is what a plain list
// would give.
TEST(ChildOrder, AgreesWithAPlainListUnderRandomChanges) {
  std::vector<std::unique_ptr<TButton>> pool;
  for (int i = 0; i < 64; ++i) pool.push_back(std::make_unique<TButton>(nullptr));
  std::vector<TControl*> plain;
  TChildOrder order(plain);
  // A fixed seed makes each run take the same steps, so a reported step number can be reproduced.
  uint32_t seed = 12345;
  // The unsigned product wraps modulo 2^32 as intended. The lowest bits of such a generator repeat
  // after short periods, so they are shifted out; results lie in 0 to 65535.
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
  for (int step = 0; step < 20000; ++step) {
    const unsigned choice = next() % 3;
    TControl* c = pool[next() % pool.size()].get();
    const auto where = std::find(plain.begin(), plain.end(), c);
    // A button that is not in the list is appended whatever the choice; one that is there is
    // removed for choice 0 and moved for 1 or 2.
    if (where == plain.end()) {
      plain.push_back(c);
      order.Append(*c);
    } else if (choice == 0) {
      plain.erase(where);
      order.Remove(*c);
    } else {
      // Reaches past the end on purpose. With 5 children the draw is 0 to 6, but 4 remain after
      // the erase, so 5 and 6 must be clamped to the end, as Move is expected to do.
      const size_t position = next() % (plain.size() + 2);
      plain.erase(where);
      plain.insert(plain.begin() + std::ptrdiff_t(std::min(position, plain.size())), c);
      order.Move(*c, position);
    }
    ASSERT_EQ(order.Children(), plain) << "step " << step;
  }
}

// Finding components by name goes through an index; namesakes, renames and removals keep it
// answering what a search of the owned list in order would.
TEST(ComponentNames, FindTheFirstOwnedNamesakeThroughRenamesAndRemovals) {
  TComponent owner(nullptr);
  // Creation order is the owned order, and renaming does not change it. That is why a wins over b
  // later although b had the name first.
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  auto* c = new TComponent(&owner);
  b->SetName("Same");
  EXPECT_EQ(owner.FindComponent("same"), b);
  a->SetName("SAME");  // owned before b: it is found first from now on
  EXPECT_EQ(owner.FindComponent("Same"), a);
  c->SetName("Other");
  EXPECT_EQ(owner.FindComponent("other"), c);
  delete a;
  EXPECT_EQ(owner.FindComponent("same"), b);
  b->SetName("Renamed");
  EXPECT_EQ(owner.FindComponent("same"), nullptr);
  EXPECT_EQ(owner.FindComponent("renamed"), b);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// Colours are stored by name or as 0x00BBGGRR; the form, the button and the field publish one,
// and each starts as the theme's.
TEST_F(FormConstruction, ColorsReadByNameOrNumber) {
  struct Case {
    std::string stored;
    TColor expected;
  };
  const Case cases[] = {
      {Ident("clDefault"), clDefault},
      {Ident("clNone"), clNone},
      {Ident("clRed"), 0x0000FF},
      {Ident("clBlue"), 0xFF0000},
      {Ident("clWhite"), 0xFFFFFF},
      {Ident("clbtnface"), clBtnFace},
      {Ident("clWindow"), clWindow},
      {Int32(0x00336699), 0x336699},
      {Int8(0), clBlack},
  };
  for (const Case& c : cases) {
    // A fresh list for each case: the first entry under a name wins, so in a shared list the first
    // colour would be read every time.
    TResourceList list;
    list.Add(RT_RCDATA, "TFORM1",
             Stream(Object("TForm1", "Form1", Prop("Color", c.stored),
                           Object("TButton", "Button1", Prop("Color", c.stored)) +
                               Object("TEdit", "Edit1", Prop("Color", c.stored)))));
    Use(list);
    auto form = Construct<TForm1>();
    EXPECT_EQ((std::array{form->Color(), form->Button1->Color(), form->Edit1->Color()}),
              (std::array{c.expected, c.expected, c.expected}));
  }
  TForm1 bare(nullptr);
  EXPECT_EQ(bare.Color(), clDefault);
}

TEST_F(FormConstruction, UnknownColorNameIsAnInvalidValue) {
  TResourceList list;
  list.Add(RT_RCDATA, "TFORM1",
           Stream(Object("TForm1", "Form1", "",
                         Object("TButton", "Button1", Prop("Color", Ident("clPlaid"))))));
  Use(list);
  try {
    Construct<TForm1>();
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Error reading Button1.Color: Invalid value for property");
  }
}
