// How long one busy 1024 x 768 frame takes to draw: a full-screen picture under 300 light
// controls, 100 labels and a picture box whose drawing layer holds 50 arcs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include "platform/backend/headless.h"
#include "platform/render/canvas.h"
#include "platform/render/font.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace {
namespace VARNMOOR_UNITY_ID {

using namespace platform;
using render::rgb;

class NoPictures : public ui::PictureSource {
public:
    ui::Picture resource(int) override { return nullptr; }
    ui::Picture named(std::string_view) override { return nullptr; }
    ui::Picture file(const std::filesystem::path&) override { return nullptr; }
};

// A background with some structure, so the blit is not of one flat colour.
ui::Picture backdrop() {
    auto b = std::make_shared<render::Bitmap>(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            b->set_pixel(x, y, rgb(20 + (x >> 4), 30 + (y >> 4), 60 + ((x ^ y) & 31)));
    return ui::make_picture(std::move(*b));
}

// A 32 x 32 icon with a transparent surround, as the map's unit icons have.
ui::Picture icon() {
    auto b = std::make_shared<render::Bitmap>(32, 32, render::kTransparent);
    render::Canvas c(*b);
    c.fill_circle(15.5, 15.5, 12, rgb(107, 99, 74));
    c.fill_rect({10, 14, 12, 4}, rgb(230, 220, 190));
    return ui::make_picture(std::move(*b));
}

class BusyForm : public ui::Form {
public:
    explicit BusyForm(ui::Application& app) : Form(app, "frmBusy") {
        Move(0, 0, 1024 * ui::kTwipsPerPixel, 768 * ui::kTwipsPerPixel);
        set_picture(backdrop());
        ui::Picture unit = icon();
        for (int i = 0; i < 100; ++i) {
            auto& img = add<ui::Image>(*this, "imgUnit");
            img.set_picture(unit);
            img.Move((i * 97) % 990, (i * 61) % 730, 32, 32);
            auto& shp = add<ui::Shape>(*this, "shpRing");
            shp.shape(i % 2 == 0 ? 3 : 4);
            shp.BorderColor(rgb(184, 115, 51));
            shp.Move((i * 53) % 960, (i * 89) % 700, 60, 60);
            auto& lin = add<ui::Line>(*this, "linTrack");
            lin.set_points((i * 37) % 1024, (i * 71) % 768, (i * 113) % 1024, (i * 29) % 768);
            lin.BorderColor(rgb(200, 200, 120));
        }
        for (int i = 0; i < 100; ++i) {
            auto& lbl = add<ui::Label>(*this, "lblName");
            lbl.Move(10 + (i % 5) * 200, 10 + (i / 5) * 36, 180, 16);
            lbl.Caption("Squadron " + std::to_string(i) + " - 16 aircraft");
            lbl.BackStyle(i % 3 == 0 ? 1 : 0);
            lbl.ForeColor(rgb(240, 230, 200));
        }
        auto& pic = add<ui::PictureBox>(*this, "picMap");
        pic.Move(600, 380, 400, 360);
        pic.BackColor(rgb(16, 24, 48));
        for (int i = 0; i < 50; ++i) {
            double start = (i % 12) * std::numbers::pi / 6;
            pic.Circle(200 + (i % 7) * 10, 180 + (i % 5) * 12, 20 + i * 3, rgb(120, 140, 90), start,
                       start + 2.0);
        }
    }
};

void BM_BusyFrame(benchmark::State& state) {
    backend::HeadlessBackend machine;
    render::FontCache fonts;
    NoPictures pictures;
    ui::Application app(machine, fonts, pictures);
    app.load<BusyForm>().Show();
    app.render_frame();  // the first frame fills the font cache
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(app.render_frame().data());
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    char label[64];
    std::snprintf(label, sizeof label, "%.3f ms per frame",
                  spent.count() / double(std::max<int64_t>(state.iterations(), 1)));
    state.SetLabel(label);
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
