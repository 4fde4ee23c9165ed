// A 32-bit picture in memory: the frame the windows are drawn into, and every loaded picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/color.h"

namespace platform::render {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kTransparent);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    // Pixels as 0xAARRGGBB, row by row, no padding.
    uint32_t* data() { return m_pixels.data(); }
    const uint32_t* data() const { return m_pixels.data(); }
    uint32_t* row(int y) { return m_pixels.data() + size_t(y) * size_t(m_width); }
    const uint32_t* row(int y) const { return m_pixels.data() + size_t(y) * size_t(m_width); }

    Color pixel(int x, int y) const { return Color::from_argb(row(y)[x]); }
    void set_pixel(int x, int y, Color c) { row(y)[x] = c.argb(); }
    void clear(Color c);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

// The size of a PNG file from its header, without decoding it; empty when the file is no PNG.
std::optional<Point> png_size(const std::filesystem::path& path);

// Decodes BMP, ICO (with its transparency mask), CUR and PNG files. Empty on failure.
std::optional<Bitmap> load_bitmap(const std::filesystem::path& path);
std::optional<Bitmap> load_bitmap_from_memory(const void* bytes, size_t size);

// Writes a PNG; false on failure.
bool write_png(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace platform::render
