// The window draws its icon in code; the menu shows the PNGs rendered from packaging/'s SVG. Both
// must be the same picture, or the desktop shows one icon in the menu and another on the window.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "linux/icon_gtk.h"

namespace {

struct Pixbufs {
    GdkPixbuf* drawn;
    GdkPixbuf* file;
};

// A channel weighted by its pixel's alpha, so colours under transparent pixels do not count.
double premultiplied(const GdkPixbuf* pixbuf, int x, int y, int channel) {
    const guchar* p = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) + x * 4;
    return channel == 3 ? p[3] : p[channel] * p[3] / 255.0;
}

// Mean absolute difference of the premultiplied channels, in 0–255.
double mean_difference(const GdkPixbuf* a, const GdkPixbuf* b) {
    const int size = gdk_pixbuf_get_width(a);
    double total = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int c = 0; c < 4; ++c) total += std::fabs(premultiplied(a, x, y, c) - premultiplied(b, x, y, c));
    return total / (size * size * 4.0);
}

GdkPixbuf* rendered(int size) {
    const std::string path = std::string(BREVANTA_ICON_DIR) + "/" + std::to_string(size) + "x" + std::to_string(size) +
                             "/" BREVANTA_APP_ID ".png";
    g_autoptr(GError) error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
    EXPECT_NE(pixbuf, nullptr) << path << ": " << (error ? error->message : "");
    return pixbuf;
}

TEST(IconFile, RenderedPngsShowTheDrawnIcon) {
    for (int size : {16, 32, 48, 64, 128}) {
        g_autoptr(GdkPixbuf) file = rendered(size);
        ASSERT_NE(file, nullptr);
        g_autoptr(GdkPixbuf) drawn = brevanta::draw_app_icon(size);
        ASSERT_EQ(gdk_pixbuf_get_width(file), size);
        ASSERT_EQ(gdk_pixbuf_get_height(file), size);
        ASSERT_TRUE(gdk_pixbuf_get_has_alpha(file));
        // Two rasterisers of one drawing differ only along anti-aliased edges.
        EXPECT_LT(mean_difference(drawn, file), 1.0) << size << " px";
    }
}

TEST(IconFile, ComparisonSeesADifferentPicture) {
    // The same icon shifted by two pixels, as a moved roof or door would be, is told apart.
    constexpr int size = 64;
    g_autoptr(GdkPixbuf) file = rendered(size);
    ASSERT_NE(file, nullptr);
    g_autoptr(GdkPixbuf) drawn = brevanta::draw_app_icon(size);
    g_autoptr(GdkPixbuf) shifted = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, size, size);
    gdk_pixbuf_fill(shifted, 0);
    gdk_pixbuf_copy_area(drawn, 0, 0, size - 2, size, shifted, 2, 0);
    EXPECT_GT(mean_difference(shifted, file), 1.0);
}

}  // namespace
