/* many labels|buttons N: a window "Form1" of N labels or N buttons written directly against
 * GTK 2 (many) or GTK 3 (many-gtk3), as a GTK developer writes it: the widget tree of a form (a
 * vertical box, a scrolled window without scroll bars, a layout), and the N widgets put on the
 * layout at the places the library's many_controls puts its controls (rows of 20 over 30 rows, 32
 * by 16 pixels each). The widgets are those the library makes: labels without a window of their
 * own, and buttons each in an event box that paints nothing (the box the form description gives a
 * button). Closing the window ends the program. */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "raw-form.h"

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  const int buttons = argc == 3 && strcmp(argv[1], "buttons") == 0;
  if (argc != 3 || (!buttons && strcmp(argv[1], "labels") != 0)) {
    fprintf(stderr, "usage: many labels|buttons N\n");
    return 2;
  }
  const int count = atoi(argv[2]);
  GtkWidget* window;
  GtkWidget* layout = raw_form("Form1", &window);
  gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
  for (int i = 0; i < count; ++i) {
    char text[16];
    snprintf(text, sizeof text, "%d", i);
    GtkWidget* w = gtk_label_new(text);
    if (buttons) {
      w = gtk_event_box_new();
      gtk_event_box_set_visible_window(GTK_EVENT_BOX(w), FALSE);
      gtk_container_add(GTK_CONTAINER(w), gtk_button_new_with_label(text));
    }
    gtk_widget_set_size_request(w, 32, 16);
    gtk_layout_put(GTK_LAYOUT(layout), w, i % 20 * 32, i / 20 % 30 * 16);
  }
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
