/*
 * Draws a canvas's commands in order onto one screen-sized cairo image, later ones over earlier
 * ones, and writes it out as a PNG. Pictures and texts come rasterised from raster_, are wrapped
 * as cairo surfaces without copying, and share one painting routine; sprites pass through a
 * transform first, the rest are placed by their top left corner.
 */
#include "platform/compositor.h"

#include <cairo.h>

#include <numbers>

#include "engine/types.h"
#include "platform/png_file.h"

namespace platform {
namespace {

constexpr engine::Rgb kTable = 0x17212B;

void set_rgb(cairo_t* cr, engine::Rgb c, double alpha) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                        (c & 0xFF) / 255.0, alpha);
}

// A cairo surface over an image's pixels, which must outlive it.
cairo_surface_t* wrap(const Image& image) {
  return cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())),
      CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
}

void paint_image(cairo_t* cr, const Image& image, double left, double top, double alpha,
                 engine::Rgb tint) {
  if (image.empty()) return;
  cairo_surface_t* s = wrap(image);
  // Wider or taller than cairo draws: as a source it would put the context in error and leak.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return;
  }
  // White keeps the image's own colours; with another tint only its alpha is used, as a mask
  // through which the tint is painted.
  if (tint == 0xFFFFFF) {
    cairo_set_source_surface(cr, s, left, top);
    cairo_paint_with_alpha(cr, alpha);
  } else {
    set_rgb(cr, tint, alpha);
    cairo_mask_surface(cr, s, left, top);
  }
  cairo_surface_destroy(s);
}

void draw_sprite(cairo_t* cr, const Image& image, const engine::DrawCommand& c) {
  cairo_save(cr);
  // Cairo applies these to the image in reverse: centred on the origin, scaled, turned, then moved
  // to x, y. The angle is negated because cairo turns clockwise for positive angles when y points
  // down.
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, -c.angle * std::numbers::pi / 180.0);
  cairo_scale(cr, c.scale, c.scale);
  paint_image(cr, image, -image.width / 2.0, -image.height / 2.0, c.alpha, c.color);
  cairo_restore(cr);
}

// At x 100, a text 31 wide starts at 100, 69 or 84.5 for left, right and center.
double aligned_left(const engine::DrawCommand& c, int width) {
  switch (c.align) {
    case engine::Align::left:
      return c.x;
    case engine::Align::right:
      return static_cast<double>(c.x) - width;
    case engine::Align::center:
      break;
  }
  return c.x - width / 2.0;
}

}  // namespace

bool Compositor::write_png(const engine::Canvas& canvas, const std::string& path,
                           std::string& error) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, engine::kScreenWidth, engine::kScreenHeight);
  cairo_t* cr = cairo_create(surface);
  set_rgb(cr, kTable, 1);
  cairo_paint(cr);
  for (const engine::DrawCommand& c : canvas.commands()) {
    using Kind = engine::DrawCommand::Kind;
    if (c.kind == Kind::backdrop) {
      paint_image(cr, raster_.picture(c.picture, 0), 0, 0, 1, 0xFFFFFF);
    } else if (c.kind == Kind::sprite) {
      draw_sprite(cr, raster_.picture(c.picture, c.frame), c);
    } else {
      // The text is already rasterised in its colour, hence the white tint below.
      const Image& text = raster_.text(c.font, c.text, c.color);
      paint_image(cr, text, aligned_left(c, text.width), c.y, 1, 0xFFFFFF);
    }
  }
  cairo_destroy(cr);
  const bool written = write_png_file(surface, path, error);
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace platform
