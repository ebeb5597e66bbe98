// Keyboard shortcuts the window keeps from the web view.
#pragma once

#include <gdk/gdk.h>

namespace brevanta {

// True for the browser zoom keys (Ctrl with +, =, -, _ or 0, on the main keys or the keypad);
// the page is laid out for one zoom level and must not grow or shrink. Other Ctrl keys
// (Ctrl+K opens the search) still reach the page.
bool is_zoom_shortcut(guint keyval, GdkModifierType state);

}  // namespace brevanta
