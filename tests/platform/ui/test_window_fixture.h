// The test window on the headless backend, with helpers to reach rows and read the frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless.h"
#include "platform/backend/headless_driver.h"
#include "platform/render/font.h"
#include "platform/ui/application.h"
#include "test_window.h"

namespace platform::ui::testing {

// Every picture asked for by number or name is a small grey square; files never exist.
class PlainPictures : public PictureSource {
public:
    Picture resource(int) override { return square(); }
    Picture named(std::string_view) override { return square(); }
    Picture file(const std::filesystem::path&) override { return nullptr; }

private:
    static Picture square() { return make_picture(render::Bitmap(8, 8, render::rgb(90, 90, 90))); }
};

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override { win.Show(); }

    backend::HeadlessBackend backend;
    render::FontCache fonts;
    PlainPictures pictures;
    Application app{backend, fonts, pictures};
    backend::HeadlessDriver driver{app, backend};
    TestWindow& win = app.load<TestWindow>();
    // What handlers saw, in order.
    std::vector<std::string> log;

    // The middle of a list's row in the list's pixels, assuming it is on view.
    static render::Point row_point(const ListBox& list, int row) {
        int rh = list.row_height();
        return {10, 2 + (row - list.TopIndex()) * rh + rh / 2};
    }
    void click_row(const ListBox& list, int row, int shift = 0) {
        render::Point p = row_point(list, row);
        driver.click_at(list, p.x, p.y, kLeftButton, shift);
    }
    // The frame as drawn now, cut to a control's rectangle on the screen.
    render::Bitmap grab(const Control& c) {
        const render::Bitmap& frame = app.render_frame();
        render::Point o = c.screen_origin();
        render::Bitmap out(c.Width(), c.Height());
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) out.set_pixel(x, y, frame.pixel(o.x + x, o.y + y));
        return out;
    }
};

}  // namespace platform::ui::testing
