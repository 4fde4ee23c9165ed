// Rectangles, points, pictures, clipping, origins and blending.
#include "platform/render/canvas.h"

#include <gtest/gtest.h>

#include "render_test_util.h"

namespace {
namespace VARNMOOR_UNITY_ID {

using namespace platform::render;
using render_test::kBg;
using render_test::pixels_match;

constexpr Color kInk = rgb(200, 40, 90);

struct FillCase {
    const char* name;
    Rect rect;
};

// The canvas clips to {5, 6, 10, 8} of a 20x20 target; rectangles poke out of every edge.
TEST(CanvasClip, FillRectNeverLeavesTheClip) {
    const Rect clip{5, 6, 10, 8};
    const FillCase cases[] = {
        {"inside", {7, 8, 3, 2}},       {"over left", {-4, 8, 12, 2}},
        {"over right", {12, 8, 40, 2}}, {"over top", {7, -30, 2, 40}},
        {"over bottom", {7, 10, 2, 9}}, {"everything", {-100, -100, 500, 500}},
        {"outside", {16, 16, 3, 3}},    {"touching right edge", {15, 6, 3, 3}},
        {"empty", {8, 8, 0, 5}},        {"negative size", {8, 8, -3, 5}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(20, 20, kBg);
        Canvas canvas(b, clip);
        canvas.fill_rect(c.rect, kInk);
        const Rect want = c.rect.intersect(clip);
        EXPECT_TRUE(pixels_match(
            b, [&](int x, int y) { return want.contains(x, y); }, kInk));
    }
}

TEST(CanvasClip, SubCanvasMovesOriginAndNarrowsClip) {
    Bitmap b(30, 30, kBg);
    Canvas root(b, {2, 2, 20, 20});
    Canvas child = root.sub({15, 10, 12, 6});  // sticks out past the parent's clip at x = 22
    EXPECT_EQ(child.origin(), (Point{15, 10}));
    EXPECT_EQ(child.clip(), (Rect{15, 10, 7, 6}));
    child.fill_rect({-50, -50, 200, 200}, kInk);
    EXPECT_TRUE(pixels_match(
        b, [](int x, int y) { return x >= 15 && x < 22 && y >= 10 && y < 16; }, kInk));

    // A grandchild counts from the child's origin.
    Bitmap c(30, 30, kBg);
    Canvas r2(c);
    Canvas grand = r2.sub({4, 5, 20, 20}).sub({3, 2, 4, 4});
    grand.pset(0, 0, kInk);
    grand.pset(4, 0, kInk);  // just outside the grandchild
    EXPECT_TRUE(pixels_match(
        c, [](int x, int y) { return x == 7 && y == 7; }, kInk));
}

TEST(CanvasClip, PsetOutsideTargetIsIgnored) {
    Bitmap b(4, 4, kBg);
    Canvas canvas(b, {-10, -10, 100, 100});  // a clip larger than the target is cut to it
    EXPECT_EQ(canvas.clip(), (Rect{0, 0, 4, 4}));
    for (Point p : {Point{-1, 0}, Point{0, -1}, Point{4, 0}, Point{0, 4}, Point{INT32_MAX, 1},
                    Point{INT32_MIN, 1}})
        canvas.pset(p.x, p.y, kInk);
    EXPECT_TRUE(pixels_match(
        b, [](int, int) { return false; }, kInk));
}

struct BlendCase {
    const char* name;
    uint32_t dst;
    Color src;
    uint32_t want;
};

TEST(CanvasBlend, SourceOverDestination) {
    const BlendCase cases[] = {
        {"opaque replaces", 0xFF102030, {1, 2, 3, 255}, 0xFF010203},
        {"invisible keeps", 0xFF102030, {1, 2, 3, 0}, 0xFF102030},
        {"half over black", 0xFF000000, {255, 255, 255, 128}, 0xFF808080},
        {"quarter over white", 0xFFFFFFFF, {0, 0, 0, 64}, 0xFFBFBFBF},
        {"onto transparent takes source", 0x00000000, {40, 50, 60, 100}, 0x6428323C},
        // Half blue over half red: alpha 128 + 63 (what shows of the red) = 191, colours by weight.
        {"onto translucent", 0x7FFF0000, {0, 0, 255, 128}, 0xBF5400AB},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(3, 1, Color::from_argb(c.dst));
        Canvas canvas(b);
        canvas.pset(0, 0, c.src);
        canvas.fill_rect({1, 0, 1, 1}, c.src);
        Bitmap pic(1, 1, c.src);
        canvas.blit(pic, 2, 0);
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.pixel(x, 0).argb(), c.want) << "x=" << x;
    }
}

TEST(CanvasRect, TranslucentOutlineBlendsEachPixelOnce) {
    for (int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        Bitmap b(20, 20, kBlack);
        Canvas canvas(b);
        canvas.draw_rect({2, 3, 12, 10}, {255, 255, 255, 128}, width);
        const Color once{128, 128, 128, 255};
        EXPECT_TRUE(pixels_match(
            b,
            [&](int x, int y) {
                const bool outer = x >= 2 && x < 14 && y >= 3 && y < 13;
                const bool inner =
                    x >= 2 + width && x < 14 - width && y >= 3 + width && y < 13 - width;
                return outer && !inner;
            },
            once, kBlack));
    }
}

TEST(CanvasRect, OutlineWiderThanHalfTheBoxFillsIt) {
    Bitmap b(10, 10, kBg);
    Canvas(b).draw_rect({1, 1, 6, 5}, kInk, 3);
    EXPECT_TRUE(pixels_match(
        b, [](int x, int y) { return x >= 1 && x < 7 && y >= 1 && y < 6; }, kInk));
}

// A 4x3 picture whose pixel (x, y) is unique, with one transparent and one translucent pixel.
Bitmap sample_picture() {
    Bitmap p(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) p.set_pixel(x, y, rgb(10 + x, 20 + y, 30));
    p.set_pixel(1, 1, kTransparent);
    p.set_pixel(2, 1, {255, 255, 255, 128});
    return p;
}

struct BlitCase {
    const char* name;
    Rect src_rect;
    int x, y;
};

TEST(CanvasBlit, CopiesTheVisiblePartOfTheSourceRect) {
    const Bitmap pic = sample_picture();
    const Rect clip{2, 2, 8, 6};
    const Point origin{1, 1};
    const BlitCase cases[] = {
        {"whole", {0, 0, 4, 3}, 3, 3},
        {"part", {1, 0, 2, 2}, 3, 3},
        {"source rect beyond the picture", {-2, -1, 10, 10}, 3, 3},
        {"cut at left and top", {0, 0, 4, 3}, 0, 0},
        {"cut at right and bottom", {0, 0, 4, 3}, 7, 5},
        {"fully outside", {0, 0, 4, 3}, 20, 3},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(12, 10, kBlack);
        Canvas canvas(b, clip, origin);
        canvas.blit(pic, c.src_rect, c.x, c.y);
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 0; x < b.width(); ++x) {
                // Which source pixel should land here, if any.
                const int sx = x - origin.x - c.x + c.src_rect.x;
                const int sy = y - origin.y - c.y + c.src_rect.y;
                Color want = kBlack;
                if (clip.contains(x, y) && c.src_rect.contains(sx, sy) && sx >= 0 && sy >= 0 &&
                    sx < 4 && sy < 3) {
                    const Color s = pic.pixel(sx, sy);
                    want = s.a == 0 ? kBlack : s.a == 255 ? s : Color{128, 128, 128, 255};
                }
                ASSERT_EQ(b.pixel(x, y), want) << "at " << x << "," << y;
            }
        }
    }
}

TEST(CanvasBlit, ScaledUsesNearestSourcePixel) {
    Bitmap pic(2, 2);
    pic.set_pixel(0, 0, rgb(1, 0, 0));
    pic.set_pixel(1, 0, rgb(2, 0, 0));
    pic.set_pixel(0, 1, rgb(3, 0, 0));
    pic.set_pixel(1, 1, rgb(4, 0, 0));

    Bitmap up(8, 8, kBg);
    Canvas(up).blit_scaled(pic, {1, 2, 6, 4});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool in = x >= 1 && x < 7 && y >= 2 && y < 6;
            const int want = 1 + (x >= 4 ? 1 : 0) + (y >= 4 ? 2 : 0);
            EXPECT_EQ(up.pixel(x, y), in ? rgb(want, 0, 0) : kBg) << x << "," << y;
        }
    }

    // Shrinking a 4x4 picture to 2x2 samples source pixels 1 and 3 along each axis.
    Bitmap big(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) big.set_pixel(x, y, rgb(x, y, 0));
    Bitmap down(2, 2, kBg);
    Canvas(down).blit_scaled(big, {0, 0, 2, 2});
    EXPECT_EQ(down.pixel(0, 0), rgb(1, 1, 0));
    EXPECT_EQ(down.pixel(1, 1), rgb(3, 3, 0));

    // Clipped: only the visible part is written, and it samples as if unclipped.
    Bitmap clipped(8, 8, kBg);
    Canvas(clipped, {4, 4, 4, 4}).blit_scaled(pic, {0, 0, 8, 8});
    EXPECT_EQ(clipped.pixel(3, 3), kBg);
    EXPECT_EQ(clipped.pixel(4, 4), rgb(4, 0, 0));
    EXPECT_EQ(clipped.pixel(7, 7), rgb(4, 0, 0));
}

TEST(CanvasTile, RepeatsFromTheTileOrigin) {
    Bitmap pic(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) pic.set_pixel(x, y, rgb(x, y, 7));
    for (Point tile_origin : {Point{0, 0}, Point{1, 1}, Point{-4, 5}}) {
        SCOPED_TRACE(testing::Message() << tile_origin.x << "," << tile_origin.y);
        Bitmap b(16, 12, kBg);
        Canvas canvas(b, {0, 0, 14, 12}, {2, 1});
        const Rect area{-1, 2, 20, 7};
        canvas.tile(pic, area, tile_origin.x, tile_origin.y);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                const int cx = x - 2, cy = y - 1;  // canvas coordinates
                Color want = kBg;
                if (x < 14 && area.contains(cx, cy)) {
                    const int sx = ((cx - tile_origin.x) % 3 + 3) % 3;
                    const int sy = ((cy - tile_origin.y) % 2 + 2) % 2;
                    want = rgb(sx, sy, 7);
                }
                ASSERT_EQ(b.pixel(x, y), want) << x << "," << y;
            }
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
