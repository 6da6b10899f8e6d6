/*
 * Mirrors the control's items into a one-column list store and shows it in a combo box, with an
 * entry or a plain text cell as the style asks. The store outlives a change of style; the widget
 * does not. Items, index and text reach the widget through the update methods, which hold
 * assigning_ true while they write, so that the "changed" signals this causes are not taken for
 * input. Picks and typing come back through those same signals.
 */
#include "gtkwidgets/GtkComboBox.h"

#include <string>

#include "gtkwidgets/GtkWidgetSet.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkComboBoxHandle, TComboBox)

namespace {
GtkListStore* NewStore() {
  return gtk_list_store_new(1, G_TYPE_STRING);
}
}  // namespace

TGtkComboBoxHandle::TGtkComboBoxHandle(TComboBox& comboBox)
    : TGtkControlHandle(comboBox, gtk_event_box_new(), nullptr),
      comboBox_(comboBox),
      store_(NewStore()),
      withEntry_(comboBox.Style() == csDropDown) {
  // The base is constructed before store_, which the combo needs, so it starts with a temporary
  // event box that is exchanged here.
  GtkWidget* combo = MakeWidget(withEntry_);
  ReplaceOuter(combo, combo);
}

TGtkComboBoxHandle::~TGtkComboBoxHandle() {
  Disconnect();
  // Drops the handle's own reference; a combo still alive holds another.
  g_object_unref(store_);
}

GtkWidget* TGtkComboBoxHandle::MakeWidget(bool withEntry) {
  GtkWidget* combo;
  if (withEntry) {
    combo = gtk_combo_box_new_with_model_and_entry(GTK_TREE_MODEL(store_));
    gtk_combo_box_set_entry_text_column(GTK_COMBO_BOX(combo), 0);
  } else {
    combo = gtk_combo_box_new_with_model(GTK_TREE_MODEL(store_));
    GtkCellRenderer* text = gtk_cell_renderer_text_new();
    gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(combo), text, TRUE);
    gtk_cell_layout_set_attributes(GTK_CELL_LAYOUT(combo), text, "text", 0, nullptr);
  }
  TGuardedSignal<&TGtkComboBoxHandle::ActiveChanged>::Connect(combo, "changed", *this);
  if (withEntry) {
    GtkWidget* entry = gtk_bin_get_child(GTK_BIN(combo));
    gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
    TGuardedSignal<&TGtkComboBoxHandle::EntryChanged>::Connect(entry, "changed", *this);
  }
  return combo;
}

GtkEntry* TGtkComboBoxHandle::Entry() const {
  return withEntry_ ? GTK_ENTRY(gtk_bin_get_child(GTK_BIN(outer_))) : nullptr;
}

void TGtkComboBoxHandle::Disconnect() {
  if (GtkEntry* entry = Entry()) g_signal_handlers_disconnect_by_data(entry, this);
  g_signal_handlers_disconnect_by_data(outer_, this);
}

void TGtkComboBoxHandle::UpdateStyle() {
  const bool withEntry = comboBox_.Style() == csDropDown;
  if (withEntry == withEntry_) return;
  // Must come before withEntry_ changes: Entry() goes by that flag, and would otherwise miss the
  // old entry or cast a cell view to one.
  Disconnect();
  withEntry_ = withEntry;
  GtkWidget* combo = MakeWidget(withEntry);
  const bool focused = gtk_widget_has_focus(focusWidget_);
  ReplaceOuter(combo, combo);
  UpdateState();
  UpdateText();
  if (focused) gtk_widget_grab_focus(combo);
}

void TGtkComboBoxHandle::UpdateText() {
  GtkEntry* entry = Entry();
  if (!entry || comboBox_.Text() == gtk_entry_get_text(entry)) return;
  assigning_ = true;
  gtk_entry_set_text(entry, comboBox_.Text().c_str());
  assigning_ = false;
}

void TGtkComboBoxHandle::UpdateItems() {
  assigning_ = true;
  // Removing the active row makes the combo emit "changed" with no row active.
  gtk_list_store_clear(store_);
  GtkTreeIter row;
  for (const std::string& item : comboBox_.Items()->Lines())
    gtk_list_store_insert_with_values(store_, &row, -1, 0, item.c_str(), -1);
  assigning_ = false;
}

bool TGtkComboBoxHandle::ApplyStringsChange(const TStringsChange& change) {
  // The list has already changed by now: after B is inserted at 1 into A, C, lines reads A, B, C
  // and lines[1] is the new row's text.
  const auto& lines = comboBox_.Items()->Lines();
  GtkTreeIter row;
  assigning_ = true;
  switch (change.kind) {
    case TStringsChange::Inserted:
      gtk_list_store_insert_with_values(store_, &row, change.index, 0,
                                        lines[size_t(change.index)].c_str(), -1);
      break;
    case TStringsChange::Deleted:
      if (gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store_), &row, nullptr, change.index))
        gtk_list_store_remove(store_, &row);
      break;
    case TStringsChange::Replaced:
      if (gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store_), &row, nullptr, change.index))
        gtk_list_store_set(store_, &row, 0, lines[size_t(change.index)].c_str(), -1);
      break;
    case TStringsChange::Reset:
      // Left true, the flag would silence later picks and typing.
      assigning_ = false;
      return false;
  }
  assigning_ = false;
  return true;
}

void TGtkComboBoxHandle::UpdateState() {
  assigning_ = true;
  gtk_combo_box_set_active(GTK_COMBO_BOX(outer_), comboBox_.ItemIndex());
  assigning_ = false;
  // With an entry, activating a row copies its text there, so the control's own text is put back
  // afterwards.
  UpdateText();
}

void TGtkComboBoxHandle::ActiveChanged() {
  if (!assigning_) comboBox_.Picked(gtk_combo_box_get_active(GTK_COMBO_BOX(outer_)));
}

void TGtkComboBoxHandle::EntryChanged() {
  if (assigning_) return;
  // A pick sets the field's text before the box tells of the pick: the text is then the picked
  // item's, and the change is the pick.
  const int active = gtk_combo_box_get_active(GTK_COMBO_BOX(outer_));
  const std::string text = gtk_entry_get_text(Entry());
  const auto& lines = comboBox_.Items()->Lines();
  // With items Red and Green, picking Green gives active 1 and equal text, so Picked(1) runs, and
  // runs again from the combo's own signal; typing Gr goes to Typed.
  if (active >= 0 && size_t(active) < lines.size() && lines[size_t(active)] == text)
    return comboBox_.Picked(active);
  comboBox_.Typed(text);
}

}  // namespace classlib
