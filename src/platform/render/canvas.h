// Drawing into a Bitmap through an origin and a clip rectangle: the software renderer's primitives.
#pragma once

#include <span>
#include <string_view>

#include "platform/render/bitmap.h"
#include "platform/render/font.h"

namespace platform::render {

// Coordinates are relative to the canvas origin; nothing is drawn outside the clip rectangle
// (in target pixels). Colours with alpha below 255 are blended over what is there.
class Canvas {
public:
    Canvas(Bitmap& target, Rect clip, Point origin = {});
    explicit Canvas(Bitmap& target);

    // A canvas for a child area: origin moved to r's corner, clip narrowed to r.
    Canvas sub(Rect r) const;
    Rect clip() const { return m_clip; }
    Point origin() const { return m_origin; }
    Bitmap& target() { return *m_target; }

    void pset(int x, int y, Color c);
    void fill_rect(Rect r, Color c);
    // Outline drawn inside r, width pixels thick.
    void draw_rect(Rect r, Color c, int width = 1);
    void fill_round_rect(Rect r, int radius, Color c);
    void draw_round_rect(Rect r, int radius, Color c, int width = 1);
    // A line with square ends, width pixels thick, centred on the ideal line; width 1 is Bresenham
    // including both end points.
    void line(double x1, double y1, double x2, double y2, Color c, int width = 1);
    void draw_ellipse(Rect bounds, Color c, int width = 1);
    void fill_ellipse(Rect bounds, Color c);
    void circle(double cx, double cy, double radius, Color c, int width = 1);
    void fill_circle(double cx, double cy, double radius, Color c);
    // Angles in radians, counted counter-clockwise from +x as seen on screen (y grows downwards,
    // so a point at angle a is (cx + r cos a, cy - r sin a)). The arc runs counter-clockwise from
    // start to end; when start > end it wraps through 0. The centre may lie far off the canvas.
    void arc(double cx, double cy, double radius, double start, double end, Color c, int width = 1);
    void fill_polygon(std::span<const Point> points, Color c);
    void polyline(std::span<const Point> points, Color c, int width = 1);

    // Pictures, alpha blended; scaled with nearest-neighbour sampling to dest.
    void blit(const Bitmap& src, int x, int y);
    void blit(const Bitmap& src, Rect src_rect, int x, int y);
    void blit_scaled(const Bitmap& src, Rect dest);
    // A picture tiled from (x0, y0) over r.
    void tile(const Bitmap& src, Rect r, int x0 = 0, int y0 = 0);

    // Text with its top-left corner at (x, y); returns its size.
    TextSize text(FontCache& fonts, const FontSpec& font, std::string_view utf8, int x, int y,
                  Color c);

private:
    Bitmap* m_target;
    Rect m_clip;
    Point m_origin;
};

}  // namespace platform::render
