// The parts of the GTK backend that need no display: zoom keys and the drawn icon.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "linux/icon_gtk.h"
#include "linux/keys_gtk.h"

namespace {

constexpr auto kCtrl = GDK_CONTROL_MASK;
constexpr auto kShift = GDK_SHIFT_MASK;

GdkModifierType mods(int bits) { return static_cast<GdkModifierType>(bits); }

TEST(ZoomKeys, CtrlWithZoomKeysIsBlocked) {
    for (guint key : {GDK_KEY_plus, GDK_KEY_equal, GDK_KEY_minus, GDK_KEY_underscore, GDK_KEY_0, GDK_KEY_KP_Add,
                      GDK_KEY_KP_Subtract, GDK_KEY_KP_0, GDK_KEY_KP_Insert}) {
        EXPECT_TRUE(brevanta::is_zoom_shortcut(key, mods(kCtrl))) << gdk_keyval_name(key);
        // Ctrl+Shift+= is how Ctrl++ is typed on most layouts
        EXPECT_TRUE(brevanta::is_zoom_shortcut(key, mods(kCtrl | kShift))) << gdk_keyval_name(key);
        EXPECT_TRUE(brevanta::is_zoom_shortcut(key, mods(kCtrl | GDK_MOD2_MASK))) << "with Num Lock";
    }
}

TEST(ZoomKeys, OtherKeysReachThePage) {
    const struct {
        guint key;
        int state;
    } cases[] = {
        {GDK_KEY_k, kCtrl},  // the search shortcut
        {GDK_KEY_c, kCtrl},  // copy
        {GDK_KEY_p, kCtrl},  // print
        {GDK_KEY_1, kCtrl},
        {GDK_KEY_plus, 0},  // typing into a field
        {GDK_KEY_minus, 0},
        {GDK_KEY_0, 0},
        {GDK_KEY_KP_Subtract, kShift},
        {GDK_KEY_minus, kCtrl | GDK_MOD1_MASK},  // Ctrl+Alt (AltGr on some layouts)
        {GDK_KEY_0, kCtrl | GDK_SUPER_MASK},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(brevanta::is_zoom_shortcut(c.key, mods(c.state))) << gdk_keyval_name(c.key) << " " << c.state;
}

struct Pixel {
    int r, g, b, a;
};

Pixel pixel(GdkPixbuf* pixbuf, double fx, double fy) {
    const int size = gdk_pixbuf_get_width(pixbuf);
    const int x = static_cast<int>(fx * size), y = static_cast<int>(fy * size);
    const guchar* p =
        gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) + x * gdk_pixbuf_get_n_channels(pixbuf);
    return {p[0], p[1], p[2], p[3]};
}

// Positions are fractions of the 40-unit logo: outside the rounded square, inside it clear
// of the lines, on the roof's left slope and on the door's lintel.
TEST(AppIcon, DrawsTheLogoAtEverySize) {
    g_autolist(GdkPixbuf) icons = brevanta::draw_app_icons();
    std::vector<int> sizes;
    for (GList* item = icons; item; item = item->next) {
        auto* icon = GDK_PIXBUF(item->data);
        const int size = gdk_pixbuf_get_width(icon);
        sizes.push_back(size);
        EXPECT_EQ(gdk_pixbuf_get_height(icon), size);
        ASSERT_TRUE(gdk_pixbuf_get_has_alpha(icon));

        EXPECT_EQ(pixel(icon, 0.5 / 40, 0.5 / 40).a, 0) << size << ": corner is transparent";
        EXPECT_EQ(pixel(icon, 4.0 / 40, 4.0 / 40).a, 0) << size << ": the square's corner is rounded";
        const Pixel square = pixel(icon, 6.0 / 40, 32.0 / 40);
        EXPECT_EQ(square.a, 255) << size;
        EXPECT_NEAR(square.r, 0x1f, 2);
        EXPECT_NEAR(square.g, 0x5f, 2);
        EXPECT_NEAR(square.b, 0x8b, 2);
        const Pixel roof = pixel(icon, 15.0 / 40, 20.0 / 40);  // on the line from (10,29) to (20,11)
        EXPECT_GT(roof.r, 0x90) << size << ": roof stroke is drawn in yellow";
        EXPECT_GT(roof.g, 0x70) << size;
        const Pixel lintel = pixel(icon, 20.0 / 40, 22.0 / 40);
        EXPECT_GT(lintel.r + lintel.g + lintel.b, 3 * 0xc0) << size << ": door is drawn in white";
    }
    EXPECT_EQ(sizes, (std::vector<int>{32, 48, 64, 128}));
}

}  // namespace
