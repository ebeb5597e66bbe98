// A calm line above the page telling the user something about this run (for instance that changes
// will not be kept), which they can close.
#pragma once

#include <string_view>

#include <gtk/gtk.h>

namespace brevanta {

// `content` with a closable bar above it showing `text`; `content` itself when `text` is empty.
// The returned widget is floating, like any new widget.
GtkWidget* with_notice(GtkWidget* content, std::string_view text);

}  // namespace brevanta
