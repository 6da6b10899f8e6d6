#include "gtkwidgets/GtkListBox.h"

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkListBoxHandle, TListBox)

TGtkListBoxHandle::TGtkListBoxHandle(TListBox& listBox)
    : TGtkControlHandle(listBox, gtk_scrolled_window_new(nullptr, nullptr), gtk_tree_view_new()),
      listBox_(listBox),
      view_(focusWidget_),
      store_(gtk_list_store_new(1, G_TYPE_STRING)),
      selection_(gtk_tree_view_get_selection(GTK_TREE_VIEW(view_))) {
  GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(outer_);
  gtk_scrolled_window_set_shadow_type(scrolled, GTK_SHADOW_IN);
  gtk_scrolled_window_set_policy(scrolled, GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
  GtkTreeView* view = GTK_TREE_VIEW(view_);
  gtk_tree_view_set_model(view, GTK_TREE_MODEL(store_));
  gtk_tree_view_set_headers_visible(view, FALSE);
  gtk_tree_view_insert_column_with_attributes(view, -1, nullptr, gtk_cell_renderer_text_new(),
                                              "text", 0, nullptr);
  gtk_tree_selection_set_mode(selection_, GTK_SELECTION_SINGLE);
  gtk_container_add(GTK_CONTAINER(outer_), view_);
  gtk_widget_show(view_);
  Connect<&TGtkListBoxHandle::SelectionChanged>(selection_, "changed", *this);
}

TGtkListBoxHandle::~TGtkListBoxHandle() {
  g_object_unref(store_);
}

void TGtkListBoxHandle::UpdateItems() {
  assigning_ = true;
  gtk_list_store_clear(store_);
  for (const std::string& item : listBox_.Items()->Lines()) {
    GtkTreeIter row;
    gtk_list_store_insert_with_values(store_, &row, -1, 0, item.c_str(), -1);
  }
  assigning_ = false;
}

bool TGtkListBoxHandle::ApplyStringsChange(const TStringsChange& change) {
  const std::vector<std::string>& items = listBox_.Items()->Lines();
  GtkTreeModel* model = GTK_TREE_MODEL(store_);
  const int rows = gtk_tree_model_iter_n_children(model, nullptr);
  const int expected = change.kind == TStringsChange::Inserted  ? rows + 1
                       : change.kind == TStringsChange::Deleted ? rows - 1
                                                                : rows;
  if (change.kind == TStringsChange::Reset || expected != int(items.size()) || change.index < 0)
    return false;
  assigning_ = true;
  GtkTreeIter row;
  switch (change.kind) {
    case TStringsChange::Inserted:
      gtk_list_store_insert_with_values(store_, &row, change.index, 0,
                                        items[size_t(change.index)].c_str(), -1);
      break;
    case TStringsChange::Deleted:
      if (gtk_tree_model_iter_nth_child(model, &row, nullptr, change.index))
        gtk_list_store_remove(store_, &row);
      break;
    case TStringsChange::Replaced:
      if (gtk_tree_model_iter_nth_child(model, &row, nullptr, change.index))
        gtk_list_store_set(store_, &row, 0, items[size_t(change.index)].c_str(), -1);
      break;
    case TStringsChange::Reset:
      break;
  }
  assigning_ = false;
  return true;
}

void TGtkListBoxHandle::UpdateState() {
  assigning_ = true;
  const int index = listBox_.ItemIndex();
  if (index < 0) {
    gtk_tree_selection_unselect_all(selection_);
  } else {
    GtkTreePath* path = gtk_tree_path_new_from_indices(index, -1);
    gtk_tree_selection_select_path(selection_, path);
    gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(view_), path, nullptr, FALSE, 0, 0);
    gtk_tree_path_free(path);
  }
  assigning_ = false;
}

void TGtkListBoxHandle::UpdateColor() {
  ApplyColor(view_, listBox_.Color(), TColorPart::Field);
}

void TGtkListBoxHandle::SelectionChanged() {
  if (assigning_) return;
  GtkTreeModel* model = nullptr;
  GtkTreeIter row;
  int index = -1;
  if (gtk_tree_selection_get_selected(selection_, &model, &row)) {
    GtkTreePath* path = gtk_tree_model_get_path(model, &row);
    index = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
  }
  listBox_.Picked(index);
}

}  // namespace classlib
