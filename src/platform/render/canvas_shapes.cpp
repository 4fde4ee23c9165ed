// Lines, circles, arcs, ellipses, rounded boxes and polygons. Every shape is turned into
// horizontal spans one target row at a time, only for the rows and columns inside the clip, so
// the cost follows the visible part of a shape (a radius-600 arc mostly off screen is cheap)
// and each pixel is written once, which keeps translucent shapes evenly blended.
//
// Coordinates: an integer coordinate is the centre of a pixel. A pixel belongs to a shape when
// its centre does, with half-open or strict bounds chosen so that a shape w pixels wide covers
// exactly w pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/render/pixel_ops.h"

namespace platform::render {

using detail::blend_over;
using detail::clamp_to_int;
using detail::fill_span;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
// Slack for pixels lying exactly on a boundary ray, so rounding in cos/sin does not drop them.
constexpr double kEdgeSlack = 1e-9;
// Coordinates beyond this are clipped geometrically before any integer arithmetic.
constexpr double kFar = 1 << 22;

// Paints clipped spans of one colour into the target.
struct SpanPainter {
    Bitmap& target;
    Rect clip;
    Color color;

    // Inclusive x range; any values, clipped here.
    void span(int y, int64_t x0, int64_t x1) const {
        if (y < clip.y || y >= clip.bottom()) return;
        x0 = std::max<int64_t>(x0, clip.x);
        x1 = std::min<int64_t>(x1, clip.right() - 1);
        if (x0 > x1) return;
        fill_span(target.row(y) + x0, int(x1 - x0 + 1), color);
    }
    void point(int64_t x, int64_t y) const {
        if (x < clip.x || y < clip.y || x >= clip.right() || y >= clip.bottom()) return;
        uint32_t& p = target.row(int(y))[x];
        if (color.a == 255)
            p = color.argb();
        else
            p = blend_over(p, color.r, color.g, color.b, color.a);
    }
    int first_col() const { return clip.x - 1; }
    int last_col() const { return clip.right(); }
};

// The rows y with |cy - y| < half_height, limited to the clip; false when there are none.
bool row_range(const Rect& clip, double cy, double half_height, int& y0, int& y1) {
    if (!(half_height > 0)) return false;
    y0 = clamp_to_int(std::floor(cy - half_height) + 1, clip.y, clip.bottom());
    y1 = clamp_to_int(std::ceil(cy + half_height) - 1, clip.y - 1, clip.bottom() - 1);
    return y0 <= y1;
}

// Fills a symmetric ring-like shape row by row. For each row offset v (cy - y), widths(v)
// gives the outer half width (pixels with |x - cx| < outer belong) and the inner half width of
// the hole (pixels with |x - cx| < inner are left out; none when not positive).
template <class Widths>
void ring_rows(const SpanPainter& p, double cx, double cy, double half_height, Widths widths) {
    int y0 = 0, y1 = 0;
    if (!row_range(p.clip, cy, half_height, y0, y1)) return;
    const int lo = p.first_col(), hi = p.last_col();
    for (int y = y0; y <= y1; ++y) {
        const auto [outer, inner] = widths(cy - y);
        if (!(outer > 0)) continue;
        const int xa = clamp_to_int(std::floor(cx - outer) + 1, lo, hi);
        const int xb = clamp_to_int(std::ceil(cx + outer) - 1, lo, hi);
        if (inner > 0) {
            const int gl = clamp_to_int(std::floor(cx - inner) + 1, lo, hi);
            const int gr = clamp_to_int(std::ceil(cx + inner) - 1, lo, hi);
            p.span(y, xa, gl - 1);
            p.span(y, gr + 1, xb);
        } else {
            p.span(y, xa, xb);
        }
    }
}

struct HalfWidths {
    double outer = 0, inner = 0;
};

HalfWidths circle_widths(double v, double ro, double ri) {
    const double o2 = ro * ro - v * v;
    if (o2 <= 0) return {};
    const double i2 = ri * ri - v * v;
    return {std::sqrt(o2), i2 > 0 ? std::sqrt(i2) : 0.0};
}

// Half width of an ellipse with semi-axes a, b at row offset v; 0 outside.
double ellipse_half(double v, double a, double b) {
    if (!(a > 0) || !(b > 0)) return 0;
    const double t = v / b;
    const double q = 1 - t * t;
    return q > 0 ? a * std::sqrt(q) : 0.0;
}

// Half width of a box of half sizes hw, hh with corners rounded to radius r, at row offset v.
double round_box_half(double v, double hw, double hh, double r) {
    if (!(hw > 0) || !(hh > 0)) return 0;
    const double av = std::fabs(v);
    if (av >= hh) return 0;
    r = std::clamp(r, 0.0, std::min(hw, hh));
    const double straight = hh - r;
    if (av <= straight) return hw;
    const double dy = av - straight;
    return hw - r + std::sqrt(std::max(0.0, r * r - dy * dy));
}

// Clips a segment to box (Liang-Barsky); false when nothing is left.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double l, double t, double r,
                  double b) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const std::array<double, 4> ps{-dx, dx, -dy, dy};
    const std::array<double, 4> qs{x1 - l, r - x1, y1 - t, b - y1};
    for (size_t i = 0; i < 4; ++i) {
        if (ps[i] == 0) {
            if (qs[i] < 0) return false;
            continue;
        }
        const double u = qs[i] / ps[i];
        if (ps[i] < 0)
            t0 = std::max(t0, u);
        else
            t1 = std::min(t1, u);
        if (t0 > t1) return false;
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

int64_t floor_div(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Bresenham between two pixels, both included, walking only the columns (or rows) inside the
// clip. The minor coordinate of step k is the major one rounded: exactly what the incremental
// algorithm produces, but it can start anywhere along the line. A pixel equal to skip is left
// out, so joined polyline segments do not blend their shared corner twice.
void bresenham(const SpanPainter& p, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
               const Point* skip) {
    const bool x_major = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
    // Work in (major, minor) coordinates; swap the axes for steep lines.
    int64_t a0 = x_major ? x0 : y0, b0 = x_major ? y0 : x0;
    int64_t a1 = x_major ? x1 : y1, b1 = x_major ? y1 : x1;
    if (a1 < a0) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const int64_t da = a1 - a0, db = b1 - b0;
    const int64_t lo = x_major ? p.clip.x : p.clip.y;
    const int64_t hi = (x_major ? p.clip.right() : p.clip.bottom()) - 1;
    const int64_t first = std::max(a0, lo), last = std::min(a1, hi);
    if (first > last) return;
    auto plot = [&](int64_t a, int64_t b) {
        const int64_t x = x_major ? a : b, y = x_major ? b : a;
        if (skip && x == skip->x && y == skip->y) return;
        p.point(x, y);
    };
    if (da == 0) {
        plot(a0, b0);
        return;
    }
    const int64_t two_da = 2 * da;
    const int64_t num = 2 * (first - a0) * db + da;
    int64_t b = b0 + floor_div(num, two_da);
    int64_t rem = num - floor_div(num, two_da) * two_da;
    for (int64_t a = first; a <= last; ++a) {
        plot(a, b);
        rem += 2 * db;
        if (db >= 0) {
            if (rem >= two_da) {
                rem -= two_da;
                ++b;
            }
        } else if (rem < 0) {
            rem += two_da;
            --b;
        }
    }
}

struct DPoint {
    double x, y;
};

// Fills a convex polygon: rows y with ymin <= y < ymax, columns xl <= x < xr.
void fill_convex(const SpanPainter& p, std::span<const DPoint> pts) {
    double ymin = kInf, ymax = -kInf;
    for (const DPoint& q : pts) {
        ymin = std::min(ymin, q.y);
        ymax = std::max(ymax, q.y);
    }
    const int y0 = clamp_to_int(std::ceil(ymin), p.clip.y, p.clip.bottom());
    const int y1 = clamp_to_int(std::ceil(ymax) - 1, p.clip.y - 1, p.clip.bottom() - 1);
    for (int y = y0; y <= y1; ++y) {
        double xl = kInf, xr = -kInf;
        for (size_t i = 0; i < pts.size(); ++i) {
            const DPoint& a = pts[i];
            const DPoint& b = pts[(i + 1) % pts.size()];
            const double ey0 = std::min(a.y, b.y), ey1 = std::max(a.y, b.y);
            if (!(y >= ey0 && y < ey1)) continue;
            const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (!(xl < xr)) continue;
        p.span(y, clamp_to_int(std::ceil(xl), p.first_col(), p.last_col()),
               clamp_to_int(std::ceil(xr) - 1, p.first_col(), p.last_col()));
    }
}

// A thick segment: a rectangle centred on the ideal line, extended by half the width past
// both end points (square ends).
void thick_line(const SpanPainter& p, double x1, double y1, double x2, double y2, int width) {
    const double half = width / 2.0;
    double ux = x2 - x1, uy = y2 - y1;
    const double len = std::hypot(ux, uy);
    if (len > 0) {
        ux /= len;
        uy /= len;
    } else {
        ux = 1;
        uy = 0;
    }
    const double ax = ux * half, ay = uy * half;  // along the line
    const double nx = -ay, ny = ax;               // across it
    const std::array<DPoint, 4> quad{
        DPoint{x1 - ax + nx, y1 - ay + ny}, DPoint{x2 + ax + nx, y2 + ay + ny},
        DPoint{x2 + ax - nx, y2 + ay - ny}, DPoint{x1 - ax - nx, y1 - ay - ny}};
    fill_convex(p, quad);
}

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// One segment in target coordinates, far ends cut off first so integers never overflow.
void segment(const SpanPainter& p, double x1, double y1, double x2, double y2, int width,
             const Point* skip) {
    if (!finite(x1, y1, x2, y2)) return;
    const double margin = width + 4.0;
    const bool far = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)}) > kFar;
    if (far && !clip_segment(x1, y1, x2, y2, p.clip.x - margin, p.clip.y - margin,
                             p.clip.right() + margin, p.clip.bottom() + margin))
        return;
    if (width <= 1)
        bresenham(p, std::llround(x1), std::llround(y1), std::llround(x2), std::llround(y2), skip);
    else
        thick_line(p, x1, y1, x2, y2, width);
}

double normalize_angle(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    if (a >= kTwoPi) a = 0;
    return a;
}

// Closed integer column range; empty when lo > hi.
struct Cols {
    int64_t lo = 1, hi = 0;
    bool empty() const { return lo > hi; }
};

// The counter-clockwise sector between two angles, as one or two plain angle intervals.
class Sector {
public:
    Sector(double start, double end) {
        const double s = normalize_angle(start), e = normalize_angle(end);
        if (s <= e) {
            m_parts[0] = make_part(s, e);
            m_count = 1;
        } else {
            m_parts[0] = make_part(s, kTwoPi);
            m_parts[1] = make_part(0, e);
            m_count = 2;
        }
    }

    bool contains(double a) const {
        for (int i = 0; i < m_count; ++i)
            if (a >= m_parts[i].a && a <= m_parts[i].b) return true;
        return false;
    }

    // Columns of row offset v (cy - y, may be 0) whose pixel angle lies in the sector, as up
    // to two disjoint ranges; returns how many.
    int columns(double cx, double v, int lo, int hi, std::array<Cols, 2>& out) const {
        int n = 0;
        for (int i = 0; i < m_count; ++i) {
            const Cols c = part_columns(m_parts[i], cx, v, lo, hi);
            if (!c.empty()) out[size_t(n++)] = c;
        }
        if (n == 2) {
            if (out[1].lo < out[0].lo) std::swap(out[0], out[1]);
            if (out[1].lo <= out[0].hi) {  // touching at the wrap: paint the overlap once
                out[0].hi = std::max(out[0].hi, out[1].hi);
                n = 1;
            }
        }
        return n;
    }

private:
    struct Part {
        double a = 0, b = 0;
        double cot_a = 0, cot_b = 0;  // computed once: every row needs them
    };

    // At 0, pi and 2 pi the cotangent is never used: those rays bound rows as infinities.
    static double cot(double a) {
        const double sn = std::sin(a);
        return sn == 0 ? 0.0 : std::cos(a) / sn;
    }
    static Part make_part(double a, double b) { return {a, b, cot(a), cot(b)}; }

    // Along a row above the centre the angle falls from pi to 0 as x grows; below it, it rises
    // from pi to 2 pi. On either, the ray at angle t crosses at u = v cot t.
    static Cols part_columns(Part p, double cx, double v, int lo, int hi) {
        double ul = 0, ur = 0;
        if (v > 0) {
            if (p.a >= kPi || p.b <= 0) return {};
            ul = p.b >= kPi ? -kInf : v * p.cot_b;
            ur = p.a <= 0 ? kInf : v * p.cot_a;
        } else if (v < 0) {
            if (p.b <= kPi || p.a >= kTwoPi) return {};
            ul = p.a <= kPi ? -kInf : v * p.cot_a;
            ur = p.b >= kTwoPi ? kInf : v * p.cot_b;
        } else {
            // The centre's own row: angle 0 to the right (and at the centre), pi to the left.
            const bool right = p.a <= 0, left = p.a <= kPi && p.b >= kPi;
            if (right && left) return {lo, hi};
            if (right) return {clamp_to_int(std::ceil(cx), lo, hi), hi};
            if (left) return {lo, clamp_to_int(std::ceil(cx) - 1, lo, hi)};
            return {};
        }
        return {clamp_to_int(std::ceil(cx + ul - kEdgeSlack), lo, hi),
                clamp_to_int(std::floor(cx + ur + kEdgeSlack), lo, hi)};
    }

    std::array<Part, 2> m_parts{};
    int m_count = 0;
};

}  // namespace

void Canvas::line(double x1, double y1, double x2, double y2, Color c, int width) {
    if (c.a == 0) return;
    const SpanPainter p{*m_target, m_clip, c};
    segment(p, x1 + m_origin.x, y1 + m_origin.y, x2 + m_origin.x, y2 + m_origin.y,
            std::max(width, 1), nullptr);
}

void Canvas::polyline(std::span<const Point> points, Color c, int width) {
    if (c.a == 0 || points.empty()) return;
    const SpanPainter p{*m_target, m_clip, c};
    width = std::max(width, 1);
    if (points.size() == 1) {
        segment(p, points[0].x + m_origin.x, points[0].y + m_origin.y, points[0].x + m_origin.x,
                points[0].y + m_origin.y, width, nullptr);
        return;
    }
    if (c.a < 255 && width > 1 && points.size() > 2) {
        // Thick segments overlap at their joints; draw the path as a mask first so that each
        // pixel is blended once.
        int64_t l = INT64_MAX, t = INT64_MAX, r = INT64_MIN, b = INT64_MIN;
        for (const Point& q : points) {
            l = std::min<int64_t>(l, int64_t(q.x) + m_origin.x - width);
            t = std::min<int64_t>(t, int64_t(q.y) + m_origin.y - width);
            r = std::max<int64_t>(r, int64_t(q.x) + m_origin.x + width + 1);
            b = std::max<int64_t>(b, int64_t(q.y) + m_origin.y + width + 1);
        }
        l = std::max<int64_t>(l, m_clip.x);
        t = std::max<int64_t>(t, m_clip.y);
        r = std::min<int64_t>(r, m_clip.right());
        b = std::min<int64_t>(b, m_clip.bottom());
        if (l >= r || t >= b) return;
        Bitmap mask(int(r - l), int(b - t));
        Canvas(mask, {0, 0, mask.width(), mask.height()},
               {m_origin.x - int(l), m_origin.y - int(t)})
            .polyline(points, kWhite, width);
        for (int y = 0; y < mask.height(); ++y) {
            const uint32_t* m = mask.row(y);
            uint32_t* d = m_target->row(int(t) + y) + l;
            for (int x = 0; x < mask.width(); ++x)
                if (m[x] != 0) d[x] = blend_over(d[x], c.r, c.g, c.b, c.a);
        }
        return;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Point a{points[i].x + m_origin.x, points[i].y + m_origin.y};
        const Point b{points[i + 1].x + m_origin.x, points[i + 1].y + m_origin.y};
        segment(p, a.x, a.y, b.x, b.y, width, i > 0 ? &a : nullptr);
    }
}

void Canvas::circle(double cx, double cy, double radius, Color c, int width) {
    if (c.a == 0 || !finite(cx, cy, radius, 0) || radius < 0) return;
    const double half = std::max(width, 1) / 2.0;
    const double ro = radius + half, ri = std::max(0.0, radius - half);
    const SpanPainter p{*m_target, m_clip, c};
    ring_rows(p, cx + m_origin.x, cy + m_origin.y, ro,
              [=](double v) { return circle_widths(v, ro, ri); });
}

void Canvas::fill_circle(double cx, double cy, double radius, Color c) {
    if (c.a == 0 || !finite(cx, cy, radius, 0) || radius < 0) return;
    // Half a pixel more than the radius, so the fill covers the same pixels as an outline of
    // width 1 drawn around it.
    const double ro = radius + 0.5;
    const SpanPainter p{*m_target, m_clip, c};
    ring_rows(p, cx + m_origin.x, cy + m_origin.y, ro,
              [=](double v) { return circle_widths(v, ro, 0); });
}

void Canvas::arc(double cx, double cy, double radius, double start, double end, Color c,
                 int width) {
    if (c.a == 0 || !finite(cx, cy, radius, 0) || !finite(start, end, 0, 0) || radius < 0) return;
    if (std::fabs(end - start) >= kTwoPi) {
        circle(cx, cy, radius, c, width);
        return;
    }
    const double half = std::max(width, 1) / 2.0;
    const double ro = radius + half, ri = std::max(0.0, radius - half);
    const double tx = cx + m_origin.x, ty = cy + m_origin.y;
    const Sector sector(start, end);

    // Rows of the annular sector's bounding box: its corners, plus the top and bottom of the
    // outer circle when the sector passes through them.
    double ymin = kInf, ymax = -kInf;
    for (double a : {start, end}) {
        for (double rho : {ri, ro}) {
            const double y = ty - rho * std::sin(a);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        }
    }
    if (sector.contains(kPi / 2)) ymin = ty - ro;
    if (sector.contains(3 * kPi / 2)) ymax = ty + ro;
    int y0 = 0, y1 = 0;
    if (!row_range(m_clip, ty, ro, y0, y1)) return;
    y0 = std::max(y0, clamp_to_int(std::floor(ymin - kEdgeSlack), m_clip.y, m_clip.bottom()));
    y1 = std::min(y1, clamp_to_int(std::ceil(ymax + kEdgeSlack), m_clip.y - 1, m_clip.bottom()));

    const SpanPainter p{*m_target, m_clip, c};
    const int lo = p.first_col(), hi = p.last_col();
    std::array<Cols, 2> ring{};
    std::array<Cols, 2> cols{};
    for (int y = y0; y <= y1; ++y) {
        const double v = ty - y;
        const HalfWidths w = circle_widths(v, ro, ri);
        if (!(w.outer > 0)) continue;
        const int xa = clamp_to_int(std::floor(tx - w.outer) + 1, lo, hi);
        const int xb = clamp_to_int(std::ceil(tx + w.outer) - 1, lo, hi);
        int rings = 1;
        ring[0] = {xa, xb};
        if (w.inner > 0) {
            ring[0].hi = clamp_to_int(std::floor(tx - w.inner), lo, hi);
            ring[1] = {clamp_to_int(std::ceil(tx + w.inner), lo, hi), xb};
            rings = 2;
        }
        const int n = sector.columns(tx, v, lo, hi, cols);
        for (int i = 0; i < rings; ++i)
            for (int j = 0; j < n; ++j)
                p.span(y, std::max(ring[size_t(i)].lo, cols[size_t(j)].lo),
                       std::min(ring[size_t(i)].hi, cols[size_t(j)].hi));
    }
}

void Canvas::fill_ellipse(Rect b, Color c) {
    if (c.a == 0 || b.empty()) return;
    const double a = b.w / 2.0, h = b.h / 2.0;
    const SpanPainter p{*m_target, m_clip, c};
    ring_rows(p, m_origin.x + b.x + (b.w - 1) / 2.0, m_origin.y + b.y + (b.h - 1) / 2.0, h,
              [=](double v) {
                  return HalfWidths{ellipse_half(v, a, h), 0};
              });
}

void Canvas::draw_ellipse(Rect b, Color c, int width) {
    if (c.a == 0 || b.empty()) return;
    const double t = std::max(width, 1);
    const double a = b.w / 2.0, h = b.h / 2.0;
    const SpanPainter p{*m_target, m_clip, c};
    ring_rows(p, m_origin.x + b.x + (b.w - 1) / 2.0, m_origin.y + b.y + (b.h - 1) / 2.0, h,
              [=](double v) {
                  return HalfWidths{ellipse_half(v, a, h), ellipse_half(v, a - t, h - t)};
              });
}

void Canvas::fill_round_rect(Rect r, int radius, Color c) {
    if (c.a == 0 || r.empty()) return;
    const double hw = r.w / 2.0, hh = r.h / 2.0, rad = std::max(radius, 0);
    const SpanPainter p{*m_target, m_clip, c};
    ring_rows(p, m_origin.x + r.x + (r.w - 1) / 2.0, m_origin.y + r.y + (r.h - 1) / 2.0, hh,
              [=](double v) {
                  return HalfWidths{round_box_half(v, hw, hh, rad), 0};
              });
}

void Canvas::draw_round_rect(Rect r, int radius, Color c, int width) {
    if (c.a == 0 || r.empty()) return;
    const double t = std::max(width, 1);
    const double hw = r.w / 2.0, hh = r.h / 2.0, rad = std::max(radius, 0);
    const double inner_rad = std::max(0.0, rad - t);
    const SpanPainter p{*m_target, m_clip, c};
    ring_rows(p, m_origin.x + r.x + (r.w - 1) / 2.0, m_origin.y + r.y + (r.h - 1) / 2.0, hh,
              [=](double v) {
                  return HalfWidths{round_box_half(v, hw, hh, rad),
                                    round_box_half(v, hw - t, hh - t, inner_rad)};
              });
}

void Canvas::fill_polygon(std::span<const Point> points, Color c) {
    if (c.a == 0 || points.size() < 3) return;
    struct Edge {
        int64_t y_top, y_end;  // rows y_top .. y_end - 1
        double x0, y0, dxdy;
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i], b = points[(i + 1) % points.size()];
        if (a.y == b.y) continue;
        const Point top = a.y < b.y ? a : b, bottom = a.y < b.y ? b : a;
        edges.push_back({int64_t(top.y) + m_origin.y, int64_t(bottom.y) + m_origin.y,
                         double(top.x) + m_origin.x, double(top.y) + m_origin.y,
                         double(bottom.x - top.x) / double(bottom.y - top.y)});
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(),
              [](const Edge& l, const Edge& r) { return l.y_top < r.y_top; });
    int64_t ymin = edges.front().y_top, ymax = ymin;
    for (const Edge& e : edges) ymax = std::max(ymax, e.y_end);
    const int64_t y0 = std::max<int64_t>(ymin, m_clip.y);
    const int64_t y1 = std::min<int64_t>(ymax, m_clip.bottom());

    const SpanPainter p{*m_target, m_clip, c};
    std::vector<const Edge*> active;
    std::vector<double> xs;
    size_t next = 0;
    for (int64_t y = y0; y < y1; ++y) {
        while (next < edges.size() && edges[next].y_top <= y) active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->y_end <= y; });
        xs.clear();
        for (const Edge* e : active) xs.push_back(e->x0 + (double(y) - e->y0) * e->dxdy);
        std::sort(xs.begin(), xs.end());
        // Even-odd: inside between the first and second crossing, the third and fourth...
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            p.span(int(y), clamp_to_int(std::ceil(xs[i]), p.first_col(), p.last_col()),
                   clamp_to_int(std::ceil(xs[i + 1]) - 1, p.first_col(), p.last_col()));
    }
}

}  // namespace platform::render
