#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace platform::render {

namespace {

struct BitmapSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using BitmapSurfacePtr = std::unique_ptr<SDL_Surface, BitmapSurfaceDeleter>;

// Decodes through SDL_image, which needs no video subsystem, and converts to our pixel layout.
// A colour key (palettised BMPs, icons) becomes alpha in the conversion.
std::optional<Bitmap> decode(SDL_RWops* rw) {
    if (!rw) return std::nullopt;
    BitmapSurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) return std::nullopt;
    BitmapSurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || argb->w <= 0 || argb->h <= 0) return std::nullopt;
    if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
    Bitmap out(argb->w, argb->h);
    const auto* src = static_cast<const uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out.row(y), src + size_t(y) * size_t(argb->pitch),
                    size_t(argb->w) * sizeof(uint32_t));
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return out;
}

uint32_t read_u16(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t read_u32(const uint8_t* p) {
    return read_u16(p) | read_u16(p + 2) << 16;
}

// SDL_image applies an icon's AND mask but makes every other pixel opaque, which loses the
// soft edges of 32-bit icons and cursors. Put their alpha channel back: find the directory
// entry that was decoded (same size, 32 bits, uncompressed) and copy its alpha bytes onto the
// pixels the mask left visible. Icons whose alpha bytes are all zero rely on the mask alone.
void restore_icon_alpha(const uint8_t* p, size_t n, Bitmap& b) {
    if (n < 6 || read_u16(p) != 0) return;
    const uint32_t type = read_u16(p + 2), count = read_u16(p + 4);
    if (type != 1 && type != 2) return;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * size_t(i);
        if (entry + 16 > n) return;
        const size_t offset = read_u32(p + entry + 12);
        if (offset > n || n - offset < 40) continue;
        const uint8_t* h = p + offset;
        if (read_u32(h) != 40) continue;  // a PNG image keeps its own alpha
        const auto w = int32_t(read_u32(h + 4)), h2 = int32_t(read_u32(h + 8));
        if (w != b.width() || h2 != 2 * b.height() || read_u16(h + 14) != 32 ||
            read_u32(h + 16) != 0)
            continue;
        const size_t pixels = offset + 40 + 4 * size_t(read_u32(h + 32));  // skip any palette
        const size_t row_bytes = size_t(w) * 4;
        if (pixels > n || (n - pixels) / row_bytes < size_t(b.height())) continue;
        bool any_alpha = false;
        for (size_t k = 0; k < row_bytes * size_t(b.height()) && !any_alpha; k += 4)
            any_alpha = p[pixels + k + 3] != 0;
        if (!any_alpha) return;
        for (int y = 0; y < b.height(); ++y) {
            const uint8_t* src = p + pixels + size_t(b.height() - 1 - y) * row_bytes;
            uint32_t* dst = b.row(y);
            for (int x = 0; x < b.width(); ++x)
                if (dst[x] >> 24) dst[x] = (dst[x] & 0x00FFFFFFu) | uint32_t(src[4 * x + 3]) << 24;
        }
        return;
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(size_t(m_width) * size_t(m_height), fill.argb()) {}

void Bitmap::clear(Color c) {
    std::fill(m_pixels.begin(), m_pixels.end(), c.argb());
}

std::optional<Point> png_size(const std::filesystem::path& path) {
    // The signature, then the IHDR chunk, which a PNG must start with: its length (13), its
    // name, then width and height as big-endian 32-bit numbers.
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(path, std::ios::binary);
    uint8_t head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4))
        return std::nullopt;
    auto big_endian = [](const uint8_t* p) {
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    };
    const uint32_t width = big_endian(head + 16), height = big_endian(head + 20);
    // The format allows up to 2^31 - 1; no picture of ours comes near a 64k side.
    constexpr uint32_t kLargest = 1u << 16;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return Point{int(width), int(height)};
}

std::optional<Bitmap> load_bitmap(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    return load_bitmap_from_memory(bytes.data(), bytes.size());
}

std::optional<Bitmap> load_bitmap_from_memory(const void* bytes, size_t size) {
    if (!bytes || size == 0 || size > size_t(INT32_MAX)) return std::nullopt;
    auto bitmap = decode(SDL_RWFromConstMem(bytes, int(size)));
    if (bitmap) restore_icon_alpha(static_cast<const uint8_t*>(bytes), size, *bitmap);
    return bitmap;
}

bool write_png(const Bitmap& bitmap, const std::filesystem::path& path) {
    if (bitmap.empty()) return false;
    // SDL only reads through this pointer while saving; the cast is forced by its C interface.
    BitmapSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(bitmap.data()), bitmap.width(), bitmap.height(), 32,
        bitmap.width() * int(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return false;
    return IMG_SavePNG(surface.get(), path.string().c_str()) == 0;
}

}  // namespace platform::render
