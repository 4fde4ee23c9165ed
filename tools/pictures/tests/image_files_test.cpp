#include "image_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/bitmap.h"

namespace pictures {
namespace {

using platform::render::Bitmap;
using platform::render::rgb;

// A small picture with a transparent border, an opaque red-green-blue inside and one
// half-transparent pixel: every part of the encoding shows up in a round trip.
Bitmap sample() {
    Bitmap b(7, 5);
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 6; ++x) b.set_pixel(x, y, rgb(200, 40 * x, 30 * y));
    b.set_pixel(3, 2, {10, 20, 30, 128});
    return b;
}

TEST(ImageFiles, IconAndBitmapFilesKeepColoursAndTransparency) {
    auto dir = std::filesystem::path(testing::TempDir()) / "picture_files";
    std::filesystem::create_directories(dir);
    const Bitmap b = sample();
    for (const char* name : {"sample.ico", "sample.bmp", "sample.png"}) {
        SCOPED_TRACE(name);
        auto path = dir / name;
        ASSERT_TRUE(write_picture(b, path));
        auto back = platform::render::load_bitmap(path);
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(back->width(), b.width());
        ASSERT_EQ(back->height(), b.height());
        EXPECT_EQ(back->pixel(0, 0).a, 0) << "corner must stay transparent";
        EXPECT_EQ(back->pixel(6, 4).a, 0);
        EXPECT_EQ(back->pixel(1, 1), b.pixel(1, 1)) << "rows must not be flipped";
        EXPECT_EQ(back->pixel(5, 3), b.pixel(5, 3));
        auto half = back->pixel(3, 2);
        EXPECT_NEAR(half.a, 128, 2);
    }
}

TEST(ImageFiles, IconMaskMarksTheTransparentPixels) {
    auto bytes = encode_ico(sample());
    // Directory (6), entry (16), header (40), 7 x 5 pixels of 4 bytes, then 5 mask rows of 4.
    ASSERT_EQ(bytes.size(), 6u + 16 + 40 + 7 * 5 * 4 + 5 * 4);
    size_t mask = 6 + 16 + 40 + 7 * 5 * 4;
    // Rows are stored bottom-up: the first mask row is the picture's last (all transparent),
    // the second its row 3 (transparent only at x 0 and 6).
    EXPECT_EQ(bytes[mask], 0xFE);
    EXPECT_EQ(bytes[mask + 4], 0x82);
}

}  // namespace
}  // namespace pictures
