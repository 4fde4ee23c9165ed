// Picture decoding and PNG writing, on small files made here byte by byte.
#include "platform/render/bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {
namespace VARNMOOR_UNITY_ID {

using namespace platform::render;
using Bytes = std::vector<uint8_t>;

void put16(Bytes& b, int v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(Bytes& b, int64_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// BITMAPINFOHEADER with no compression.
void info_header(Bytes& b, int w, int h, int bpp, int colours = 0) {
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, bpp);
    put32(b, 0);
    put32(b, 0);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, colours);
    put32(b, 0);
}

void pad_row(Bytes& b, size_t row_start) {
    while ((b.size() - row_start) % 4 != 0) b.push_back(0);
}

// Rows of 0xAARRGGBB pixels, top row first.
struct Picture {
    int w, h;
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[size_t(y * w + x)]; }
};

// A picture whose every pixel differs, so misplaced rows or swapped channels show.
Picture gradient(int w, int h) {
    Picture p{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.px.push_back(0xFF000000u | uint32_t(20 * x + 1) << 16 | uint32_t(30 * y + 2) << 8 |
                           uint32_t(7 * x + 11 * y + 3));
    return p;
}

void xor_pixels(Bytes& b, const Picture& p, int bpp, bool top_down) {
    for (int i = 0; i < p.h; ++i) {
        const int y = top_down ? i : p.h - 1 - i;
        const size_t start = b.size();
        for (int x = 0; x < p.w; ++x) {
            const uint32_t v = p.at(x, y);
            b.push_back(uint8_t(v));
            b.push_back(uint8_t(v >> 8));
            b.push_back(uint8_t(v >> 16));
            if (bpp == 32) b.push_back(uint8_t(v >> 24));
        }
        pad_row(b, start);
    }
}

Bytes make_bmp24(const Picture& p, bool top_down) {
    Bytes b{'B', 'M'};
    put32(b, 0);  // file size, patched below
    put32(b, 0);
    put32(b, 54);
    info_header(b, p.w, top_down ? -p.h : p.h, 24);
    xor_pixels(b, p, 24, top_down);
    const size_t size = b.size();
    for (int i = 0; i < 4; ++i) b[size_t(2 + i)] = uint8_t(size >> (8 * i));
    return b;
}

// An 8-bit palettised BMP whose pixel (x, y) uses palette entry (x + y) % 4.
Bytes make_bmp8(int w, int h, const uint32_t (&palette)[4]) {
    Bytes b{'B', 'M'};
    put32(b, 0);
    put32(b, 0);
    put32(b, 54 + 4 * 4);
    info_header(b, w, h, 8, 4);
    for (uint32_t c : palette) put32(b, c & 0xFFFFFF);
    for (int y = h - 1; y >= 0; --y) {
        const size_t start = b.size();
        for (int x = 0; x < w; ++x) b.push_back(uint8_t((x + y) % 4));
        pad_row(b, start);
    }
    return b;
}

// An icon (type 1) or cursor (type 2) with one image: colour pixels, then the AND mask in which
// a set bit makes the pixel transparent.
Bytes make_icon(const Picture& p, const std::vector<bool>& mask, int bpp, int type) {
    Bytes img;
    info_header(img, p.w, 2 * p.h, bpp);
    xor_pixels(img, p, bpp, false);
    for (int y = p.h - 1; y >= 0; --y) {
        const size_t start = img.size();
        for (int x0 = 0; x0 < p.w; x0 += 8) {
            uint8_t bits = 0;
            for (int i = 0; i < 8 && x0 + i < p.w; ++i)
                if (mask[size_t(y * p.w + x0 + i)]) bits |= uint8_t(0x80 >> i);
            img.push_back(bits);
        }
        pad_row(img, start);
    }
    Bytes b;
    put16(b, 0);
    put16(b, type);
    put16(b, 1);
    b.push_back(uint8_t(p.w));
    b.push_back(uint8_t(p.h));
    b.push_back(0);
    b.push_back(0);
    put16(b, type == 2 ? 3 : 1);    // planes, or the hot spot's x for a cursor
    put16(b, type == 2 ? 4 : bpp);  // bits per pixel, or the hot spot's y
    put32(b, int64_t(img.size()));
    put32(b, 22);
    b.insert(b.end(), img.begin(), img.end());
    return b;
}

std::optional<Bitmap> decode(const Bytes& b) {
    return load_bitmap_from_memory(b.data(), b.size());
}

::testing::AssertionResult same_pixels(const Bitmap& b, const Picture& p) {
    if (b.width() != p.w || b.height() != p.h)
        return ::testing::AssertionFailure() << "size " << b.width() << "x" << b.height();
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (b.pixel(x, y).argb() != p.at(x, y))
                return ::testing::AssertionFailure()
                       << "at " << x << "," << y << ": " << std::hex << b.pixel(x, y).argb()
                       << " instead of " << p.at(x, y);
    return ::testing::AssertionSuccess();
}

TEST(LoadBitmap, Bmp24BothRowOrders) {
    const Picture p = gradient(5, 3);  // 15-byte rows need padding
    for (bool top_down : {false, true}) {
        SCOPED_TRACE(top_down ? "top-down" : "bottom-up");
        const auto b = decode(make_bmp24(p, top_down));
        ASSERT_TRUE(b);
        EXPECT_TRUE(same_pixels(*b, p));
    }
}

TEST(LoadBitmap, Bmp8Palette) {
    const uint32_t palette[4] = {0xFF102030, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    const auto b = decode(make_bmp8(6, 3, palette));
    ASSERT_TRUE(b);
    Picture want{6, 3, {}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) want.px.push_back(palette[(x + y) % 4]);
    EXPECT_TRUE(same_pixels(*b, want));
}

struct IconCase {
    const char* name;
    int bpp;
    int type;
};

TEST(LoadBitmap, IconsAndCursorsHonourTheTransparencyMask) {
    const IconCase cases[] = {{"24-bit icon", 24, 1},
                              {"32-bit icon", 32, 1},
                              {"24-bit cursor", 24, 2},
                              {"32-bit cursor", 32, 2}};
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p = gradient(16, 16);
        std::vector<bool> mask(256, false);
        Picture want = p;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // A transparent border and diagonal, as a cursor's outline would have.
                if (x == 0 || y == 0 || x == 15 || y == 15 || x == y) {
                    mask[size_t(y * 16 + x)] = true;
                    if (c.bpp == 32) p.px[size_t(y * 16 + x)] &= 0x00FFFFFF;
                    want.px[size_t(y * 16 + x)] = 0;
                }
            }
        }
        const auto b = decode(make_icon(p, mask, c.bpp, c.type));
        ASSERT_TRUE(b);
        ASSERT_EQ(b->width(), 16);
        ASSERT_EQ(b->height(), 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const uint32_t got = b->pixel(x, y).argb();
                if (want.at(x, y) == 0)
                    EXPECT_EQ(got >> 24, 0u) << x << "," << y;
                else
                    EXPECT_EQ(got, want.at(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(LoadBitmap, TranslucentIconPixelsKeepTheirAlpha) {
    Picture p = gradient(8, 8);
    p.px[9] = 0x80406080;
    const auto b = decode(make_icon(p, std::vector<bool>(64, false), 32, 1));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pixel(1, 1).argb(), 0x80406080u);
    EXPECT_EQ(b->pixel(2, 1).argb(), p.at(2, 1));
}

TEST(LoadBitmap, RejectsWhatIsNotAPicture) {
    const Bytes garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    EXPECT_FALSE(decode(garbage));
    EXPECT_FALSE(load_bitmap_from_memory(nullptr, 10));
    EXPECT_FALSE(load_bitmap_from_memory(garbage.data(), 0));
    Bytes truncated = make_bmp24(gradient(20, 20), false);
    truncated.resize(70);
    EXPECT_FALSE(decode(truncated));
    EXPECT_FALSE(load_bitmap(std::filesystem::path(testing::TempDir()) / "no-such-file.bmp"));
}

TEST(LoadBitmap, NeedsNoVideoSubsystem) {
    const auto b = decode(make_bmp24(gradient(2, 2), false));
    ASSERT_TRUE(b);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(WritePng, RoundTripsEveryChannelExactly) {
    Bitmap b(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            b.set_pixel(x, y, {uint8_t(37 * x), uint8_t(51 * y), uint8_t(x * y), uint8_t(40 * x)});
    b.set_pixel(6, 4, {1, 2, 3, 0});  // invisible but with colour
    b.set_pixel(0, 4, {250, 251, 252, 255});
    const auto path = std::filesystem::path(testing::TempDir()) / "render_round_trip.png";
    ASSERT_TRUE(write_png(b, path));
    const auto back = load_bitmap(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, b);
    std::filesystem::remove(path);
}

TEST(WritePng, FailsCleanly) {
    EXPECT_FALSE(write_png(Bitmap(), std::filesystem::path(testing::TempDir()) / "empty.png"));
    EXPECT_FALSE(write_png(Bitmap(2, 2, kWhite), "/nonexistent-folder/x/y.png"));
}

TEST(Bitmap, SizeFillAndClear) {
    Bitmap b(3, 2, rgb(1, 2, 3));
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b.pixel(2, 1), rgb(1, 2, 3));
    b.clear(kTransparent);
    EXPECT_EQ(b.pixel(0, 0), kTransparent);
    EXPECT_TRUE(Bitmap(-4, 5).empty());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
