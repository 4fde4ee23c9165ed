// Drawing: the picture box's persistent layer, arcs, and what labels and shapes put on screen.
#include <cmath>
#include <numbers>
#include <string>

#include "../../support/skip_or_fail.h"
#include "core_fixture.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr render::Color kWhite = render::kWhite;
constexpr render::Color kBack = render::rgb(0, 0, 64);
constexpr double kPi = std::numbers::pi;

class DrawForm : public PlainForm {
public:
    explicit DrawForm(Application& app) : PlainForm(app) {
        picMap.Move(0, 0, 200, 200);
        picMap.BackColor(kBack);
        picMap.ForeColor(kWhite);
    }
    PictureBox& picMap = add<PictureBox>(*this, "picMap");
};

class DrawingTest : public CoreTest {
protected:
    DrawForm& form = app.load<DrawForm>();
    void SetUp() override { form.Show(); }

    // Whether anything but the background shows within a pixel of (x, y): lines of width 1 may
    // fall on either side of the ideal point.
    bool drawn_near(int x, int y) {
        const render::Bitmap& frame = app.render_frame();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (frame.pixel(x + dx, y + dy) != kBack) return true;
        return false;
    }
    // A point on the circle of radius r around (100, 100) at angle a.
    static render::Point on_circle(double a, double r = 50) {
        return {int(std::lround(100 + r * std::cos(a))), int(std::lround(100 - r * std::sin(a)))};
    }
};

TEST_F(DrawingTest, LayerSurvivesRedrawsUntilCls) {
    form.picMap.Line(10, 10, 60, 10);
    form.picMap.Line(20, 20, 40, 40, render::rgb(255, 0, 0), "BF");
    form.picMap.PSet(150, 150);
    for (int i = 0; i < 3; ++i) app.DoEvents();
    form.picMap.BackColor(render::rgb(0, 64, 0));  // a redraw of everything under the layer
    const render::Bitmap& frame = app.render_frame();
    EXPECT_EQ(frame.pixel(35, 10), kWhite);
    EXPECT_EQ(frame.pixel(30, 30), render::rgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(150, 150), kWhite);
    EXPECT_EQ(frame.pixel(100, 100), render::rgb(0, 64, 0));
    EXPECT_EQ(form.picMap.CurrentX(), 150);
    form.picMap.Cls();
    const render::Bitmap& cleared = app.render_frame();
    for (render::Point p : {render::Point{35, 10}, render::Point{30, 30}, render::Point{150, 150}})
        EXPECT_EQ(cleared.pixel(p.x, p.y), render::rgb(0, 64, 0));
    EXPECT_EQ(form.picMap.CurrentX(), 0);
    EXPECT_EQ(form.picMap.CurrentY(), 0);
}

// Cls leaves the whole layer empty, wherever the drawing reached: a wide ring, a box, a point and
// a line run off the edge, then drawing again starts from nothing.
TEST_F(DrawingTest, ClsEmptiesEveryPixelOfTheLayer) {
    const auto drawn_pixels = [this] {
        const render::Bitmap& layer = form.picMap.layer();
        int drawn = 0;
        for (int y = 0; y < layer.height(); ++y) {
            for (int x = 0; x < layer.width(); ++x) drawn += (layer.pixel(x, y).argb() >> 24) != 0;
        }
        return drawn;
    };
    form.picMap.DrawWidth(7);
    form.picMap.Circle(100, 100, 90, kWhite);
    form.picMap.Line(5, 5, 40, 30, render::rgb(255, 0, 0), "BF");
    form.picMap.PSet(199, 199);
    form.picMap.Line(-50, 120, 500, 130);
    ASSERT_GT(drawn_pixels(), 0);
    form.picMap.Cls();
    EXPECT_EQ(drawn_pixels(), 0);
    EXPECT_EQ(form.picMap.drawing_layer().used_tiles(), 0);
    form.picMap.PSet(10, 10);
    EXPECT_GT(drawn_pixels(), 0);
    form.picMap.Cls();
    EXPECT_EQ(drawn_pixels(), 0);
}

// The frame shows only the parts of the layer that were drawn on; whatever the primitive, the
// frame must still equal the whole layer laid over the background.
TEST_F(DrawingTest, FrameShowsEverythingDrawnInTheLayer) {
    struct Case {
        const char* what;
        std::function<void(PictureBox&)> draw;
    };
    const Case cases[] = {
        {"thick line across tile edges",
         [](PictureBox& p) {
             p.DrawWidth(5);
             p.Line(31, 0, 33, 199);
         }},
        {"arc centred off the picture",
         [](PictureBox& p) { p.Circle(-300, 95, 340, kWhite, 5.9, 0.4); }},
        {"wrapping arc", [](PictureBox& p) { p.Circle(64, 64, 40, kWhite, 3 * kPi / 2, kPi / 2); }},
        {"big dot on a tile corner",
         [](PictureBox& p) {
             p.DrawWidth(7);
             p.PSet(96, 96);
         }},
        {"filled box",
         [](PictureBox& p) { p.Line(60, 120, 199, 199, render::rgb(9, 9, 9), "BF"); }},
        {"printed text",
         [](PictureBox& p) {
             p.CurrentX(30);
             p.CurrentY(60);
             p.Print("Mosquito");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.picMap.Cls();
        form.picMap.DrawWidth(1);
        c.draw(form.picMap);
        render::Bitmap expected(200, 200, kBack);
        render::Canvas(expected).blit(form.picMap.layer(), 0, 0);
        const render::Bitmap& frame = app.render_frame();
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) wrong += frame.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(form.picMap.drawing_layer().used_tiles(), 0);
    }
}

TEST_F(DrawingTest, OutlinedBoxIsFilledOnlyWithSolidFillStyle) {
    form.picMap.FillColor(render::rgb(0, 255, 0));
    form.picMap.Line(10, 10, 50, 50, "B");
    form.picMap.FillStyle(0);
    form.picMap.Line(100, 10, 140, 50, "B");
    const render::Bitmap& frame = app.render_frame();
    EXPECT_EQ(frame.pixel(10, 30), kWhite);
    EXPECT_EQ(frame.pixel(50, 30), kWhite);
    EXPECT_EQ(frame.pixel(30, 30), kBack);
    EXPECT_EQ(frame.pixel(100, 30), kWhite);
    EXPECT_EQ(frame.pixel(120, 30), render::rgb(0, 255, 0));
}

TEST_F(DrawingTest, ArcsRunCounterClockwiseAndWrapThroughZero) {
    struct Case {
        const char* what;
        double start, end;
        std::vector<double> drawn, empty;  // angles along the circle
    };
    const Case cases[] = {
        {"first quadrant",
         0.0,
         kPi / 2,
         {kPi / 4, 0.1, kPi / 2 - 0.1},
         {kPi, 5 * kPi / 4, 3 * kPi / 2 + 0.2}},
        {"left half",
         kPi / 2,
         3 * kPi / 2,
         {3 * kPi / 4, kPi, 5 * kPi / 4},
         {0, kPi / 4, 7 * kPi / 4}},
        {"right half, wrapping",
         3 * kPi / 2,
         kPi / 2,
         {7 * kPi / 4, 0, kPi / 4},
         {3 * kPi / 4, kPi, 5 * kPi / 4}},
        {"narrow wrap",
         7 * kPi / 4,
         kPi / 4,
         {0, kPi / 8, 15 * kPi / 8},
         {kPi / 2, kPi, 3 * kPi / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.picMap.Cls();
        form.picMap.Circle(100, 100, 50, kWhite, c.start, c.end);
        for (double a : c.drawn) {
            render::Point p = on_circle(a);
            EXPECT_TRUE(drawn_near(p.x, p.y)) << "angle " << a;
        }
        for (double a : c.empty) {
            render::Point p = on_circle(a);
            EXPECT_FALSE(drawn_near(p.x, p.y)) << "angle " << a;
        }
    }
}

TEST_F(DrawingTest, ArcsCentredFarOffThePicture) {
    struct Case {
        const char* what;
        double cx, cy, r, start, end;
        render::Point drawn;
    };
    const Case cases[] = {
        {"centre far left", -1000, 100, 1100, -0.05 + 2 * kPi, 0.05, {100, 100}},
        {"centre far below", 100, 100000, 99900, kPi / 2 - 0.002, kPi / 2 + 0.002, {100, 100}},
        {"centre above, arc through the bottom",
         100,
         -5000,
         5150,
         3 * kPi / 2 - 0.01,
         3 * kPi / 2 + 0.01,
         {100, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.picMap.Cls();
        form.picMap.Circle(c.cx, c.cy, c.r, kWhite, c.start, c.end);
        EXPECT_TRUE(drawn_near(c.drawn.x, c.drawn.y));
        // The arc is short: a point well away from it stays empty.
        EXPECT_FALSE(drawn_near(c.drawn.x < 100 ? 180 : 20, c.drawn.y < 100 ? 180 : 20));
    }
    form.picMap.Cls();
    form.picMap.Circle(5000, 5000, 10, kWhite);  // wholly outside: nothing, and no harm
    EXPECT_FALSE(drawn_near(100, 100));
}

TEST_F(DrawingTest, FilledCircleUsesFillColour) {
    form.picMap.FillStyle(0);
    form.picMap.FillColor(render::rgb(0, 0, 255));
    form.picMap.Circle(100, 100, 30);
    EXPECT_EQ(frame_pixel(100, 100), render::rgb(0, 0, 255));
    EXPECT_TRUE(drawn_near(130, 100));
    EXPECT_EQ(frame_pixel(140, 100), kBack);
}

TEST_F(DrawingTest, PrintAdvancesByALine) {
    form.picMap.CurrentX(5);
    form.picMap.CurrentY(7);
    form.picMap.Print("Essen");
    EXPECT_EQ(form.picMap.CurrentX(), 0);
    EXPECT_EQ(form.picMap.CurrentY(), 7 + fonts.line_height(form.picMap.Font()));
    if (!fonts.available()) VARNMOOR_SKIP_OR_FAIL("no font installed");
    bool ink = false;
    const render::Bitmap& frame = app.render_frame();
    for (int y = 7; y < 7 + fonts.line_height(form.picMap.Font()); ++y)
        for (int x = 5; x < 60; ++x) ink = ink || frame.pixel(x, y) != kBack;
    EXPECT_TRUE(ink);
}

TEST_F(DrawingTest, LabelAlignmentPlacesItsText) {
    if (!fonts.available()) VARNMOOR_SKIP_OR_FAIL("no font installed");
    Label& lbl = form.add<Label>(form, "lblMsg");
    lbl.Move(210, 10, 180, 20);
    lbl.BackColor(kBack);
    lbl.ForeColor(kWhite);
    lbl.Caption("Hamburg");
    auto ink_columns = [&] {
        const render::Bitmap& frame = app.render_frame();
        int first = -1, last = -1;
        for (int x = 210; x < 390; ++x)
            for (int y = 10; y < 30; ++y)
                if (frame.pixel(x, y) != kBack) {
                    if (first < 0) first = x;
                    last = x;
                }
        return std::pair{first, last};
    };
    struct Case {
        int alignment;
        bool near_left, near_right;
    };
    for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.alignment);
        lbl.Alignment(c.alignment);
        auto [first, last] = ink_columns();
        ASSERT_GE(first, 0);
        EXPECT_EQ(first < 215, c.near_left);
        EXPECT_EQ(last > 384, c.near_right);
    }
}

TEST_F(DrawingTest, AutoSizedLabelFitsItsCaptionAndWrapsWhenAsked) {
    if (!fonts.available()) VARNMOOR_SKIP_OR_FAIL("no font installed");
    Label& lbl = form.add<Label>(form, "lblAuto");
    lbl.Move(0, 0, 60, 10);
    lbl.AutoSize(true);
    lbl.Caption("Bomber Command");
    const int one_line = fonts.line_height(lbl.Font());
    EXPECT_EQ(lbl.Height(), one_line);
    EXPECT_GT(lbl.Width(), 60);
    lbl.WordWrap(true);
    lbl.Width(60);
    EXPECT_EQ(lbl.lines(), (std::vector<std::string>{"Bomber", "Command"}));
    EXPECT_EQ(lbl.Height(), 2 * one_line);
    lbl.Caption("R&&D && &Tanks");
    lbl.WordWrap(false);
    EXPECT_EQ(lbl.lines(), (std::vector<std::string>{"R&D & Tanks"}));
}

TEST_F(DrawingTest, ShapeKindsFillTheirArea) {
    struct Case {
        int kind;
        render::Point corner_inside;  // inside the box, outside round shapes
        bool corner_filled;
    };
    for (Case c : {Case{0, {212, 12}, true}, Case{2, {212, 12}, false}, Case{4, {211, 11}, false},
                   Case{1, {232, 12}, true}}) {
        SCOPED_TRACE(c.kind);
        Shape& shp = form.add<Shape>(form, "shp" + std::to_string(c.kind));
        shp.Move(210, 10, 100, 60);
        shp.shape(c.kind);
        shp.FillStyle(0);
        shp.FillColor(render::rgb(255, 255, 0));
        EXPECT_EQ(frame_pixel(260, 40), render::rgb(255, 255, 0));
        EXPECT_EQ(frame_pixel(c.corner_inside.x, c.corner_inside.y) == render::rgb(255, 255, 0),
                  c.corner_filled);
        shp.Visible(false);
    }
}

// Refresh shows the screen at once for work that runs no loop: queued input stays queued and a
// due timer does not fire.
TEST_F(DrawingTest, RefreshPresentsTheScreenWithoutRunningTheLoop) {
    auto& tmrLate = form.add<TimerControl>(form, "tmrLate");
    int ticks = 0;
    tmrLate.Timer = [&] { ++ticks; };
    tmrLate.Interval(10);
    app.Wait(20);
    ASSERT_EQ(ticks, 2);
    backend.wait_until(app.now_ms() + 100);  // the clock alone moves, long past the next tick
    driver.click(form.picMap);
    const size_t queued = backend.script_size();
    const int presented = backend.frames_presented();
    form.picMap.BackColor(render::rgb(0, 90, 0));

    form.Refresh();

    EXPECT_EQ(backend.frames_presented(), presented + 1);
    EXPECT_EQ(backend.last_frame().pixel(100, 100), render::rgb(0, 90, 0));
    EXPECT_EQ(backend.script_size(), queued);
    EXPECT_EQ(ticks, 2);
}

// A picture read from a file costs nothing until it is drawn, and is read once; the picture
// source hears of every frame shown, so that it can let go of pictures off the screen.
TEST_F(DrawingTest, APictureIsReadWhenItsControlIsFirstDrawn) {
    int reads = 0;
    auto lazy = std::make_shared<PictureData>(30, 20, [&] {
        ++reads;
        return render::Bitmap(30, 20, render::rgb(1, 2, 3));
    });
    form.picMap.Visible(false);
    form.picMap.set_picture(lazy);
    const int frames = pictures.frames_shown;
    app.DoEvents();
    EXPECT_EQ(reads, 0);
    form.picMap.Visible(true);
    app.DoEvents();
    form.Refresh();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(backend.last_frame().pixel(5, 5), render::rgb(1, 2, 3));
    EXPECT_EQ(pictures.frames_shown, frames + 3);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
