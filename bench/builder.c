/* The same window built by GtkBuilder from a description embedded with GResource; the handlers
 * are connected by name. */
#include <gtk/gtk.h>
#include <string.h>

static const char* const kGreeting = "Hello Raspberry !!!";

/* Takes the entry before the button, the reverse of GTK's usual order for "clicked". This fits a
   connection whose connect object is the entry and whose flags swap the arguments; connect() hands
   both on from the description. */
static void on_clicked(GtkEntry* entry, GtkButton* button) {
  (void)button;
  if (g_strcmp0(gtk_entry_get_text(entry), kGreeting) != 0) gtk_entry_set_text(entry, kGreeting);
}

static gboolean on_delete(GtkWidget* window, GdkEvent* event, gpointer data) {
  (void)window, (void)event, (void)data;
  gtk_main_quit();
  /* TRUE stops GTK's default handling, which would destroy the window; main still uses it after
     the loop ends. */
  return TRUE;
}

static void connect(GtkBuilder* builder, GObject* object, const gchar* signal, const gchar* handler,
                    GObject* connect_object, GConnectFlags flags, gpointer data) {
  (void)builder, (void)data;
  GCallback callback = strcmp(handler, "on_clicked") == 0  ? G_CALLBACK(on_clicked)
                       : strcmp(handler, "on_delete") == 0 ? G_CALLBACK(on_delete)
                                                           : NULL;
  /* A handler name that matches neither function is skipped silently, leaving its signal
     unconnected. */
  if (!callback) return;
  if (connect_object)
    g_signal_connect_object(object, signal, callback, connect_object, flags);
  else
    g_signal_connect_data(object, signal, callback, NULL, NULL, flags);
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkBuilder* builder = gtk_builder_new();
  GBytes* ui = g_resources_lookup_data("/bench/builder.ui", 0, NULL);
  gsize size = 0;
  const gchar* text = g_bytes_get_data(ui, &size);
  gtk_builder_add_from_string(builder, text, size, NULL);
  /* `text` points into these bytes, so they are released only after the builder has parsed it. */
  g_bytes_unref(ui);
  gtk_builder_connect_signals_full(builder, connect, NULL);
  GtkWindow* window = GTK_WINDOW(gtk_builder_get_object(builder, "Form1"));
  GList* icons = NULL;
  GdkPixbuf* small = gdk_pixbuf_new_from_resource("/bench/hellopi-16.png", NULL);
  GdkPixbuf* large = gdk_pixbuf_new_from_resource("/bench/hellopi-128.png", NULL);
  icons = g_list_append(g_list_append(icons, small), large);
  gtk_window_set_icon_list(window, icons);
  /* The window holds its own references to the images, so the list can go now; main's references
     are dropped at the end. */
  g_list_free(icons);
  GList* chain = g_list_append(g_list_append(NULL, gtk_builder_get_object(builder, "box")),
                               gtk_builder_get_object(builder, "Edit1"));
  gtk_container_set_focus_chain(GTK_CONTAINER(gtk_builder_get_object(builder, "layout")), chain);
  g_list_free(chain);
  gtk_window_resize(window, 320, 240);
  gtk_window_move(window, 292, 184);
  gtk_widget_grab_focus(GTK_WIDGET(gtk_builder_get_object(builder, "Button1")));
  gtk_window_present(window);
  gtk_main();
  /* Dropping the builder's reference would not destroy a toplevel window, hence the explicit
     destroy first. */
  gtk_widget_destroy(GTK_WIDGET(window));
  g_object_unref(builder);
  g_object_unref(small);
  g_object_unref(large);
  return 0;
}
