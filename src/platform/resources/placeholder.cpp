#include "platform/resources/placeholder.h"

#include <algorithm>

namespace platform::resources {
namespace {

constexpr int kSquare = 8;

// Straight-alpha "over" of one text pixel onto an opaque pixel.
render::Color blend(render::Color under, render::Color over) {
    auto mix = [&](int a, int b) { return uint8_t((b * over.a + a * (255 - over.a)) / 255); };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
}

void print_label(render::Bitmap& picture, std::string_view label, render::FontCache& fonts) {
    render::FontSpec font;
    font.name = "Arial";
    font.size = 7;
    const render::Bitmap& text = fonts.render(font, label, render::kWhite);
    if (text.empty()) return;
    // Centred; a label wider than the picture shows its start, which carries the number.
    int x0 = std::max(0, (picture.width() - text.width()) / 2);
    int y0 = (picture.height() - text.height()) / 2;
    int band_top = std::max(0, y0);
    int band_bottom = std::min(picture.height(), y0 + text.height());
    for (int y = band_top; y < band_bottom; ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.set_pixel(x, y, render::kBlack);
    }
    for (int ty = 0; ty < text.height(); ++ty) {
        int y = y0 + ty;
        if (y < 0 || y >= picture.height()) continue;
        for (int tx = 0; tx < text.width() && x0 + tx < picture.width(); ++tx) {
            int x = x0 + tx;
            picture.set_pixel(x, y, blend(picture.pixel(x, y), text.pixel(tx, ty)));
        }
    }
}

}  // namespace

render::Bitmap make_placeholder(int width, int height, std::string_view label,
                                render::FontCache* fonts) {
    if (width < 1) width = kPlaceholderSize;
    if (height < 1) height = kPlaceholderSize;
    render::Bitmap picture(width, height, render::kBlack);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            bool ink = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            if (border || ink) picture.set_pixel(x, y, kPlaceholderInk);
        }
    }
    if (fonts != nullptr && fonts->available() && !label.empty()) {
        print_label(picture, label, *fonts);
    }
    return picture;
}

}  // namespace platform::resources
