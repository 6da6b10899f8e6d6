/* The GTK 3 floor: the same window as hellopi-gtk3 written directly on GTK 3, as a GTK developer
 * writes it, with no start-up tricks: a fixed container for the stored places, the icon list
 * loaded from PNG files by gdk-pixbuf, and a style sheet that lets the button and the field keep
 * their stored sizes (the theme's minimum sizes are larger), as the widget set's own does. */
#include <gtk/gtk.h>

static const char* const kGreeting = "Hello Raspberry !!!";

static void on_clicked(GtkButton* button, gpointer entry) {
  (void)button;
  if (g_strcmp0(gtk_entry_get_text(GTK_ENTRY(entry)), kGreeting) != 0)
    gtk_entry_set_text(GTK_ENTRY(entry), kGreeting);
}

static gboolean on_delete(GtkWidget* window, GdkEvent* event, gpointer data) {
  (void)window, (void)event, (void)data;
  gtk_main_quit();
  return TRUE;
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkCssProvider* sheet = gtk_css_provider_new();
  gtk_css_provider_load_from_data(
      sheet, "button, entry { min-height: 0; min-width: 0; padding: 2px 4px; }", -1, NULL);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(sheet),
                                            GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
  g_object_unref(sheet);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Form1");
  GList* icons = NULL;
  icons = g_list_append(icons, gdk_pixbuf_new_from_resource("/bench/hellopi-16.png", NULL));
  icons = g_list_append(icons, gdk_pixbuf_new_from_resource("/bench/hellopi-128.png", NULL));
  gtk_window_set_icon_list(GTK_WINDOW(window), icons);
  g_list_free_full(icons, g_object_unref);

  GtkWidget* fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), fixed);
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), "Edit1");
  gtk_widget_set_size_request(entry, 256, 23);
  gtk_fixed_put(GTK_FIXED(fixed), entry, 8, 8);
  GtkWidget* button = gtk_button_new_with_label("Button1");
  gtk_widget_set_size_request(button, 75, 25);
  gtk_fixed_put(GTK_FIXED(fixed), button, 8, 40);
  g_signal_connect(button, "clicked", G_CALLBACK(on_clicked), entry);
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), NULL);

  gtk_window_set_default_size(GTK_WINDOW(window), 320, 240);
  gtk_window_move(GTK_WINDOW(window), 292, 184);
  gtk_widget_grab_focus(button);
  gtk_widget_show_all(window);
  gtk_main();
  gtk_widget_destroy(window);
  return 0;
}
