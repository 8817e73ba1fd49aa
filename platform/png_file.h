#pragma once
#include <cairo.h>

#include <string>

namespace platform {

// Writes a surface as a PNG file, whole or not at all: into a new file beside `path`, renamed
// onto it once complete. Only a regular file or a new name is written (and /dev/null, which
// takes anything), never a folder, a device or a pipe that could block the game. False, with
// the reason, on failure.
bool write_png_file(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace platform
