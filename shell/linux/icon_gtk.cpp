#include "linux/icon_gtk.h"

#include <array>
#include <memory>

#include <gdk/gdk.h>

namespace brevanta {

namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned v) { return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0}; }

// The logo's colours and shapes, in its 40 × 40 drawing units.
constexpr Rgb kSquare = hex(0x1f5f8b);
constexpr Rgb kRoof = hex(0xf2b632);
constexpr Rgb kDoor = hex(0xffffff);

void rounded_square(cairo_t* cr, double x, double y, double side, double radius) {
    const double pi = G_PI;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + side - radius, y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, x + side - radius, y + side - radius, radius, 0, pi / 2);
    cairo_arc(cr, x + radius, y + side - radius, radius, pi / 2, pi);
    cairo_arc(cr, x + radius, y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void stroke(cairo_t* cr, Rgb colour, double width) {
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

GdkPixbuf* draw_app_icon(int size) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>
        surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    cairo_scale(cr, size / 40.0, size / 40.0);

    rounded_square(cr, 3, 3, 34, 8);
    cairo_set_source_rgb(cr, kSquare.r, kSquare.g, kSquare.b);
    cairo_fill(cr);

    cairo_move_to(cr, 10, 29);
    cairo_line_to(cr, 20, 11);
    cairo_line_to(cr, 30, 29);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, kRoof, 2.6);

    cairo_move_to(cr, 14, 29);
    cairo_line_to(cr, 14, 22);
    cairo_line_to(cr, 26, 22);
    cairo_line_to(cr, 26, 29);
    stroke(cr, kDoor, 2.2);

    cairo_surface_flush(surface.get());
    return gdk_pixbuf_get_from_surface(surface.get(), 0, 0, size, size);
}

GList* draw_app_icons() {
    GList* icons = nullptr;
    for (int size : std::array{128, 64, 48, 32}) icons = g_list_prepend(icons, draw_app_icon(size));
    return icons;  // smallest first
}

}  // namespace brevanta
