#include "linux/keys_gtk.h"

#include <gdk/gdkkeysyms.h>

namespace brevanta {

bool is_zoom_shortcut(guint keyval, GdkModifierType state) {
    if (!(state & GDK_CONTROL_MASK) || (state & (GDK_MOD1_MASK | GDK_SUPER_MASK))) return false;
    switch (keyval) {
        case GDK_KEY_plus:
        case GDK_KEY_equal:
        case GDK_KEY_minus:
        case GDK_KEY_underscore:
        case GDK_KEY_0:
        case GDK_KEY_KP_Add:
        case GDK_KEY_KP_Subtract:
        case GDK_KEY_KP_0:
        case GDK_KEY_KP_Insert:  // keypad 0 with Num Lock off
            return true;
        default: return false;
    }
}

}  // namespace brevanta
