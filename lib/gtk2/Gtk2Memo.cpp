/*
 * Keeps a memo's text and a GtkTextView's buffer in step in both directions. UpdateText writes the
 * memo's text to the buffer, and Changed sends the buffer's text back after an edit. The
 * assigning_ flag separates the two, so a text that came from the memo is not reported to it as
 * typing.
 */
#include "gtk2/Gtk2Memo.h"

#include "gtk2/Gtk2Colors.h"

namespace classlib {

TGtk2MemoHandle::TGtk2MemoHandle(TMemo& memo)
    : TGtk2ControlHandle(memo, gtk_scrolled_window_new(nullptr, nullptr), gtk_text_view_new()),
      memo_(memo),
      view_(focusWidget_),
      buffer_(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view_))) {
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(outer_), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(outer_), view_);
  gtk_widget_show(view_);
  Connect<&TGtk2MemoHandle::Changed>(buffer_, "changed", *this);
}

void TGtk2MemoHandle::UpdateText() {
  // A caret at the end stays there, and in view: a log that grows shows its last lines.
  GtkTextIter caret, end;
  gtk_text_buffer_get_iter_at_mark(buffer_, &caret, gtk_text_buffer_get_insert(buffer_));
  // Asked before the text is replaced, because the replacement moves the caret and makes the
  // iterators invalid.
  const bool atEnd = gtk_text_iter_is_end(&caret);
  // The buffer emits "changed" while the call below is still running, so the flag needs to cover
  // just that call.
  assigning_ = true;
  gtk_text_buffer_set_text(buffer_, memo_.Text().data(), gint(memo_.Text().size()));
  assigning_ = false;
  if (!atEnd) return;
  gtk_text_buffer_get_end_iter(buffer_, &end);
  gtk_text_buffer_place_cursor(buffer_, &end);
  // Scrolling goes by the insert mark, which survives changes to the buffer, unlike an iterator.
  gtk_text_view_scroll_mark_onscreen(GTK_TEXT_VIEW(view_), gtk_text_buffer_get_insert(buffer_));
}

void TGtk2MemoHandle::UpdateStyle() {
  gtk_text_view_set_editable(GTK_TEXT_VIEW(view_), !memo_.ReadOnly());
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view_), !memo_.ReadOnly());
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view_),
                              memo_.WordWrap() ? GTK_WRAP_WORD_CHAR : GTK_WRAP_NONE);
  const TScrollStyle bars = memo_.ScrollBars();
  const auto policy = [](bool shown) { return shown ? GTK_POLICY_ALWAYS : GTK_POLICY_NEVER; };
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_),
                                 policy(bars == ssHorizontal || bars == ssBoth),
                                 policy(bars == ssVertical || bars == ssBoth));
}

void TGtk2MemoHandle::UpdateColor() {
  ApplyColor(view_, memo_.Color(), gtk_widget_modify_base);
}

void TGtk2MemoHandle::Changed() {
  if (assigning_) return;
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer_, &start, &end);
  // The returned string belongs to the caller, so it is copied and freed before the memo is told.
  gchar* text = gtk_text_buffer_get_text(buffer_, &start, &end, FALSE);
  const std::string edited(text);
  g_free(text);
  memo_.TextEdited(edited);
}

}  // namespace classlib
