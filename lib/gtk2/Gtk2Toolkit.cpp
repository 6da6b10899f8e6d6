// The widget set's handles on GTK 2 (gtkwidgets/Toolkit.h).

#include <span>

#include "gtkwidgets/Toolkit.h"

namespace classlib {

namespace {

guint16 Channel(TColor color, int shift) {
  return guint16(((color >> shift) & 0xFF) * 0x101);
}

// A colour of the theme, as the theme's styles for a field and a button give it.
GdkColor ThemeColor(TColor color) {
  const bool field = color == clWindow || color == clWindowText;
  GtkStyle* style = gtk_rc_get_style_by_paths(gtk_settings_get_default(), nullptr,
                                              field ? "GtkEntry" : "GtkButton",
                                              field ? GTK_TYPE_ENTRY : GTK_TYPE_BUTTON);
  if (!style) style = gtk_widget_get_default_style();
  switch (color) {
    case clWindow:
      return style->base[GTK_STATE_NORMAL];
    case clWindowText:
      return style->text[GTK_STATE_NORMAL];
    case clBtnText:
      return style->fg[GTK_STATE_NORMAL];
    default:  // clBtnFace, and the theme colours that this toolkit has no part for
      return style->bg[GTK_STATE_NORMAL];
  }
}

}  // namespace

void ApplyColor(GtkWidget* widget, TColor color, TColorPart part) {
  // A field's text area is its "base"; a ground and a face are the "bg". The face keeps its
  // colour under the pointer and while pressed; the bevel shows the press.
  using TModifier = void (*)(GtkWidget*, GtkStateType, const GdkColor*);
  const TModifier modify =
      part == TColorPart::Field ? gtk_widget_modify_base : gtk_widget_modify_bg;
  constexpr GtkStateType kFaceStates[] = {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_ACTIVE};
  const std::span<const GtkStateType> states(kFaceStates, part == TColorPart::Face ? 3 : 1);
  // Whether this widget shows a colour of ours: the toolkit has no way to ask without making
  // the widget a style of its own, which costs a restyle; a widget that never had a colour
  // has nothing to take back.
  static const GQuark colored = g_quark_from_static_string("classlib-colored");
  if (IsThemeDefault(color)) {
    if (!g_object_get_qdata(G_OBJECT(widget), colored)) return;
    for (GtkStateType state : states) modify(widget, state, nullptr);
    g_object_set_qdata(G_OBJECT(widget), colored, nullptr);
    return;
  }
  const GdkColor shown =
      IsThemeColor(color) ? ThemeColor(color)
                          : GdkColor{0, Channel(color, 0), Channel(color, 8), Channel(color, 16)};
  for (GtkStateType state : states) modify(widget, state, &shown);
  g_object_set_qdata(G_OBJECT(widget), colored, GINT_TO_POINTER(1));
}

void FillPlace(GtkWidget* /*widget*/) {
  // GTK 2's widgets have no margins.
}

GtkRequisition MinimumSize(GtkWidget* widget) {
  GtkRequisition size;
  gtk_widget_size_request(widget, &size);
  return size;
}

void AllocateAgain(GtkWidget* /*widget*/, const GtkAllocation& /*allocation*/) {}

void SetFocusOrder(GtkContainer* container, GList* chain) {
  gtk_container_set_focus_chain(container, chain);
}

GtkWidget* NewBox(GtkOrientation orientation) {
  return orientation == GTK_ORIENTATION_VERTICAL ? gtk_vbox_new(FALSE, 0) : gtk_hbox_new(FALSE, 0);
}

GtkWidget* NewSeparator(GtkOrientation orientation) {
  return orientation == GTK_ORIENTATION_VERTICAL ? gtk_vseparator_new() : gtk_hseparator_new();
}

GtkWidget* NewScale(GtkOrientation orientation, double min, double max, double step) {
  return orientation == GTK_ORIENTATION_VERTICAL ? gtk_vscale_new_with_range(min, max, step)
                                                 : gtk_hscale_new_with_range(min, max, step);
}

GtkWidget* NewFillingBin() {
  return gtk_alignment_new(0, 0, 1, 1);
}

void SetContentAlignment(GtkWidget* widget, float across, float down) {
  gtk_misc_set_alignment(GTK_MISC(widget), across, down);
}

void PopupAtPointer(GtkMenu* menu) {
  gtk_menu_popup(menu, nullptr, nullptr, nullptr, nullptr, 0, gtk_get_current_event_time());
}

void ShowProgress(GtkProgressBar* bar, double /*fraction*/, double value, double min, double max) {
  // The bar's adjustment holds the range and the value, for the accessible value, and the part
  // filled is the bar's own fraction of it.
  gtk_progress_configure(GTK_PROGRESS(bar), value, min, max);
}

void SetProgressVertical(GtkProgressBar* bar, bool vertical) {
  gtk_progress_bar_set_orientation(
      bar, vertical ? GTK_PROGRESS_BOTTOM_TO_TOP : GTK_PROGRESS_LEFT_TO_RIGHT);
}

void TellStatusTexts(GtkStatusbar* /*bar*/, const std::string& /*texts*/) {}

void DropResizeGrip(GtkStatusbar* bar) {
  gtk_statusbar_set_has_resize_grip(bar, FALSE);
}

int ScaleFactor(GdkScreen* /*screen*/) {
  return 1;
}

bool ScrolledClientAlways() {
  return true;
}

const char* DialogButtonText(TDialogWord word) {
  switch (word) {
    case TDialogWord::Ok:
      return GTK_STOCK_OK;
    case TDialogWord::Cancel:
      return GTK_STOCK_CANCEL;
    case TDialogWord::Yes:
      return GTK_STOCK_YES;
    case TDialogWord::No:
      return GTK_STOCK_NO;
    case TDialogWord::Open:
      return GTK_STOCK_OPEN;
    case TDialogWord::Save:
      return GTK_STOCK_SAVE;
  }
  return GTK_STOCK_OK;
}

}  // namespace classlib
