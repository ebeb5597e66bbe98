// The application icon, drawn at start so that no picture file ships beside the executable.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace brevanta {

// The sidebar logo of the page (a rounded square holding a house) at size × size pixels.
GdkPixbuf* draw_app_icon(int size);

// The icon at the sizes window managers pick from (32, 48, 64 and 128 pixels); the caller
// owns the list (g_autolist(GdkPixbuf)).
GList* draw_app_icons();

}  // namespace brevanta
