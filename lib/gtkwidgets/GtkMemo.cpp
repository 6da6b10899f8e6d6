#include "gtkwidgets/GtkMemo.h"

#include "gtkwidgets/GtkWidgetSet.h"
#include "gtkwidgets/Toolkit.h"

namespace classlib {

CLASSLIB_REGISTER_HANDLE(GtkHandles(), TGtkMemoHandle, TMemo)

TGtkMemoHandle::TGtkMemoHandle(TMemo& memo)
    : TGtkControlHandle(memo, gtk_scrolled_window_new(nullptr, nullptr), gtk_text_view_new()),
      memo_(memo),
      view_(focusWidget_),
      buffer_(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view_))) {
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(outer_), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(outer_), view_);
  gtk_widget_show(view_);
  Connect<&TGtkMemoHandle::Changed>(buffer_, "changed", *this);
}

template <class Edit>
void TGtkMemoHandle::Assign(Edit&& edit) {
  GtkTextIter caret, end;
  gtk_text_buffer_get_iter_at_mark(buffer_, &caret, gtk_text_buffer_get_insert(buffer_));
  const bool atEnd = gtk_text_iter_is_end(&caret);
  assigning_ = true;
  edit();
  assigning_ = false;
  if (!atEnd) return;
  gtk_text_buffer_get_end_iter(buffer_, &end);
  gtk_text_buffer_place_cursor(buffer_, &end);
  gtk_text_view_scroll_mark_onscreen(GTK_TEXT_VIEW(view_), gtk_text_buffer_get_insert(buffer_));
}

void TGtkMemoHandle::UpdateText() {
  Assign([&] {
    const std::string& text = memo_.Text();
    gtk_text_buffer_set_text(buffer_, text.data(), gint(text.size()));
  });
}

bool TGtkMemoHandle::ApplyStringsChange(const TStringsChange& change) {
  const std::vector<std::string>& lines = memo_.Lines()->Lines();
  const int count = int(lines.size());
  // The view holds the lines joined by line breaks: as many lines as the memo (one, empty, for
  // none), unless a string holds a line break of its own, which the whole text then shows.
  const int before = change.kind == TStringsChange::Inserted  ? count - 1
                     : change.kind == TStringsChange::Deleted ? count + 1
                                                              : count;
  if (change.kind == TStringsChange::Reset || change.index < 0 || before < 1 ||
      gtk_text_buffer_get_line_count(buffer_) != before)
    return false;
  const std::string* line =
      change.kind == TStringsChange::Deleted ? nullptr : &lines[size_t(change.index)];
  if (line && line->find_first_of("\r\n") != std::string::npos) return false;
  Assign([&] {
    GtkTextIter from, to;
    switch (change.kind) {
      case TStringsChange::Inserted:
        if (change.index < before) {
          // Before the line now at that place: the line and its break.
          gtk_text_buffer_get_iter_at_line(buffer_, &from, change.index);
          const std::string text = *line + '\n';
          gtk_text_buffer_insert(buffer_, &from, text.data(), gint(text.size()));
        } else {
          // After the last line: a break and the line.
          gtk_text_buffer_get_end_iter(buffer_, &from);
          const std::string text = '\n' + *line;
          gtk_text_buffer_insert(buffer_, &from, text.data(), gint(text.size()));
        }
        break;
      case TStringsChange::Deleted:
        if (count == 0) {
          gtk_text_buffer_get_bounds(buffer_, &from, &to);
        } else if (change.index < count) {
          // The line and the break after it.
          gtk_text_buffer_get_iter_at_line(buffer_, &from, change.index);
          gtk_text_buffer_get_iter_at_line(buffer_, &to, change.index + 1);
        } else {
          // The last line and the break before it.
          gtk_text_buffer_get_iter_at_line(buffer_, &from, change.index - 1);
          gtk_text_iter_forward_to_line_end(&from);
          gtk_text_buffer_get_end_iter(buffer_, &to);
        }
        gtk_text_buffer_delete(buffer_, &from, &to);
        break;
      case TStringsChange::Replaced:
        gtk_text_buffer_get_iter_at_line(buffer_, &from, change.index);
        to = from;
        if (!gtk_text_iter_ends_line(&to)) gtk_text_iter_forward_to_line_end(&to);
        gtk_text_buffer_delete(buffer_, &from, &to);
        gtk_text_buffer_insert(buffer_, &from, line->data(), gint(line->size()));
        break;
      case TStringsChange::Reset:
        break;
    }
  });
  return true;
}

void TGtkMemoHandle::UpdateStyle() {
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

void TGtkMemoHandle::UpdateColor() {
  ApplyColor(view_, memo_.Color(), TColorPart::Field);
}

void TGtkMemoHandle::Changed() {
  if (assigning_) return;
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer_, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer_, &start, &end, FALSE);
  const std::string edited(text);
  g_free(text);
  memo_.TextEdited(edited);
}

}  // namespace classlib
