/* monitor-raw: the example board program examples/monitor written directly against GTK 2, as a
 * GTK developer writes it: the same window "Monitor" with the same widgets at the places its
 * description gives them (the aligned ones where Align puts them in the 520x360 window), the
 * same reading of the temperature file at once and then every second, with no description and
 * no component layer. The reference of the library's programs' cost beside hellopi's floor. */
#include <errno.h>
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "raw-form.h"

/* State shared by the poll and the signal handlers. `last` is always in Celsius and counts only
   while `have_last` is set; otherwise `problem` says why there is no reading. `poll` is the id of
   the running timeout, needed to replace it. */
struct monitor {
  GtkWidget *reading, *gauge, *celsius, *fahrenheit, *interval, *interval_text, *keep_log, *recent,
      *log;
  GtkListStore* recent_rows;
  guint poll;
  int have_last;
  double last;
  char problem[512];
};

/* A variable that is set but empty counts as unset, so the default path is used. */
static const char* temperature_file(void) {
  const char* chosen = getenv("MONITOR_TEMPERATURE_FILE");
  return chosen && *chosen ? chosen : "/sys/class/thermal/thermal_zone0/temp";
}

/* Converts only for display: 50 becomes "122.0 °F" when Fahrenheit is chosen, else "50.0 °C". */
static void shown(const struct monitor* m, double celsius, char* text, size_t size) {
  if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(m->fahrenheit)))
    snprintf(text, size, "%.1f °F", celsius * 9 / 5 + 32);
  else
    snprintf(text, size, "%.1f °C", celsius);
}

/* Redraws label and gauge from the stored state without reading the file, so a change of unit can
   use it too. */
static void show_last(struct monitor* m) {
  char text[600];
  if (!m->have_last) {
    snprintf(text, sizeof text, "No reading: %s", m->problem);
    gtk_label_set_text(GTK_LABEL(m->reading), text);
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(m->gauge), 0);
    return;
  }
  shown(m, m->last, text, sizeof text);
  gtk_label_set_text(GTK_LABEL(m->reading), text);
  /* The gauge covers 0 to 100 °C whatever unit is shown, and drops the fraction: 48.7 gives 0.48,
     -5 gives 0, 120 gives 1. The label keeps the unclamped value. */
  const double clamped = m->last < 0 ? 0 : m->last > 100 ? 100 : m->last;
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(m->gauge), (int)clamped / 100.0);
}

/* Called once directly by main and then by the timeout. Both returns answer G_SOURCE_CONTINUE, so
   a failed reading doesn't end the polling and the next tick tries again. */
static gboolean poll_timer(gpointer data) {
  struct monitor* m = data;
  const char* path = temperature_file();
  FILE* f = fopen(path, "r");
  char line[64] = "";
  /* Cleared before the attempt, so a failure replaces the old reading on screen instead of leaving
     it there. */
  m->have_last = 0;
  if (!f) {
    snprintf(m->problem, sizeof m->problem, "%s: %s", path, g_strerror(errno));
  } else {
    char* end = NULL;
    if (!fgets(line, sizeof line, f)) line[0] = 0;
    fclose(f);
    /* The file holds thousandths of a degree: "48312" becomes 48.312, shown as "48.3 °C". With no
       digits to convert, as in an empty file, `end` stays at `line`. */
    const long long thousandths = strtoll(line, &end, 10);
    if (end == line)
      snprintf(m->problem, sizeof m->problem, "%s: no temperature in it", path);
    else
      m->have_last = 1, m->last = thousandths / 1000.0;
  }
  show_last(m);
  /* A failed reading adds nothing to the recent rows or the log. */
  if (!m->have_last) return G_SOURCE_CONTINUE;
  char stamp[16], text[64], row[96];
  const time_t now = time(NULL);
  strftime(stamp, sizeof stamp, "%H:%M:%S", localtime(&now));
  shown(m, m->last, text, sizeof text);
  snprintf(row, sizeof row, "%s  %s", stamp, text);
  GtkTreeIter it;
  /* Inserted at position 0, so the newest reading is on top. */
  gtk_list_store_insert_with_values(m->recent_rows, &it, 0, 0, row, -1);
  /* Index 10 is the eleventh row, the oldest one beyond the ten that are kept. */
  while (gtk_tree_model_iter_n_children(GTK_TREE_MODEL(m->recent_rows), NULL) > 10 &&
         gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(m->recent_rows), &it, NULL, 10))
    gtk_list_store_remove(m->recent_rows, &it);
  if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(m->keep_log))) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(m->log));
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(buffer, &end);
    /* The line break goes before each row but the first, so the log has no empty last line.
       Inserting moves `end` past the new text, so it can be used again below. */
    if (gtk_text_buffer_get_char_count(buffer) > 0) gtk_text_buffer_insert(buffer, &end, "\n", 1);
    gtk_text_buffer_insert(buffer, &end, row, -1);
  }
  return G_SOURCE_CONTINUE;
}

/* Rows already listed or logged keep the unit they were written in. */
static void unit_clicked(GtkToggleButton* button, gpointer data) {
  (void)button;
  show_last(data);
}

static void interval_changed(GtkRange* range, gpointer data) {
  struct monitor* m = data;
  const int seconds = (int)gtk_range_get_value(range);
  /* The old timeout must go before its id is overwritten, or both would keep polling. The wait
     starts afresh at the new length; the scale runs from 1 to 10, so it is 1000 to 10000 ms. */
  g_source_remove(m->poll);
  m->poll = g_timeout_add(seconds * 1000, poll_timer, m);
  char text[32];
  snprintf(text, sizeof text, "Every %d s", seconds);
  gtk_label_set_text(GTK_LABEL(m->interval_text), text);
}

static void clear_clicked(GtkButton* button, gpointer data) {
  struct monitor* m = data;
  GtkWidget* box = gtk_message_dialog_new(
      GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(button))), GTK_DIALOG_MODAL,
      GTK_MESSAGE_QUESTION, GTK_BUTTONS_YES_NO, "Clear the log and the last readings?");
  /* This runs a nested main loop, so polling goes on while the question is open; rows added
     meanwhile are cleared as well. Closing the box without an answer counts as no. */
  const int answer = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  if (answer != GTK_RESPONSE_YES) return;
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(m->log)), "", 0);
  gtk_list_store_clear(m->recent_rows);
}

/* A panel: a frame without a shadow around a layout, placed on `parent`. */
static GtkWidget* panel(GtkWidget* parent, int x, int y, int width, int height) {
  /* Returns the inner layout, not the frame, so callers place children in the panel's own
     coordinates. */
  GtkWidget* frame = gtk_frame_new(NULL);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_NONE);
  GtkWidget* area = gtk_layout_new(NULL, NULL);
  gtk_container_add(GTK_CONTAINER(frame), area);
  gtk_widget_set_size_request(frame, width, height);
  gtk_layout_put(GTK_LAYOUT(parent), frame, x, y);
  return area;
}

/* `view` in a scrolled window with a shadow, whose vertical scroll bar shows as `vertical` says. */
static GtkWidget* scrolled_around(GtkWidget* view, GtkPolicyType vertical) {
  GtkWidget* scrolled = gtk_scrolled_window_new(NULL, NULL);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, vertical);
  gtk_container_add(GTK_CONTAINER(scrolled), view);
  return scrolled;
}

/* Returns the widget, so that it can be created, placed and stored in one expression. */
static GtkWidget* put(GtkWidget* layout, GtkWidget* widget, int x, int y, int width, int height) {
  gtk_widget_set_size_request(widget, width, height);
  gtk_layout_put(GTK_LAYOUT(layout), widget, x, y);
  return widget;
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  /* Static, so it starts zeroed; its address is the data of the timeout and the handlers. */
  static struct monitor m;
  GtkWidget* window;
  GtkWidget* layout = raw_form("Monitor", &window);

  /* The areas fill the window exactly: heights 64 + 196 + 100 make 360, and the log's 340 plus the
     list's 180 make 520. */
  GtkWidget* top = panel(layout, 0, 0, 520, 64);
  m.reading = gtk_label_new("No reading yet");
  gtk_misc_set_alignment(GTK_MISC(m.reading), 0, 0);
  gtk_layout_put(GTK_LAYOUT(top), m.reading, 12, 10);
  m.gauge = put(top, gtk_progress_bar_new(), 12, 36, 496, 18);

  GtkWidget* controls = panel(layout, 0, 260, 520, 100);
  GtkWidget* units = gtk_frame_new("Unit");
  GtkWidget* units_area = gtk_layout_new(NULL, NULL);
  gtk_container_add(GTK_CONTAINER(units), units_area);
  put(controls, units, 8, 4, 128, 88);
  m.celsius = put(units_area, gtk_radio_button_new_with_mnemonic(NULL, "_Celsius"), 8, 4, 108, 26);
  /* Joins the group of the Celsius button, which as its first member starts out active. */
  m.fahrenheit = put(
      units_area,
      gtk_radio_button_new_with_mnemonic_from_widget(GTK_RADIO_BUTTON(m.celsius), "_Fahrenheit"), 8,
      34, 108, 26);
  m.interval_text = gtk_label_new("Every 1 s");
  gtk_misc_set_alignment(GTK_MISC(m.interval_text), 0, 0);
  gtk_layout_put(GTK_LAYOUT(controls), m.interval_text, 148, 10);
  m.interval = put(controls, gtk_hscale_new_with_range(1, 10, 1), 148, 32, 200, 36);
  gtk_scale_set_draw_value(GTK_SCALE(m.interval), FALSE);
  gtk_range_set_increments(GTK_RANGE(m.interval), 1, 2);
  m.keep_log = put(controls, gtk_check_button_new_with_mnemonic("Keep a _log"), 364, 8, 148, 26);
  GtkWidget* clear_box = gtk_event_box_new();
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(clear_box), FALSE);
  GtkWidget* clear = gtk_button_new_with_mnemonic("C_lear");
  gtk_container_add(GTK_CONTAINER(clear_box), clear);
  put(controls, clear_box, 364, 56, 96, 30);

  /* The reference from creation is kept, so the handlers can use the store directly. */
  m.recent_rows = gtk_list_store_new(1, G_TYPE_STRING);
  m.recent = gtk_tree_view_new_with_model(GTK_TREE_MODEL(m.recent_rows));
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(m.recent), FALSE);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(m.recent), -1, NULL,
                                              gtk_cell_renderer_text_new(), "text", 0, NULL);
  put(layout, scrolled_around(m.recent, GTK_POLICY_AUTOMATIC), 340, 64, 180, 196);

  m.log = gtk_text_view_new();
  gtk_text_view_set_editable(GTK_TEXT_VIEW(m.log), FALSE);
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(m.log), FALSE);
  /* Long lines must wrap, since the scrolled window never offers a horizontal scroll bar. */
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(m.log), GTK_WRAP_WORD_CHAR);
  put(layout, scrolled_around(m.log, GTK_POLICY_ALWAYS), 0, 64, 340, 196);

  /* Connecting one button of the pair is enough: each change of unit toggles Celsius too, and a
     second connection would redraw twice. */
  g_signal_connect(m.celsius, "toggled", G_CALLBACK(unit_clicked), &m);
  g_signal_connect(m.interval, "value-changed", G_CALLBACK(interval_changed), &m);
  g_signal_connect(clear, "clicked", G_CALLBACK(clear_clicked), &m);

  /* Needs the widgets and the row store made above. Run before the window is shown, it puts the
     first reading, or the problem, in place from the start. */
  poll_timer(&m);
  m.poll = g_timeout_add(1000, poll_timer, &m);
  /* Shows the contents but not the window itself, which gtk_window_present maps once its size and
     position are set. */
  gtk_widget_show_all(gtk_bin_get_child(GTK_BIN(window)));
  gtk_window_set_default_size(GTK_WINDOW(window), 520, 360);
  gtk_window_resize(GTK_WINDOW(window), 520, 360);
  gtk_window_move(GTK_WINDOW(window), 200, 150);
  gtk_window_present(GTK_WINDOW(window));
  gtk_main();
  gtk_widget_destroy(window);
  return 0;
}
