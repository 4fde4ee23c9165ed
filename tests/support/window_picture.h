// Pictures of windows for review: a window's area of the frame on a grey margin, written as PNG
// to $VARNMOOR_SCREENSHOT_DIR when that is set, and returned so a test can look at its pixels.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace test_support {

// The window's area of the frame on the grey margin, written nowhere.
inline platform::render::Bitmap Window_Area_Picture(platform::ui::Application& app,
                                                    const platform::ui::Form& window) {
    namespace render = platform::render;
    constexpr int kMargin = 8;
    const render::Bitmap& frame = app.render_frame();
    const render::Rect r = window.screen_rect().intersect({0, 0, frame.width(), frame.height()});
    render::Bitmap picture(r.w + 2 * kMargin, r.h + 2 * kMargin, render::rgb(60, 60, 60));
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            picture.set_pixel(x + kMargin, y + kMargin, frame.pixel(r.x + x, r.y + y));
        }
    }
    return picture;
}

inline platform::render::Bitmap Window_Picture(platform::ui::Application& app,
                                               const platform::ui::Form& window,
                                               const std::string& name) {
    namespace render = platform::render;
    render::Bitmap picture = Window_Area_Picture(app, window);
    if (const char* dir = std::getenv("VARNMOOR_SCREENSHOT_DIR"); dir && *dir) {
        std::filesystem::create_directories(dir);
        render::write_png(picture, std::filesystem::path(dir) / (name + ".png"));
    }
    return picture;
}

}  // namespace test_support
