// Lines, circles, arcs, ellipses, rounded boxes and polygons, checked against brute-force
// per-pixel definitions of each shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/render/canvas.h"
#include "render_test_util.h"

namespace {
namespace VARNMOOR_UNITY_ID {

using namespace platform::render;
using render_test::is_set;
using render_test::kBg;
using render_test::pixels_match;

constexpr Color kInk = rgb(250, 200, 0);
constexpr double kPi = std::numbers::pi;

// --- Lines -----------------------------------------------------------------------------------

struct LineCase {
    int x1, y1, x2, y2;
};

TEST(Line, WidthOneIsAConnectedRunIncludingBothEnds) {
    const LineCase cases[] = {
        {2, 5, 30, 5},  {30, 5, 2, 5},   {7, 1, 7, 28},   {3, 3, 25, 25}, {25, 3, 3, 25},
        {1, 2, 30, 11}, {30, 11, 1, 2},  {4, 1, 9, 29},   {9, 29, 4, 1},  {15, 15, 15, 15},
        {0, 31, 31, 0}, {2, 20, 29, 19}, {20, 30, 21, 0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        Bitmap b(32, 32, kBg);
        Canvas(b).line(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_TRUE(is_set(b, c.x1, c.y1, kInk));
        EXPECT_TRUE(is_set(b, c.x2, c.y2, kInk));
        const int dx = c.x2 - c.x1, dy = c.y2 - c.y1;
        const bool x_major = std::abs(dx) >= std::abs(dy);
        EXPECT_EQ(render_test::count_color(b, kInk), std::max(std::abs(dx), std::abs(dy)) + 1);
        // One pixel per step of the major axis, never more than half a pixel off the ideal line.
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (!is_set(b, x, y, kInk)) continue;
                if (x_major && dx != 0) {
                    const double ideal = c.y1 + double(x - c.x1) * dy / dx;
                    EXPECT_LE(std::fabs(y - ideal), 0.5) << x << "," << y;
                } else if (dy != 0) {
                    const double ideal = c.x1 + double(y - c.y1) * dx / dy;
                    EXPECT_LE(std::fabs(x - ideal), 0.5) << x << "," << y;
                }
            }
        }
    }
}

TEST(Line, ThickLinesHaveSquareEnds) {
    struct Case {
        const char* name;
        LineCase line;
        int width;
        Rect covered;
    };
    const Case cases[] = {
        {"horizontal width 2", {10, 10, 20, 10}, 2, {9, 9, 12, 2}},
        {"horizontal width 3", {10, 10, 20, 10}, 3, {9, 9, 13, 3}},
        {"reversed width 3", {20, 10, 10, 10}, 3, {9, 9, 13, 3}},
        {"vertical width 4", {15, 5, 15, 25}, 4, {13, 3, 4, 24}},
        {"a point width 5", {12, 12, 12, 12}, 5, {10, 10, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(32, 32, kBg);
        Canvas(b).line(c.line.x1, c.line.y1, c.line.x2, c.line.y2, kInk, c.width);
        EXPECT_TRUE(pixels_match(
            b, [&](int x, int y) { return c.covered.contains(x, y); }, kInk));
    }
}

TEST(Line, ThickDiagonalCoversTheRotatedRectangle) {
    Bitmap b(40, 40, kBg);
    const double x1 = 6, y1 = 30, x2 = 33, y2 = 9, half = 2.5;
    Canvas(b).line(x1, y1, x2, y2, kInk, 5);
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const double along = (x - x1) * ux + (y - y1) * uy;
            const double across = std::fabs(-(x - x1) * uy + (y - y1) * ux);
            const bool clearly_in =
                along > -half + 0.01 && along < len + half - 0.01 && across < half - 0.01;
            const bool clearly_out =
                along < -half - 0.01 || along > len + half + 0.01 || across > half + 0.01;
            if (clearly_in) {
                EXPECT_TRUE(is_set(b, x, y, kInk)) << x << "," << y;
            }
            if (clearly_out) {
                EXPECT_FALSE(is_set(b, x, y, kInk)) << x << "," << y;
            }
        }
    }
}

TEST(Line, FarEndPointsOnlyDrawTheVisibleStretch) {
    Bitmap b(50, 40, kBg);
    Canvas canvas(b);
    canvas.line(-1e9, 20, 1e9, 20, kInk);
    canvas.line(10, -3e12, 10, 4e12, kInk);
    canvas.line(-1e300, -1e300, 1e300, 1e300, kInk, 3);  // nothing may overflow
    canvas.line(NAN, 0, 5, 5, kInk);
    for (int x = 0; x < 50; ++x) EXPECT_TRUE(is_set(b, x, 20, kInk)) << x;
    for (int y = 0; y < 40; ++y) EXPECT_TRUE(is_set(b, 10, y, kInk)) << y;
    EXPECT_FALSE(is_set(b, 0, 39, kInk));
    EXPECT_FALSE(is_set(b, 49, 0, kInk));
}

TEST(Polyline, TranslucentCornersAreBlendedOnce) {
    Bitmap b(20, 20, kBlack);
    const Point pts[] = {{2, 2}, {15, 2}, {15, 15}, {2, 15}};
    Canvas(b).polyline(pts, {255, 255, 255, 128});
    EXPECT_TRUE(pixels_match(
        b,
        [](int x, int y) {
            return ((y == 2 || y == 15) && x >= 2 && x <= 15) || (x == 15 && y >= 2 && y <= 15);
        },
        rgb(128, 128, 128), kBlack));
}

// --- Circles and arcs ------------------------------------------------------------------------

struct ArcCase {
    const char* name;
    double cx, cy, r;
    int width;
    double start, end;
};

double normalized(double a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

// Whether the pixel at (x, y) belongs to the arc: on the ring by distance, inside the sector by
// angle. `unsure` marks pixels too close to a boundary ray for the test to insist either way.
bool on_arc(const ArcCase& c, int x, int y, bool& unsure) {
    const double u = x - c.cx, v = c.cy - y;
    const double d2 = u * u + v * v;
    const double ro = c.r + c.width / 2.0, ri = std::max(0.0, c.r - c.width / 2.0);
    unsure = false;
    if (d2 >= ro * ro || d2 < ri * ri) return false;
    if (std::fabs(c.end - c.start) >= 2 * kPi) return true;
    const double a = (u == 0 && v == 0) ? 0 : normalized(std::atan2(v, u));
    const double s = normalized(c.start), e = normalized(c.end);
    for (double edge : {s, e}) {
        double gap = std::fabs(a - edge);
        gap = std::min(gap, 2 * kPi - gap);
        if (gap * std::sqrt(d2) < 1e-6) unsure = true;
    }
    return s <= e ? (a >= s && a <= e) : (a >= s || a <= e);
}

::testing::AssertionResult arc_matches(const Bitmap& b, const ArcCase& c, Rect clip, Point origin) {
    int wrong = 0;
    std::string where;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            bool unsure = false;
            const bool in = clip.contains(x, y) && on_arc(c, x - origin.x, y - origin.y, unsure);
            if (unsure) continue;
            if (is_set(b, x, y, kInk) != in && ++wrong <= 5)
                where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels wrong:" << where;
}

const ArcCase kArcs[] = {
    {"quarter", 80, 60, 40, 1, 0, kPi / 2},
    {"wraps through zero", 80, 60, 40, 3, 6.1, 3},
    {"thick long way", 80, 60, 30, 7, 1, 5},
    {"negative start", 80, 60, 25, 2, -1, 1},
    {"centre far left and below", -60, 250, 300, 3, 0.2, 1.4},
    {"radius 600 above the canvas", 80, -520, 600, 7, 4.2, 4.75},
    {"radius 600 wrapping, centre off the right", 700, 60, 600, 5, 2.0, 1.0},
    {"full turn", 70, 50, 33, 2, 0, 2 * kPi},
    {"fractional centre", 80.5, 60.25, 20.7, 4, 0.3, 4.0},
    {"thicker than the radius", 80, 60, 3, 9, 0.5, 2.5},
};

TEST(Arc, MatchesTheRingAndSectorDefinition) {
    for (const ArcCase& c : kArcs) {
        SCOPED_TRACE(c.name);
        Bitmap b(160, 120, kBg);
        Canvas(b).arc(c.cx, c.cy, c.r, c.start, c.end, kInk, c.width);
        EXPECT_TRUE(arc_matches(b, c, {0, 0, 160, 120}, {}));
    }
}

TEST(Arc, ClipAndOriginDoNotChangeWhichPixelsAreDrawn) {
    const Rect clip{13, 9, 100, 70};
    const Point origin{-7, 11};
    for (const ArcCase& c : kArcs) {
        SCOPED_TRACE(c.name);
        Bitmap b(160, 120, kBg);
        Canvas(b, clip, origin).arc(c.cx, c.cy, c.r, c.start, c.end, kInk, c.width);
        EXPECT_TRUE(arc_matches(b, c, clip, origin));
    }
}

TEST(Arc, NamedPointsOfTheSector) {
    struct Case {
        const char* name;
        double start, end;
        double angle;
        bool drawn;
    };
    const Case cases[] = {
        {"quarter has angle 0", 0, kPi / 2, 0, true},
        {"quarter has the top", 0, kPi / 2, kPi / 2, true},
        {"quarter lacks the bottom", 0, kPi / 2, 3 * kPi / 2, false},
        {"quarter lacks the left", 0, kPi / 2, kPi, false},
        {"wrap covers 0", 6.1, 3, 0, true},
        {"wrap covers 1.5", 6.1, 3, 1.5, true},
        {"wrap covers 6.2", 6.1, 3, 6.2, true},
        {"wrap skips 4.5", 6.1, 3, 4.5, false},
        {"wrap skips 3.5", 6.1, 3, 3.5, false},
        {"short way skips 0", 3, 6.1, 0, false},
        {"short way has 4.5", 3, 6.1, 4.5, true},
    };
    const int cx = 50, cy = 50, r = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(100, 100, kBg);
        Canvas(b).arc(cx, cy, r, c.start, c.end, kInk);
        const int x = int(std::lround(cx + r * std::cos(c.angle)));
        const int y = int(std::lround(cy - r * std::sin(c.angle)));
        EXPECT_EQ(is_set(b, x, y, kInk), c.drawn) << "at " << x << "," << y;
    }
}

TEST(Circle, RingIsAsWideAsAsked) {
    for (int width : {1, 2, 3, 4, 7}) {
        for (double r : {5.0, 12.0, 30.0}) {
            SCOPED_TRACE(testing::Message() << "width " << width << " radius " << r);
            Bitmap b(80, 80, kBg);
            Canvas(b).circle(40, 40, r, kInk, width);
            // Along each axis the ring crosses exactly `width` pixels.
            int right = 0, up = 0, left = 0, down = 0;
            for (int i = 0; i < 40; ++i) {
                right += is_set(b, 40 + i, 40, kInk);
                up += is_set(b, 40, 40 - i, kInk);
                left += is_set(b, 40 - i, 40, kInk);
                down += is_set(b, 40, 40 + i, kInk);
            }
            EXPECT_EQ(right, width);
            EXPECT_EQ(up, right);
            EXPECT_EQ(left, right);
            EXPECT_EQ(down, right);
            EXPECT_FALSE(is_set(b, 40, 40, kInk));
            EXPECT_TRUE(is_set(b, 40 + int(r), 40, kInk));
        }
    }
}

TEST(Circle, FillCoversTheOutline) {
    Bitmap outline(60, 60, kBg), filled(60, 60, kBg);
    Canvas(outline).circle(30, 30, 20, kInk);
    Canvas(filled).fill_circle(30, 30, 20, kInk);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (is_set(outline, x, y, kInk)) {
                ASSERT_TRUE(is_set(filled, x, y, kInk)) << x << "," << y;
            }
    EXPECT_TRUE(is_set(filled, 30, 30, kInk));
    EXPECT_FALSE(is_set(filled, 30, 9, kInk));
    EXPECT_FALSE(is_set(filled, 45, 45, kInk));  // outside along the diagonal
}

// --- Ellipses and rounded boxes --------------------------------------------------------------

TEST(Ellipse, FillsItsBoundsAndNoMore) {
    for (Rect r : {Rect{10, 10, 21, 11}, Rect{3, 4, 8, 30}, Rect{5, 5, 1, 1}, Rect{5, 5, 40, 3}}) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h);
        Bitmap b(50, 50, kBg);
        Canvas(b).fill_ellipse(r, kInk);
        int minx = 99, miny = 99, maxx = -1, maxy = -1;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                if (is_set(b, x, y, kInk)) {
                    minx = std::min(minx, x), maxx = std::max(maxx, x);
                    miny = std::min(miny, y), maxy = std::max(maxy, y);
                    // Mirror images across both axes of the box are drawn too.
                    EXPECT_TRUE(is_set(b, r.x + r.right() - 1 - x, y, kInk));
                    EXPECT_TRUE(is_set(b, x, r.y + r.bottom() - 1 - y, kInk));
                }
        EXPECT_EQ((Rect{minx, miny, maxx - minx + 1, maxy - miny + 1}), r);
    }
}

TEST(Ellipse, OutlineOfASquareBoxIsTheCircle) {
    Bitmap e(50, 50, kBg), c(50, 50, kBg);
    Canvas(e).draw_ellipse({5, 5, 31, 31}, kInk, 3);
    // The outline lies inside the box: radius 15.5 less half the width.
    Canvas(c).circle(20, 20, 14, kInk, 3);
    EXPECT_EQ(e, c);
}

TEST(RoundRect, CornersAreCutAndEdgesKept) {
    const Rect r{4, 6, 30, 20};
    Bitmap b(40, 40, kBg);
    Canvas(b).fill_round_rect(r, 6, kInk);
    for (Point corner : {Point{r.x, r.y}, Point{r.right() - 1, r.y}, Point{r.x, r.bottom() - 1},
                         Point{r.right() - 1, r.bottom() - 1}, Point{r.x + 1, r.y + 1}})
        EXPECT_FALSE(is_set(b, corner.x, corner.y, kInk)) << corner.x << "," << corner.y;
    for (Point edge : {Point{r.x + 15, r.y}, Point{r.x, r.y + 10}, Point{r.right() - 1, r.y + 10},
                       Point{r.x + 15, r.bottom() - 1}, Point{r.x + 6, r.y}})
        EXPECT_TRUE(is_set(b, edge.x, edge.y, kInk)) << edge.x << "," << edge.y;

    Bitmap square(40, 40, kBg), plain(40, 40, kBg);
    Canvas(square).fill_round_rect(r, 0, kInk);
    Canvas(plain).fill_rect(r, kInk);
    EXPECT_EQ(square, plain);
}

TEST(RoundRect, OutlineWithoutRadiusIsTheRectangleOutline) {
    for (int width : {1, 2, 4}) {
        SCOPED_TRACE(width);
        Bitmap round(40, 40, kBg), plain(40, 40, kBg);
        Canvas(round).draw_round_rect({3, 5, 25, 17}, 0, kInk, width);
        Canvas(plain).draw_rect({3, 5, 25, 17}, kInk, width);
        EXPECT_EQ(round, plain);
    }
}

// --- Polygons --------------------------------------------------------------------------------

// Even-odd rule at pixel centres: a pixel is inside when an odd number of edges cross its row
// at or left of it (edges own the rows from their top end up to, not including, their bottom).
bool inside_even_odd(const std::vector<Point>& pts, int x, int y) {
    int crossings = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point a = pts[i], b = pts[(i + 1) % pts.size()];
        if (a.y == b.y) continue;
        const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
        if (y < top || y >= bottom) continue;
        const double xc = a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (xc <= x) ++crossings;
    }
    return crossings % 2 == 1;
}

TEST(Polygon, FillFollowsTheEvenOddRule) {
    struct Case {
        const char* name;
        std::vector<Point> pts;
    };
    const Case cases[] = {
        {"square", {{2, 2}, {12, 2}, {12, 12}, {2, 12}}},
        {"triangle", {{20, 3}, {37, 30}, {4, 25}}},
        {"concave U", {{2, 2}, {10, 2}, {10, 20}, {20, 20}, {20, 2}, {28, 2}, {28, 28}, {2, 28}}},
        {"pentagram has a hollow centre", {{20, 2}, {31, 36}, {2, 15}, {38, 15}, {9, 36}}},
        {"bow tie", {{3, 3}, {35, 30}, {35, 3}, {3, 30}}},
        {"partly off the canvas", {{-20, -5}, {30, 10}, {60, 50}, {10, 45}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(40, 40, kBg);
        Canvas(b).fill_polygon(c.pts, kInk);
        EXPECT_TRUE(pixels_match(
            b, [&](int x, int y) { return inside_even_odd(c.pts, x, y); }, kInk));
    }
    Bitmap star(40, 40, kBg);
    Canvas(star).fill_polygon(cases[3].pts, kInk);
    EXPECT_FALSE(is_set(star, 20, 20, kInk));
    EXPECT_TRUE(is_set(star, 20, 8, kInk));
}

// --- Every shape: clipping and blending ------------------------------------------------------

struct ShapeCase {
    const char* name;
    std::function<void(Canvas&, Color)> draw;
};

const std::vector<ShapeCase>& all_shapes() {
    static const std::vector<ShapeCase> shapes = {
        {"fill_rect",
         [](Canvas& c, Color k) {
             c.fill_rect({-5, 8, 70, 30}, k);
         }},
        {"draw_rect",
         [](Canvas& c, Color k) {
             c.draw_rect({3, 2, 50, 40}, k, 3);
         }},
        {"line", [](Canvas& c, Color k) { c.line(-10, 3, 70, 44, k); }},
        {"steep line", [](Canvas& c, Color k) { c.line(20, -8, 31, 60, k); }},
        {"thick line", [](Canvas& c, Color k) { c.line(-3, 40, 58, 2, k, 6); }},
        {"polyline",
         [](Canvas& c, Color k) {
             const Point p[] = {{-4, 4}, {30, 25}, {55, -3}, {60, 48}};
             c.polyline(p, k, 2);
         }},
        {"circle", [](Canvas& c, Color k) { c.circle(30, 25, 27, k, 4); }},
        {"fill_circle", [](Canvas& c, Color k) { c.fill_circle(10, 40, 22, k); }},
        {"arc", [](Canvas& c, Color k) { c.arc(28, 22, 24, 5.5, 2.5, k, 5); }},
        {"ellipse",
         [](Canvas& c, Color k) {
             c.draw_ellipse({-6, 4, 60, 40}, k, 2);
         }},
        {"fill_ellipse",
         [](Canvas& c, Color k) {
             c.fill_ellipse({5, -9, 50, 40}, k);
         }},
        {"round rect",
         [](Canvas& c, Color k) {
             c.draw_round_rect({2, 2, 55, 45}, 9, k, 3);
         }},
        {"fill round rect",
         [](Canvas& c, Color k) {
             c.fill_round_rect({-8, 6, 50, 50}, 12, k);
         }},
        {"polygon",
         [](Canvas& c, Color k) {
             const Point p[] = {{-10, 5}, {58, 0}, {20, 60}, {35, 10}};
             c.fill_polygon(p, k);
         }},
    };
    return shapes;
}

// Drawn through a clipped canvas, a shape is the unclipped one cut to the clip: nothing leaks
// past any edge and nothing inside goes missing.
TEST(Shapes, ClippedDrawingIsTheFullDrawingCutToTheClip) {
    const Rect clips[] = {{5, 5, 30, 25}, {0, 0, 60, 12}, {40, 20, 20, 30}, {20, 10, 1, 30}};
    for (const ShapeCase& s : all_shapes()) {
        Bitmap full(60, 50, kBg);
        Canvas whole(full);
        s.draw(whole, kInk);
        for (const Rect& clip : clips) {
            SCOPED_TRACE(testing::Message() << s.name << " clip " << clip.x << "," << clip.y);
            Bitmap b(60, 50, kBg);
            Canvas clipped(b, clip);
            s.draw(clipped, kInk);
            EXPECT_TRUE(pixels_match(
                b, [&](int x, int y) { return clip.contains(x, y) && is_set(full, x, y, kInk); },
                kInk));
        }
    }
}

TEST(Shapes, TranslucentShapesBlendEachPixelOnce) {
    for (const ShapeCase& s : all_shapes()) {
        SCOPED_TRACE(s.name);
        Bitmap b(60, 50, kBlack);
        Canvas canvas(b);
        s.draw(canvas, {255, 255, 255, 128});
        int drawn = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 60; ++x) {
                const Color p = b.pixel(x, y);
                if (p == kBlack) continue;
                ++drawn;
                ASSERT_EQ(p, rgb(128, 128, 128)) << "at " << x << "," << y;
            }
        }
        EXPECT_GT(drawn, 0);
    }
}

TEST(Shapes, OriginShiftsEveryShape) {
    for (const ShapeCase& s : all_shapes()) {
        SCOPED_TRACE(s.name);
        Bitmap plain(100, 90, kBg), moved(100, 90, kBg);
        Canvas a(plain);
        s.draw(a, kInk);
        Canvas b = Canvas(moved).sub({17, 23, 83, 67});
        s.draw(b, kInk);
        EXPECT_TRUE(pixels_match(
            moved,
            [&](int x, int y) { return x >= 17 && y >= 23 && is_set(plain, x - 17, y - 23, kInk); },
            kInk));
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
