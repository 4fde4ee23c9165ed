// Colours and rectangles shared by the renderer and the control model.
#pragma once

#include <cstdint>

namespace platform::render {

// A colour with straight (not premultiplied) alpha. Pixels of a Bitmap store it as 0xAARRGGBB.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr uint32_t argb() const {
        return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
    }
    static constexpr Color from_argb(uint32_t v) {
        return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)};
    }
    // The game's colour numbers are red + 256 * green + 65536 * blue, as its records store them.
    static constexpr Color from_rgb_long(int32_t v) {
        return {uint8_t(v & 0xFF), uint8_t((v >> 8) & 0xFF), uint8_t((v >> 16) & 0xFF), 255};
    }
    constexpr int32_t rgb_long() const { return r + 256 * g + 65536 * b; }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color rgb(int r, int g, int b) {
    return {uint8_t(r), uint8_t(g), uint8_t(b), 255};
}
constexpr Color kTransparent{0, 0, 0, 0};
constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kWhite = rgb(255, 255, 255);

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
    constexpr Rect intersect(Rect o) const {
        int l = x > o.x ? x : o.x, t = y > o.y ? y : o.y;
        int r = right() < o.right() ? right() : o.right();
        int b = bottom() < o.bottom() ? bottom() : o.bottom();
        return {l, t, r > l ? r - l : 0, b > t ? b - t : 0};
    }
    constexpr Rect offset(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace platform::render
