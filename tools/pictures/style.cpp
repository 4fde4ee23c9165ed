#include "style.h"

#include <algorithm>

namespace pictures {

Theme theme(std::string_view name) {
    if (name == "brit")
        return {kOlive, kOliveDark, rgb(160, 150, 116), rgb(34, 31, 22), kCopperDark, kTanLight};
    if (name == "germ")
        return {rgb(40, 44, 47), kNearBlack, kGreyBlueDark, rgb(0, 0, 0), kGreyBlueDark, kGreyBlue};
    return {rgb(78, 76, 66), rgb(46, 45, 39), rgb(150, 144, 124),
            rgb(20, 19, 16), kCopper,         kTanLight};
}

Color mix(Color a, Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return uint8_t(x + (y - x) * t + 0.5); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Color with_alpha(Color c, int alpha) {
    c.a = uint8_t(std::clamp(alpha, 0, 255));
    return c;
}

}  // namespace pictures
