#pragma once

#include <gtk/gtk.h>

#include <initializer_list>

#include "graphics/Color.h"

namespace classlib {

// One of the toolkit's setters of a widget's colours: gtk_widget_modify_bg (a window's or a
// button's background) or gtk_widget_modify_base (a field's text area).
using TColorModifier = void (*)(GtkWidget*, GtkStateType, const GdkColor*);

// Gives the part of `widget` that `modify` sets the colour `color` in `states`; the values that
// leave the widget to the theme take back what an earlier colour changed.
void ApplyColor(GtkWidget* widget, TColor color, TColorModifier modify,
                std::initializer_list<GtkStateType> states = {GTK_STATE_NORMAL});

}  // namespace classlib
