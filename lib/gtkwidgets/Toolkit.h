#pragma once

// What GTK 2 and GTK 3 do differently, as far as the widget set's handles need it. The handles
// are written once and built for either toolkit; each toolkit's own file (gtk2/Gtk2Toolkit.cpp,
// gtk3/Gtk3Toolkit.cpp) defines these, and nothing else of the handles calls what only one of
// the two toolkits has.

#include <gtk/gtk.h>

#include <string>

#include "graphics/Color.h"

namespace classlib {

// The part of a widget that a control's colour paints.
enum class TColorPart {
  Ground,  // a window's, a client area's or a label's ground
  Face,    // a button's face, also under the pointer and while pressed
  Field,   // the text area of a field, a list or a memo (not its selection)
};

// Paints `part` of `widget` in `color`; the values that leave the widget to the theme take back
// what an earlier colour changed. Theme colours are the theme's own, as it shows a field and a
// button.
void ApplyColor(GtkWidget* widget, TColor color, TColorPart part);

// A control's widget fills the control's place: no room of the widget's own is kept around it.
void FillPlace(GtkWidget* widget);

// The least size the widget asks for, as it is now.
GtkRequisition MinimumSize(GtkWidget* widget);

// A handle's answer to its widget's "size-allocate" changed what the widget's children ask for
// (their sizes, their places): the widget is allocated `allocation` again, so that they get it
// in the same pass. GTK 2 takes what is asked meanwhile at its next pass; GTK 3 forgets it.
void AllocateAgain(GtkWidget* widget, const GtkAllocation& allocation);

// Tab and Shift+Tab in `container` go through `chain` (of its children) in that order.
void SetFocusOrder(GtkContainer* container, GList* chain);

// A box without spacing; a line that parts a box's children; a slider of whole steps.
GtkWidget* NewBox(GtkOrientation orientation);
GtkWidget* NewSeparator(GtkOrientation orientation);
GtkWidget* NewScale(GtkOrientation orientation, double min, double max, double step);
// A container whose one child fills it, drawing nothing of its own.
GtkWidget* NewFillingBin();

// Where a label's text or an image's picture lies in the widget's area: 0 at the start, 0.5 in
// the middle, 1 at the end, across and down.
void SetContentAlignment(GtkWidget* widget, float across, float down);

// Opens `menu` at the pointer, as the event being handled asks.
void PopupAtPointer(GtkMenu* menu);

// A progress bar's filled part, the fraction `fraction` of its length, showing `value` of the
// range [min, max] to the screen reader where the toolkit tells a bar's value that way; and its
// direction.
void ShowProgress(GtkProgressBar* bar, double fraction, double value, double min, double max);
void SetProgressVertical(GtkProgressBar* bar, bool vertical);

// What a status bar shows, for the screen reader: GTK 2 shows it the bar's labels, GTK 3 none of
// them, and the bar's name is `texts`, its panels' texts parted by " | ".
void TellStatusTexts(GtkStatusbar* bar, const std::string& texts);

// A status bar without a resize grip of its own (the window has its frame for that).
void DropResizeGrip(GtkStatusbar* bar);

// The screen's pixels to a logical pixel: GTK 3's scale factor (GDK_SCALE, or the screen's);
// GTK 2 does not scale.
int ScaleFactor(GdkScreen* screen);

// Whether a form's client area lies in a scrolled window when the form does not scroll: GTK 2's
// form always has one, its scroll bars never shown; GTK 3 makes and styles a scrolled window's
// two scroll bars even then, and leaves it out until the form scrolls.
bool ScrolledClientAlways();

// The words of a dialog's buttons, in the toolkit's language and the user's.
enum class TDialogWord { Ok, Cancel, Yes, No, Open, Save };
const char* DialogButtonText(TDialogWord word);

}  // namespace classlib
