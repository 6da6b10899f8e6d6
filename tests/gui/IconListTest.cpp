// The windows' icon lists: the application icon's two images for a top-level form, none for a
// dialog-style one; a group naming a missing image fails the application's initialisation.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "IconGroupBuilder.h"
#include "application/Application.h"
#include "embedded/Resources.h"
#include "gtkwidgets/GtkForm.h"

using namespace classlib;

namespace {

// Reads the sizes in the window's own list order, which the tests compare too. The form's handle
// must exist. Only the list's links are freed, as the images stay the window's.
std::vector<std::pair<int, int>> IconSizes(TCustomForm& form) {
  std::vector<std::pair<int, int>> sizes;
  GList* icons = gtk_window_get_icon_list(static_cast<TGtkFormHandle*>(form.Handle())->Window());
  for (GList* i = icons; i; i = i->next)
    sizes.emplace_back(gdk_pixbuf_get_width(GDK_PIXBUF(i->data)),
                       gdk_pixbuf_get_height(GDK_PIXBUF(i->data)));
  g_list_free(icons);
  return sizes;
}

// The application's icon as the program has it: loaded from the embedded resources.
class IconList : public testing::Test {
 protected:
  void SetUp() override { Application->Initialize(); }
};

TEST_F(IconList, TopLevelFormsShowTheSmallThenTheLargeImage) {
  TForm form(nullptr);
  form.HandleNeeded();
  EXPECT_EQ(IconSizes(form), (std::vector<std::pair<int, int>>{{16, 16}, {128, 128}}));
  auto* small = static_cast<GdkPixbuf*>(
      gtk_window_get_icon_list(static_cast<TGtkFormHandle*>(form.Handle())->Window())->data);
  EXPECT_TRUE(gdk_pixbuf_get_has_alpha(small));
  EXPECT_EQ(gdk_pixbuf_get_bits_per_sample(small), 8);
  EXPECT_EQ(gdk_pixbuf_get_n_channels(small), 4);
}

// The style is changed again after the handle exists, so the icons must follow the border style on
// a live window too.
TEST_F(IconList, DialogStyleFormsShowNone) {
  TForm form(nullptr);
  form.SetBorderStyle(bsDialog);
  form.HandleNeeded();
  EXPECT_TRUE(IconSizes(form).empty());
  form.SetBorderStyle(bsSizeable);
  EXPECT_EQ(IconSizes(form).size(), 2u);
}

TEST_F(IconList, AChangedIconReachesEveryWindow) {
  auto* form = new TForm(Application);
  form->HandleNeeded();
  const std::vector<TIconImage> saved = Application->Icon().Images();
  Application->Icon().Clear();
  Application->IconChanged();
  EXPECT_TRUE(IconSizes(*form).empty());
  ASSERT_TRUE(Application->Icon().LoadFromResourceName("MAINICON"));
  // The windows are read only after IconChanged, once with the icon emptied and once with it
  // loaded again, which also leaves the application with an icon.
  Application->IconChanged();
  EXPECT_EQ(IconSizes(*form).size(), 2u);
  delete form;
}

TEST_F(IconList, AGroupNamingAMissingImageFailsInitialisation) {
  // The statement runs in a child process, so the replaced resources and the exit do not touch the
  // other tests.
  EXPECT_EXIT(
      {
        TResourceList list;
        list.Add(RT_GROUP_ICON, "MAINICON", stream::IconGroup({{16, 99}}));
        SetResources(&list);
        TestTimeout(
            10,
            [](gpointer) -> gboolean {
              // The watch is started before Initialize because the box is shown during that call,
              // and only a source on the loop can answer it then.
              GtkWidget* box = FindMessageBox();
              if (!box) return TRUE;
              gchar* text = nullptr;
              g_object_get(box, "text", &text, nullptr);
              const bool right = text && g_str_has_prefix(text, "Resource 99 not found.");
              g_free(text);
              if (right) PressKey(box, GDK_KEY_Return);
              // A box with another text is left unanswered and looked at again, so Return is
              // pressed only for the expected message.
              return !right;
            },
            nullptr);
        []() noexcept { Application->Initialize(); }();
      },
      testing::ExitedWithCode(217), "");
}

}  // namespace
