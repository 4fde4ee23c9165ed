// Writers of the Windows picture files the game opens by name: .ico with alpha and mask, .bmp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/render/bitmap.h"

namespace pictures {

// An icon file holding one 32-bit image with its alpha channel and an AND mask (set where the
// pixel is mostly transparent), so loaders that ignore alpha still see the shape.
std::vector<uint8_t> encode_ico(const platform::render::Bitmap& b);
// A 32-bit BMP with a version 4 header whose alpha mask keeps the transparency.
std::vector<uint8_t> encode_bmp(const platform::render::Bitmap& b);

bool write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Writes a picture by its file's extension (.png, .ico, .bmp); creates the folder.
bool write_picture(const platform::render::Bitmap& b, const std::filesystem::path& path);

}  // namespace pictures
