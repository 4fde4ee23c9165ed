// Pixel arithmetic and span writers shared by the renderer's drawing files; not for other layers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/render/color.h"

namespace platform::render::detail {

// v / 255 rounded to nearest, exact for every v up to 255 * 255.
inline uint32_t div255(uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// Straight-alpha "source over destination" for a source alpha strictly between 0 and 255.
// The frame is opaque almost always, so that case is the short one; transparent layers (a
// picture box's drawing layer) take the general formula.
inline uint32_t blend_over(uint32_t dst, uint32_t sr, uint32_t sg, uint32_t sb, uint32_t sa) {
    const uint32_t da = dst >> 24;
    const uint32_t dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF;
    if (da == 255) {
        const uint32_t ia = 255 - sa;
        return 0xFF000000u | (div255(sr * sa + dr * ia) << 16) | (div255(sg * sa + dg * ia) << 8) |
               div255(sb * sa + db * ia);
    }
    if (da == 0) return (sa << 24) | (sr << 16) | (sg << 8) | sb;
    const uint32_t dw = div255(da * (255 - sa));  // what remains of the destination's weight
    const uint32_t oa = sa + dw;
    const uint32_t half = oa / 2;
    return (oa << 24) | (((sr * sa + dr * dw + half) / oa) << 16) |
           (((sg * sa + dg * dw + half) / oa) << 8) | ((sb * sa + db * dw + half) / oa);
}

inline uint32_t blend_over(uint32_t dst, uint32_t src) {
    return blend_over(dst, (src >> 16) & 0xFF, (src >> 8) & 0xFF, src & 0xFF, src >> 24);
}

// Writes n pixels of one colour: a plain fill when opaque, a blend otherwise.
inline void fill_span(uint32_t* d, int n, Color c) {
    if (n <= 0 || c.a == 0) return;
    if (c.a == 255) {
        std::fill_n(d, n, c.argb());
        return;
    }
    for (int i = 0; i < n; ++i) d[i] = blend_over(d[i], c.r, c.g, c.b, c.a);
}

// Composes n source pixels over the destination. Rows that are wholly opaque (the common case
// for backgrounds and maps) are copied with memcpy; others go pixel by pixel.
inline void blend_row(uint32_t* d, const uint32_t* s, int n) {
    if (n <= 0) return;
    uint32_t all = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) all &= s[i];
    if ((all >> 24) == 255) {
        std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
        return;
    }
    for (int i = 0; i < n; ++i) {
        const uint32_t p = s[i];
        const uint32_t a = p >> 24;
        if (a == 255)
            d[i] = p;
        else if (a != 0)
            d[i] = blend_over(d[i], p);
    }
}

// Converts a coordinate that may be huge, infinite or NaN into an int inside [lo, hi].
inline int clamp_to_int(double v, int lo, int hi) {
    if (!(v > lo)) return lo;  // also catches NaN
    if (v >= hi) return hi;
    return int(v);
}

}  // namespace platform::render::detail
