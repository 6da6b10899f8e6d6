/* The floor: the same window as hellopi written directly against GTK 2, with no description and
 * no component layer: the same widget tree, placement, focus and icon list.
 *
 * Built twice. As "floor" its two icon images are computed in memory (a disc whose opacity
 * falls off towards the rim), so that nothing is decoded or loaded: the least work that shows
 * this window with a 16- and a 128-pixel icon. As "floor-png" (FLOOR_PNG_ICONS) it loads them
 * from PNG files through gdk-pixbuf, as a GTK developer would usually write it. */
#include <gtk/gtk.h>

#include "raw-form.h"

static const char* const kGreeting = "Hello Raspberry !!!";

static void on_clicked(GtkButton* button, gpointer entry) {
  (void)button;
  if (g_strcmp0(gtk_entry_get_text(GTK_ENTRY(entry)), kGreeting) != 0)
    gtk_entry_set_text(GTK_ENTRY(entry), kGreeting);
}

#ifdef FLOOR_PNG_ICONS
static GdkPixbuf* icon_image(int side) {
  char path[32];
  g_snprintf(path, sizeof path, "/bench/hellopi-%d.png", side);
  return gdk_pixbuf_new_from_resource(path, NULL);
}
#else
/* A disc of one colour, opaque at its centre and fading to transparent at its rim. */
static GdkPixbuf* icon_image(int side) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, side, side);
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), r2 = side * side / 4;
  for (int y = 0; y < side; ++y) {
    guchar* p = pixels + y * stride;
    for (int x = 0; x < side; ++x, p += 4) {
      const int dx = 2 * x + 1 - side, dy = 2 * y + 1 - side, d2 = (dx * dx + dy * dy) / 4;
      p[0] = 0xC5, p[1] = 0x1A, p[2] = 0x4A;
      p[3] = d2 >= r2 ? 0 : (guchar)(255 - 255 * d2 / r2);
    }
  }
  return pixbuf;
}
#endif

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window;
  GtkWidget* layout = raw_form("Form1", &window);
  GList* icons = NULL;
  GdkPixbuf* small = icon_image(16);
  GdkPixbuf* large = icon_image(128);
  icons = g_list_append(g_list_append(icons, small), large);
  gtk_window_set_icon_list(GTK_WINDOW(window), icons);
  g_list_free(icons);

  GtkWidget* box = gtk_event_box_new();
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(box), FALSE);
  GtkWidget* button = gtk_button_new_with_label("Button1");
  gtk_container_add(GTK_CONTAINER(box), button);
  gtk_widget_set_size_request(box, 75, 25);
  gtk_layout_put(GTK_LAYOUT(layout), box, 8, 40);
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), "Edit1");
  gtk_widget_set_size_request(entry, 256, -1);
  gtk_layout_put(GTK_LAYOUT(layout), entry, 8, 8);
  GList* chain = g_list_append(g_list_append(NULL, box), entry);
  gtk_container_set_focus_chain(GTK_CONTAINER(layout), chain);
  g_list_free(chain);
  g_signal_connect(button, "clicked", G_CALLBACK(on_clicked), entry);

  gtk_widget_show_all(gtk_bin_get_child(GTK_BIN(window)));
  gtk_window_set_default_size(GTK_WINDOW(window), 320, 240);
  gtk_window_resize(GTK_WINDOW(window), 320, 240);
  gtk_window_move(GTK_WINDOW(window), 292, 184);
  gtk_widget_grab_focus(button);
  gtk_window_present(GTK_WINDOW(window));
  gtk_main();
  gtk_widget_destroy(window);
  g_object_unref(small);
  g_object_unref(large);
  return 0;
}
