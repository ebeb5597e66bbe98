#include "linux/notice_gtk.h"

#include <string>

namespace brevanta {

GtkWidget* with_notice(GtkWidget* content, std::string_view text) {
    if (text.empty()) return content;
    g_message("%s", std::string(text).c_str());  // the same words in the log, for whoever reads it
    GtkWidget* bar = gtk_info_bar_new();
    gtk_info_bar_set_message_type(GTK_INFO_BAR(bar), GTK_MESSAGE_INFO);
    gtk_info_bar_set_show_close_button(GTK_INFO_BAR(bar), TRUE);
    g_signal_connect(bar, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    GtkWidget* label = gtk_label_new(std::string(text).c_str());
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(bar))), label);

    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(column), bar, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), content, TRUE, TRUE, 0);
    return column;
}

}  // namespace brevanta
