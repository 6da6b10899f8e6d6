/* What the raw reference programs share: the widget tree of a form, written as a GTK developer
 * writes it, and the end of the program when its window is closed. Built on GTK 2, or on GTK 3
 * (many-gtk3), where the widget set's form has no scrolled window until it scrolls. */
#pragma once

#include <gtk/gtk.h>

/* A top-level window titled `title` holding a vertical box, a scrolled window whose scroll bars
 * are never shown and the layout that is the client area; answers the layout. Closing the window
 * ends gtk_main. */
static inline gboolean raw_form_closed(GtkWidget* window, GdkEvent* event, gpointer data) {
  (void)window, (void)event, (void)data;
  gtk_main_quit();
  return TRUE;
}

static inline GtkWidget* raw_form(const char* title, GtkWidget** window) {
  *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(*window), title);
  GtkWidget* layout = gtk_layout_new(NULL, NULL);
#if GTK_CHECK_VERSION(3, 0, 0)
  GtkWidget* vbox = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_container_add(GTK_CONTAINER(*window), vbox);
  gtk_box_pack_start(GTK_BOX(vbox), layout, TRUE, TRUE, 0);
#else
  GtkWidget* vbox = gtk_vbox_new(FALSE, 0);
  GtkWidget* scrolled = gtk_scrolled_window_new(NULL, NULL);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
  gtk_container_add(GTK_CONTAINER(*window), vbox);
  gtk_box_pack_start(GTK_BOX(vbox), scrolled, TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(scrolled), layout);
#endif
  g_signal_connect(*window, "delete-event", G_CALLBACK(raw_form_closed), NULL);
  return layout;
}
