// Helpers for the renderer's tests: comparing bitmaps pixel by pixel against a predicate.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/bitmap.h"

namespace render_test {

using platform::render::Bitmap;
using platform::render::Color;

inline const Color kBg{10, 20, 30, 255};

// Every pixel where inside(x, y) holds must be `in`, every other one `out`. Reports how many
// differ and the first few, which says more than a single failed pixel.
inline ::testing::AssertionResult pixels_match(const Bitmap& b,
                                               const std::function<bool(int, int)>& inside,
                                               Color in, Color out = kBg) {
    int wrong = 0;
    std::string where;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const Color want = inside(x, y) ? in : out;
            if (b.pixel(x, y) != want) {
                if (++wrong <= 5)
                    where += " (" + std::to_string(x) + "," + std::to_string(y) +
                             ")=" + std::to_string(b.pixel(x, y).argb());
            }
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ:" << where;
}

inline int count_color(const Bitmap& b, Color c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == c) ++n;
    return n;
}

inline bool is_set(const Bitmap& b, int x, int y, Color c) {
    return x >= 0 && y >= 0 && x < b.width() && y < b.height() && b.pixel(x, y) == c;
}

}  // namespace render_test
