// icongen: draws the game's icon from its own art, for the desktop's icon theme.
//
//   icongen OUTDIR NAME PICTURE FRAME SIZE...
//     ->  OUTDIR/SIZExSIZE/apps/NAME.png for each SIZE, and OUTDIR/scalable/apps/NAME.svg
//
// The picture is one of the picture table's, drawn square at each size by the same
// rasteriser the window uses, so the icon is the chip the player sees.

#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/embedded.h"
#include "engine/pictures.h"
#include "platform/raster.h"

namespace {

// from_chars stops at the first character that does not fit, so the end check is what rejects
// "48px". Empty text and numbers too large for an int fail through ec.
bool parse_int(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool write_png(platform::Image& image, const std::filesystem::path& path) {
  // Cairo draws on the image's own memory without copying it, so the image must outlive the
  // surface. Rows are packed at four bytes per pixel.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
      image.height, image.width * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS;
}

bool write_svg(const engine::Picture& picture, int frame, const std::filesystem::path& path) {
  std::ofstream out(path);
  out << engine::PictureTable::instantiate(picture, frame,
                                           std::string(assets::file("svg/" + picture.file)));
  // Flushing before the test brings out write errors still hidden in the buffer; a file that
  // failed to open also gives false.
  return static_cast<bool>(out.flush());
}

int fail(const std::string& why) {
  std::fprintf(stderr, "icongen: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Six counts the program name, the four fixed arguments and at least one size.
  if (argc < 6) return fail("usage: icongen OUTDIR NAME PICTURE FRAME SIZE...");
  const std::filesystem::path out_dir = argv[1];
  const std::string name = argv[2];
  int frame = 0;
  if (!parse_int(argv[4], frame)) return fail(std::string("bad frame ") + argv[4]);

  const engine::PictureTable table = engine::PictureTable::parse(assets::file("pictures.tsv"));
  const engine::PictureRef ref = table.by_name(argv[3]);
  if (ref == engine::kNoPicture) return fail(std::string("no picture ") + argv[3]);
  const engine::Picture& picture = table[ref];
  // One scale, taken from the width, serves both directions, and the folder name promises equal
  // sides.
  if (picture.width != picture.height) return fail("the icon's picture is not square");

  for (int i = 5; i < argc; ++i) {
    int size = 0;
    // Sizes are checked one at a time, so a bad one stops the run with the icons before it already
    // written.
    if (!parse_int(argv[i], size) || size <= 0) return fail(std::string("bad size ") + argv[i]);
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = out_dir / folder / "apps";
    std::filesystem::create_directories(dir);
    // The cast keeps the fraction: size 48 from a picture 96 wide scales by 0.5, where integer
    // division would give 0.
    platform::Image image =
        platform::rasterize(picture, frame, static_cast<double>(size) / picture.width);
    if (!write_png(image, dir / (name + ".png"))) return fail("cannot write " + dir.string());
  }
  // The SVG has no fixed pixel size to serve, so one file is written after all the PNGs.
  const std::filesystem::path scalable = out_dir / "scalable" / "apps";
  std::filesystem::create_directories(scalable);
  if (!write_svg(picture, frame, scalable / (name + ".svg")))
    return fail("cannot write " + scalable.string());
  return 0;
}
