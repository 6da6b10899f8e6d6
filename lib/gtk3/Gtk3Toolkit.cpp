// The widget set's handles on GTK 3 (gtkwidgets/Toolkit.h). Colours are style sheets of the
// widget's own; the rest are GTK 3's names for what GTK 2 does.

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/GuardedSignal.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

namespace {

// The theme's own colour for one of the theme colours, by the names GTK 3 themes define.
const char* ThemeColorName(TColor color) {
  switch (color) {
    case clWindow:
      return "@theme_base_color";
    case clWindowText:
      return "@theme_text_color";
    case clBtnText:
      return "@theme_fg_color";
    default:  // clBtnFace, and the theme colours that this toolkit has no part for
      return "@theme_bg_color";
  }
}

// The nodes of a widget that show its part. A field's selection keeps the theme's colour.
const char* PartSelector(TColorPart part) {
  switch (part) {
    case TColorPart::Ground:
      return "*";
    case TColorPart::Face:
      return "button";
    case TColorPart::Field:
      return "entry, text, treeview.view:not(:selected)";
  }
  return "*";
}

// GTK 3's layout paints no ground of its own: one that shows a colour has it painted under its
// children, from the style that the colour's sheet gives it.
class TLayoutGround {
 public:
  explicit TLayoutGround(GtkWidget* layout) : layout_(layout) {}
  TObject* Sender() const { return nullptr; }
  void Paint(cairo_t* cr) {
    gtk_render_background(gtk_widget_get_style_context(layout_), cr, 0, 0,
                          gtk_widget_get_allocated_width(layout_),
                          gtk_widget_get_allocated_height(layout_));
  }

  static void PaintedUnder(GtkWidget* widget) {
    static const GQuark key = g_quark_from_static_string("classlib-ground");
    if (!GTK_IS_LAYOUT(widget) || g_object_get_qdata(G_OBJECT(widget), key)) return;
    auto* ground = new TLayoutGround(widget);
    g_object_set_qdata_full(G_OBJECT(widget), key, ground,
                            [](gpointer self) { delete static_cast<TLayoutGround*>(self); });
    // Then the layout draws its children over it.
    TGuardedSignal<&TLayoutGround::Paint, gboolean(FALSE)>::Connect(widget, "draw", *ground);
  }

 private:
  GtkWidget* layout_;
};

}  // namespace

void ApplyColor(GtkWidget* widget, TColor color, TColorPart part) {
  // A widget that shows a colour of ours has a style sheet of its own, above the theme's; a
  // widget that never had one has nothing to take back.
  static const GQuark key = g_quark_from_static_string("classlib-color");
  auto* sheet = static_cast<GtkCssProvider*>(g_object_get_qdata(G_OBJECT(widget), key));
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  if (IsThemeDefault(color)) {
    if (!sheet) return;
    gtk_style_context_remove_provider(context, GTK_STYLE_PROVIDER(sheet));
    g_object_set_qdata(G_OBJECT(widget), key, nullptr);
    return;
  }
  if (!sheet) {
    sheet = gtk_css_provider_new();
    gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(sheet),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_set_qdata_full(G_OBJECT(widget), key, sheet, g_object_unref);
    if (part == TColorPart::Ground) TLayoutGround::PaintedUnder(widget);
  }
  char value[8];
  if (!IsThemeColor(color))
    std::snprintf(value, sizeof value, "#%02x%02x%02x", unsigned(color & 0xFF),
                  unsigned((color >> 8) & 0xFF), unsigned((color >> 16) & 0xFF));
  // The theme may paint a ground or a face with an image (a gradient) over its colour.
  const std::string css = std::string(PartSelector(part)) + " { background-color: " +
                          (IsThemeColor(color) ? ThemeColorName(color) : value) +
                          "; background-image: none; }";
  gtk_css_provider_load_from_data(sheet, css.c_str(), -1, nullptr);
}

void FillPlace(GtkWidget* widget) {
  // (A status bar's has 6 pixels above and below.)
  gtk_widget_set_margin_start(widget, 0);
  gtk_widget_set_margin_end(widget, 0);
  gtk_widget_set_margin_top(widget, 0);
  gtk_widget_set_margin_bottom(widget, 0);
}

GtkRequisition MinimumSize(GtkWidget* widget) {
  // GTK 3 gives a widget that is not shown no size, and a handle sizes its control before it
  // shows it: such a widget is measured shown, held off the screen meanwhile.
  const bool hidden = !gtk_widget_get_visible(widget);
  if (hidden) {
    gtk_widget_set_child_visible(widget, FALSE);
    gtk_widget_show(widget);
  }
  GtkRequisition size;
  gtk_widget_get_preferred_size(widget, &size, nullptr);
  if (hidden) {
    gtk_widget_hide(widget);
    gtk_widget_set_child_visible(widget, TRUE);
  }
  return size;
}

void AllocateAgain(GtkWidget* widget, const GtkAllocation& allocation) {
  // Once: the answer to the allocation made here finds nothing more to change.
  static const GQuark again = g_quark_from_static_string("classlib-allocating-again");
  if (g_object_get_qdata(G_OBJECT(widget), again)) return;
  g_object_set_qdata(G_OBJECT(widget), again, GINT_TO_POINTER(1));
  GtkAllocation place = allocation;
  // What the children ask for now is measured first, as GTK measures before it allocates.
  gtk_widget_get_preferred_size(widget, nullptr, nullptr);
  gtk_widget_size_allocate_with_baseline(widget, &place, gtk_widget_get_allocated_baseline(widget));
  g_object_set_qdata(G_OBJECT(widget), again, nullptr);
}

void SetFocusOrder(GtkContainer* container, GList* chain) {
  // GTK 3 still orders the focus of a container by its chain, which it calls deprecated without
  // giving another way to set an order of the program's own.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_container_set_focus_chain(container, chain);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

GtkWidget* NewBox(GtkOrientation orientation) {
  return gtk_box_new(orientation, 0);
}

GtkWidget* NewSeparator(GtkOrientation orientation) {
  return gtk_separator_new(orientation);
}

GtkWidget* NewScale(GtkOrientation orientation, double min, double max, double step) {
  return gtk_scale_new_with_range(orientation, min, max, step);
}

GtkWidget* NewFillingBin() {
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_NONE);
  return frame;
}

void SetContentAlignment(GtkWidget* widget, float across, float down) {
  if (GTK_IS_LABEL(widget)) {
    gtk_label_set_xalign(GTK_LABEL(widget), across);
    gtk_label_set_yalign(GTK_LABEL(widget), down);
    return;
  }
  // A picture: the widget takes its natural size at that place of the area it is given.
  const auto align = [](float at) {
    return at <= 0.25f ? GTK_ALIGN_START : at >= 0.75f ? GTK_ALIGN_END : GTK_ALIGN_CENTER;
  };
  gtk_widget_set_halign(widget, align(across));
  gtk_widget_set_valign(widget, align(down));
}

void PopupAtPointer(GtkMenu* menu) {
  gtk_menu_popup_at_pointer(menu, nullptr);
}

void ShowProgress(GtkProgressBar* bar, double fraction, double /*value*/, double /*min*/,
                  double /*max*/) {
  // GTK 3's bar has no range: the screen reader is told the fraction.
  gtk_progress_bar_set_fraction(bar, fraction);
}

void SetProgressVertical(GtkProgressBar* bar, bool vertical) {
  // A vertical bar fills from the bottom, as GTK 2's does.
  gtk_orientable_set_orientation(GTK_ORIENTABLE(bar),
                                 vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
  gtk_progress_bar_set_inverted(bar, vertical);
}

void TellStatusTexts(GtkStatusbar* bar, const std::string& texts) {
  atk_object_set_name(gtk_widget_get_accessible(GTK_WIDGET(bar)), texts.c_str());
}

void DropResizeGrip(GtkStatusbar* /*bar*/) {
  // GTK 3's status bar has none.
}

int ScaleFactor(GdkScreen* screen) {
  GdkDisplay* display = screen ? gdk_screen_get_display(screen) : nullptr;
  GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
  if (!monitor && display && gdk_display_get_n_monitors(display) > 0)
    monitor = gdk_display_get_monitor(display, 0);
  return monitor ? std::max(gdk_monitor_get_scale_factor(monitor), 1) : 1;
}

bool ScrolledClientAlways() {
  return false;
}

const char* DialogButtonText(TDialogWord word) {
  // GTK 3's own words, in its own translations.
  constexpr const char* kDomain = "gtk30";
  switch (word) {
    case TDialogWord::Ok:
      return g_dgettext(kDomain, "_OK");
    case TDialogWord::Cancel:
      return g_dgettext(kDomain, "_Cancel");
    case TDialogWord::Yes:
      return g_dgettext(kDomain, "_Yes");
    case TDialogWord::No:
      return g_dgettext(kDomain, "_No");
    case TDialogWord::Open:
      return g_dgettext(kDomain, "_Open");
    case TDialogWord::Save:
      return g_dgettext(kDomain, "_Save");
  }
  return g_dgettext(kDomain, "_OK");
}

}  // namespace classlib
