#include "gtkwidgets/GtkStatusBar.h"

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkStatusBarHandle, TStatusBar)

TGtkStatusBarHandle::TGtkStatusBarHandle(TStatusBar& statusBar)
    : TGtkControlHandle(statusBar, gtk_statusbar_new(), nullptr),
      statusBar_(statusBar),
      messageArea_(GTK_BOX(gtk_statusbar_get_message_area(GTK_STATUSBAR(outer_)))),
      context_(gtk_statusbar_get_context_id(GTK_STATUSBAR(outer_), "SimpleText")) {
  // The message area holds the statusbar's own label, and nothing else yet.
  GList* children = gtk_container_get_children(GTK_CONTAINER(messageArea_));
  simpleLabel_ = children ? GTK_WIDGET(children->data) : nullptr;
  g_list_free(children);
  // A window is resized by its frame: a grip would lie wherever the bar is placed.
  DropResizeGrip(GTK_STATUSBAR(outer_));
}

void TGtkStatusBarHandle::UpdateText() {
  GtkStatusbar* bar = GTK_STATUSBAR(outer_);
  gtk_statusbar_pop(bar, context_);
  gtk_statusbar_push(bar, context_, statusBar_.SimpleText().c_str());
  if (statusBar_.ShowsSimpleText()) TellStatusTexts(bar, statusBar_.SimpleText());
}

void TGtkStatusBarHandle::UpdateItems() {
  for (GtkWidget* widget : panelWidgets_) gtk_widget_destroy(widget);
  panelWidgets_.clear();
  const bool simple = statusBar_.ShowsSimpleText();
  if (simpleLabel_) simple ? gtk_widget_show(simpleLabel_) : gtk_widget_hide(simpleLabel_);
  if (simple) return TellStatusTexts(GTK_STATUSBAR(outer_), statusBar_.SimpleText());
  TStatusPanels& panels = *statusBar_.Panels();
  std::string texts;
  for (int i = 0; i < panels.Count(); ++i) {
    const TStatusPanel& panel = panels[i];
    const bool last = i == panels.Count() - 1;
    if (i > 0) {
      GtkWidget* separator = NewSeparator(GTK_ORIENTATION_VERTICAL);
      gtk_box_pack_start(messageArea_, separator, FALSE, FALSE, 0);
      gtk_widget_show(separator);
      panelWidgets_.push_back(separator);
    }
    GtkWidget* label = gtk_label_new(panel.Text().c_str());
    const float across[] = {0.0f, 1.0f, 0.5f};  // taLeftJustify, taRightJustify, taCenter
    SetContentAlignment(label, across[panel.Alignment()], 0.5f);
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    if (!last) gtk_widget_set_size_request(label, panel.Width(), -1);
    gtk_box_pack_start(messageArea_, label, last, last, 0);
    gtk_widget_show(label);
    panelWidgets_.push_back(label);
    if (!panel.Text().empty()) texts += (texts.empty() ? "" : " | ") + panel.Text();
  }
  TellStatusTexts(GTK_STATUSBAR(outer_), texts);
}

}  // namespace classlib
