#include "gtkwidgets/GtkColors.h"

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

void ApplyColor(GtkWidget* widget, TColor color, TColorModifier modify,
                std::initializer_list<GtkStateType> states) {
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

}  // namespace classlib
