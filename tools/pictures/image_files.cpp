#include "image_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

namespace pictures {
namespace {

void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// Bottom-up BGRA rows, as both formats store them.
void put_pixels(std::vector<uint8_t>& v, const platform::render::Bitmap& b) {
    for (int y = b.height() - 1; y >= 0; --y)
        for (int x = 0; x < b.width(); ++x) {
            auto p = b.pixel(x, y);
            v.push_back(p.b);
            v.push_back(p.g);
            v.push_back(p.r);
            v.push_back(p.a);
        }
}

}  // namespace

std::vector<uint8_t> encode_ico(const platform::render::Bitmap& b) {
    const int w = b.width(), h = b.height();
    const int mask_stride = ((w + 31) / 32) * 4;
    const uint32_t image_size = 40 + uint32_t(w * h * 4) + uint32_t(mask_stride * h);
    std::vector<uint8_t> v;
    put16(v, 0);  // reserved
    put16(v, 1);  // icon
    put16(v, 1);  // one image
    v.push_back(uint8_t(w >= 256 ? 0 : w));
    v.push_back(uint8_t(h >= 256 ? 0 : h));
    v.push_back(0);  // no palette
    v.push_back(0);
    put16(v, 1);   // planes
    put16(v, 32);  // bits per pixel
    put32(v, image_size);
    put32(v, 6 + 16);
    // The image: a BITMAPINFOHEADER of double height (colour plus mask), pixels, mask.
    put32(v, 40);
    put32(v, uint32_t(w));
    put32(v, uint32_t(h * 2));
    put16(v, 1);
    put16(v, 32);
    put32(v, 0);  // BI_RGB
    put32(v, uint32_t(w * h * 4) + uint32_t(mask_stride * h));
    put32(v, 0);
    put32(v, 0);
    put32(v, 0);
    put32(v, 0);
    put_pixels(v, b);
    for (int y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(size_t(mask_stride), 0);
        for (int x = 0; x < w; ++x)
            if (b.pixel(x, y).a < 128) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        v.insert(v.end(), row.begin(), row.end());
    }
    return v;
}

std::vector<uint8_t> encode_bmp(const platform::render::Bitmap& b) {
    const int w = b.width(), h = b.height();
    constexpr uint32_t kHeader = 14 + 108;
    const uint32_t pixels = uint32_t(w * h * 4);
    std::vector<uint8_t> v;
    v.push_back('B');
    v.push_back('M');
    put32(v, kHeader + pixels);
    put32(v, 0);
    put32(v, kHeader);
    put32(v, 108);  // BITMAPV4HEADER
    put32(v, uint32_t(w));
    put32(v, uint32_t(h));
    put16(v, 1);
    put16(v, 32);
    put32(v, 3);  // BI_BITFIELDS
    put32(v, pixels);
    put32(v, 3780);  // 96 dots per inch
    put32(v, 3780);
    put32(v, 0);
    put32(v, 0);
    put32(v, 0x00FF0000);                      // red
    put32(v, 0x0000FF00);                      // green
    put32(v, 0x000000FF);                      // blue
    put32(v, 0xFF000000);                      // alpha
    put32(v, 0x73524742);                      // 'sRGB'
    for (int i = 0; i < 12; ++i) put32(v, 0);  // end points and gamma, unused with sRGB
    put_pixels(v, b);
    return v;
}

bool write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool write_picture(const platform::render::Bitmap& b, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    if (ext == ".ico") return write_file(path, encode_ico(b));
    if (ext == ".bmp") return write_file(path, encode_bmp(b));
    return platform::render::write_png(b, path);
}

}  // namespace pictures
