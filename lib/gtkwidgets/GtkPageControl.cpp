#include "gtkwidgets/GtkPageControl.h"

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"
#include "gtkwidgets/WidgetSetCast.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkPageControlHandle, TPageControl)
CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkTabSheetHandle, TTabSheet)

TGtkPageControlHandle::TGtkPageControlHandle(TPageControl& pageControl)
    : TGtkControlHandle(pageControl, gtk_notebook_new(), nullptr),
      pageControl_(pageControl),
      notebook_(GTK_NOTEBOOK(outer_)) {
  // More tabs than the control is wide scroll.
  gtk_notebook_set_scrollable(notebook_, TRUE);
  Connect<&TGtkPageControlHandle::PageSwitched>(outer_, "switch-page", *this);
}

bool TGtkPageControlHandle::AddChild(TControlHandle& child) {
  auto* sheet = dynamic_cast<TGtkTabSheetHandle*>(WidgetSetCast<TGtkControlHandle>(&child));
  if (!sheet) return false;
  assigning_ = true;
  gtk_notebook_append_page(notebook_, sheet->Outer(), nullptr);
  assigning_ = false;
  sheet->ShowState();
  // The notebook shows a page whenever it has one.
  auto* control = static_cast<TTabSheet*>(TGtkControlHandle::ControlOf(sheet->Outer()));
  if (!pageControl_.ActivePage()) pageControl_.SetActivePage(control);
  UpdateState();
  return true;
}

void TGtkPageControlHandle::UpdateState() {
  TTabSheet* page = pageControl_.ActivePage();
  auto* handle = page ? WidgetSetCast<TGtkControlHandle>(page->Handle()) : nullptr;
  if (!handle) return;
  const int number = gtk_notebook_page_num(notebook_, handle->Outer());
  if (number < 0 || number == gtk_notebook_get_current_page(notebook_)) return;
  assigning_ = true;
  gtk_notebook_set_current_page(notebook_, number);
  assigning_ = false;
}

void TGtkPageControlHandle::PageSwitched(gpointer /*page*/, guint number) {
  // Without a current page the notebook is taking its first page or losing the one it showed:
  // neither is the user's doing.
  if (assigning_ || gtk_notebook_get_current_page(notebook_) < 0) return;
  TWinControl* control = ControlOf(gtk_notebook_get_nth_page(notebook_, int(number)));
  if (control && control->InheritsFrom(TTabSheet::classInfo))
    pageControl_.Picked(static_cast<TTabSheet*>(control));
}

TGtkTabSheetHandle::TGtkTabSheetHandle(TTabSheet& tabSheet)
    : TGtkContainerHandle(tabSheet, NewFillingBin()),
      tabSheet_(tabSheet),
      tabLabel_(gtk_label_new(nullptr)) {
  g_object_ref_sink(tabLabel_);
  gtk_widget_show(tabLabel_);
  gtk_container_add(GTK_CONTAINER(outer_), GTK_WIDGET(ClientArea()));
}

TGtkTabSheetHandle::~TGtkTabSheetHandle() {
  g_object_unref(tabLabel_);
}

void TGtkTabSheetHandle::UpdateBounds() {
  if (layout_) TGtkContainerHandle::UpdateBounds();
}

void TGtkTabSheetHandle::UpdateText() {
  gtk_label_set_text_with_mnemonic(GTK_LABEL(tabLabel_),
                                   MnemonicLabel(tabSheet_.Caption()).c_str());
  GtkWidget* parent = gtk_widget_get_parent(outer_);
  if (GTK_IS_NOTEBOOK(parent) &&
      gtk_notebook_get_tab_label(GTK_NOTEBOOK(parent), outer_) != tabLabel_)
    gtk_notebook_set_tab_label(GTK_NOTEBOOK(parent), outer_, tabLabel_);
}

}  // namespace classlib
