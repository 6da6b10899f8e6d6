/*
 * Shows a page control as a GtkNotebook with one page for each tab sheet added. The active page
 * travels both ways: UpdateState turns the notebook to the control's ActivePage, and PageSwitched
 * reports a tab the user picked. While the handle itself appends or turns pages, assigning_ is set
 * and PageSwitched ignores the signal.
 */
#include "gtk2/Gtk2PageControl.h"

#include "gtk2/Gtk2WidgetSet.h"
#include "gtk2/WidgetSetCast.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(Gtk2Handles(), TGtk2PageControlHandle, TPageControl)
CLASSLIB_REGISTER_HANDLE(Gtk2Handles(), TGtk2TabSheetHandle, TTabSheet)

TGtk2PageControlHandle::TGtk2PageControlHandle(TPageControl& pageControl)
    : TGtk2ControlHandle(pageControl, gtk_notebook_new(), nullptr),
      pageControl_(pageControl),
      notebook_(GTK_NOTEBOOK(outer_)) {
  // More tabs than the control is wide scroll.
  gtk_notebook_set_scrollable(notebook_, TRUE);
  Connect<&TGtk2PageControlHandle::PageSwitched>(outer_, "switch-page", *this);
}

bool TGtk2PageControlHandle::AddChild(TControlHandle& child) {
  auto* sheet = dynamic_cast<TGtk2TabSheetHandle*>(WidgetSetCast<TGtk2ControlHandle>(&child));
  if (!sheet) return false;
  // Appending the first page makes the notebook switch to it, which would otherwise count as a
  // pick.
  assigning_ = true;
  gtk_notebook_append_page(notebook_, sheet->Outer(), nullptr);
  assigning_ = false;
  sheet->ShowState();
  // The notebook shows a page whenever it has one.
  auto* control = static_cast<TTabSheet*>(TGtk2ControlHandle::ControlOf(sheet->Outer()));
  // With no active page yet, the added sheet becomes it; otherwise UpdateState turns the notebook
  // back to the page the control names.
  if (!pageControl_.ActivePage()) pageControl_.SetActivePage(control);
  UpdateState();
  return true;
}

void TGtk2PageControlHandle::UpdateState() {
  TTabSheet* page = pageControl_.ActivePage();
  auto* handle = page ? WidgetSetCast<TGtk2ControlHandle>(page->Handle()) : nullptr;
  if (!handle) return;
  const int number = gtk_notebook_page_num(notebook_, handle->Outer());
  // The number is -1 while the active sheet is not yet in the notebook; its own AddChild call
  // comes back here once it is.
  if (number < 0 || number == gtk_notebook_get_current_page(notebook_)) return;
  assigning_ = true;
  gtk_notebook_set_current_page(notebook_, number);
  assigning_ = false;
}

void TGtk2PageControlHandle::PageSwitched(gpointer /*page*/, guint number) {
  // Without a current page the notebook is taking its first page or losing the one it showed:
  // neither is the user's doing.
  if (assigning_ || gtk_notebook_get_current_page(notebook_) < 0) return;
  TWinControl* control = ControlOf(gtk_notebook_get_nth_page(notebook_, int(number)));
  if (control && control->InheritsFrom(TTabSheet::classInfo))
    pageControl_.Picked(static_cast<TTabSheet*>(control));
}

TGtk2TabSheetHandle::TGtk2TabSheetHandle(TTabSheet& tabSheet)
    : TGtk2ContainerHandle(tabSheet, gtk_alignment_new(0, 0, 1, 1)),
      tabSheet_(tabSheet),
      tabLabel_(gtk_label_new(nullptr)) {
  // The handle keeps its own reference, so the label lives on before the notebook takes it and
  // after the page is removed.
  g_object_ref_sink(tabLabel_);
  gtk_widget_show(tabLabel_);
  gtk_container_add(GTK_CONTAINER(outer_), GTK_WIDGET(ClientArea()));
}

TGtk2TabSheetHandle::~TGtk2TabSheetHandle() {
  g_object_unref(tabLabel_);
}

void TGtk2TabSheetHandle::UpdateBounds() {
  if (layout_) TGtk2ContainerHandle::UpdateBounds();
}

void TGtk2TabSheetHandle::UpdateText() {
  gtk_label_set_text_with_mnemonic(GTK_LABEL(tabLabel_),
                                   MnemonicLabel(tabSheet_.Caption()).c_str());
  // Before the sheet is appended there is no parent, and only the label's text is set. A later
  // call finds the notebook and attaches the label once.
  GtkWidget* parent = gtk_widget_get_parent(outer_);
  if (GTK_IS_NOTEBOOK(parent) &&
      gtk_notebook_get_tab_label(GTK_NOTEBOOK(parent), outer_) != tabLabel_)
    gtk_notebook_set_tab_label(GTK_NOTEBOOK(parent), outer_, tabLabel_);
}

}  // namespace classlib
