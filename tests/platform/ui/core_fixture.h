// A window system on the headless backend for the core tests: an application, a driver and
// a picture source that hands out plain coloured pictures.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless.h"
#include "platform/backend/headless_driver.h"
#include "platform/render/font.h"
#include "platform/ui/application.h"

namespace platform::ui::testing {

// Numbered pictures are 10 x 10 in a colour made from the number; files never exist. Counts the
// frames it is told were shown.
class FakePictures : public PictureSource {
public:
    Picture resource(int id) override {
        return make_picture(render::Bitmap(10, 10, render::rgb(id & 255, 0, 0)));
    }
    Picture named(std::string_view name) override {
        return make_picture(render::Bitmap(12, 12, render::rgb(0, 0, 200)));
    }
    Picture file(const std::filesystem::path& path) override { return nullptr; }
    void frame_shown() override { ++frames_shown; }
    int frames_shown = 0;
};

class CoreTest : public ::testing::Test {
protected:
    // What handlers saw, in order; declared first so forms destroyed with the application may
    // still write to it.
    std::vector<std::string> log;
    backend::HeadlessBackend backend;
    render::FontCache fonts;
    FakePictures pictures;
    Application app{backend, fonts, pictures};
    backend::HeadlessDriver driver{app, backend};

    render::Color frame_pixel(int x, int y) { return app.render_frame().pixel(x, y); }
};

// A form at the top-left corner of the screen, 400 x 300 pixels, black.
class PlainForm : public Form {
public:
    explicit PlainForm(Application& app, std::string name = "frmTest")
        : Form(app, std::move(name)) {
        Move(0, 0, 400 * kTwipsPerPixel, 300 * kTwipsPerPixel);
    }
};

}  // namespace platform::ui::testing
