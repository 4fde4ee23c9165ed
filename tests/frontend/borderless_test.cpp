// The shared chrome: frames and close boxes at fixed distances from the edges whatever the
// window's size, dragging by the title, and the two timings of the image-button family.
#include "frontend/borderless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/image_button.h"
#include "frontend_fixture.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using platform::audio::AudioCallKind;

// A dialog of any inner size with the line frame, a close box and two image buttons.
class SampleDialog : public BorderlessForm {
public:
    SampleDialog(ui::Application& app, core::Game& game, int width, int height)
        : BorderlessForm(app, game, "frmSample", width, height, 14) {
        add_element(linWindow, *this, 1);
        add_element(linWindow, *this, 2);
        add_element(linWindow, *this, 3);
        add_element(imgButton, *this, 1);
        imgButton[0].Move(10, 30);
        imgButton[1].Move(100, 30);
        imgStart.Move(200, 30);
    }
    void Form_Load() override {
        set_title("  Game Settings");
        place_close_box(13);
        Lay_Out_Line_Frame(shpWindow, linWindow, ScaleWidth(), ScaleHeight(), 14);
    }
    ui::Shape& shpWindow = add<ui::Shape>(*this, "shpWindow");
    ui::ControlArray<ui::Line>& linWindow = add_array<ui::Line>(*this, "linWindow");
    ui::ControlArray<ui::Image>& imgButton = add_array<ui::Image>(*this, "imgButton");
    ui::Image& imgStart = add<ui::Image>(*this, "imgStart");
};

class ChromeTest : public FrontendTest {
protected:
    SampleDialog& open(int width, int height) {
        SampleDialog& dialog = app.load<SampleDialog>(game, width, height);
        dialog.Show();
        return dialog;
    }
    int click_sounds() {
        int count = 0;
        for (const auto& call : device.calls_of(AudioCallKind::Play)) {
            if (call.buffer == buffer(18)) ++count;
        }
        return count;
    }
};

TEST_F(ChromeTest, FrameAndCloseBoxKeepTheirDistancesToTheEdgesForEverySize) {
    for (auto [width, height] : {std::pair{389, 104}, std::pair{500, 300}, std::pair{200, 60}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        SampleDialog& dialog = open(width, height);
        EXPECT_EQ(dialog.lblTopic.Width(), width);
        EXPECT_EQ(dialog.picExit.Left(), width - 13);
        EXPECT_EQ(dialog.picExit.Top(), 2);
        EXPECT_EQ(dialog.shpWindow.bounds(), (platform::render::Rect{0, 0, width, height}));
        const struct {
            int x1, y1, x2, y2;
        } lines[] = {{2, 14, width - 2, 14},
                     {2, 14, 2, height - 3},
                     {width - 3, 14, width - 3, height - 3},
                     {2, height - 3, width - 3, height - 3}};
        for (int i = 0; i < 4; ++i) {
            const ui::Line& line = dialog.linWindow[i];
            EXPECT_EQ(line.X1(), lines[i].x1) << i;
            EXPECT_EQ(line.Y1(), lines[i].y1) << i;
            EXPECT_EQ(line.X2(), lines[i].x2) << i;
            EXPECT_EQ(line.Y2(), lines[i].y2) << i;
        }
        dialog.Unload();
        driver.run();
    }
}

TEST_F(ChromeTest, DraggingTheTitleWithTheLeftButtonMovesTheWindow) {
    const struct {
        int button;
        bool moves;
    } cases[] = {{ui::kLeftButton, true}, {2, false}};
    for (const auto& c : cases) {
        SampleDialog& dialog = open(300, 100);
        dialog.enable_title_drag();
        dialog.Move(15 * 100, 15 * 100);
        driver.press_at(dialog.lblTopic, 40, 5, c.button);
        driver.move_at(dialog.lblTopic, 45, 6, c.button);
        driver.move_at(dialog.lblTopic, 90, 25, c.button);
        driver.release_at(dialog.lblTopic, 90, 25, c.button);
        driver.run();
        // The drag starts at the first move with the button held and follows the mouse from there.
        EXPECT_EQ(dialog.Left(), 15 * (c.moves ? 100 + (90 - 45) : 100)) << c.button;
        EXPECT_EQ(dialog.Top(), 15 * (c.moves ? 100 + (25 - 6) : 100)) << c.button;
        dialog.Unload();
        driver.run();
    }
}

TEST_F(ChromeTest, ClickButtonsSoundAndActOnlyWhenReleasedOverThem) {
    SampleDialog& dialog = open(300, 100);
    std::vector<int> actions;
    Bind_Image_Buttons(
        game, dialog.imgButton, [](int index) { return 100 + 2 * index; },
        [&actions](int index) { actions.push_back(index); });
    EXPECT_EQ(dialog.imgButton[1].picture(), pictures.resource(102));

    driver.press(dialog.imgButton[1]);
    driver.run();
    EXPECT_EQ(dialog.imgButton[1].picture(), pictures.resource(103));
    EXPECT_EQ(click_sounds(), 0) << "no sound on the press";
    driver.release_at(dialog.imgButton[1], -50, -20);  // slid off the button
    driver.run();
    EXPECT_EQ(dialog.imgButton[1].picture(), pictures.resource(102));
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(click_sounds(), 0);

    driver.click(dialog.imgButton[0]);
    driver.click(dialog.imgButton[1]);
    driver.run();
    EXPECT_EQ(actions, (std::vector<int>{0, 1}));
    EXPECT_EQ(click_sounds(), 2);
}

TEST_F(ChromeTest, PressAndReleaseButtonsSoundOnThePressAndActOnAnyRelease) {
    SampleDialog& dialog = open(300, 100);
    int started = 0;
    Bind_Image_Button(
        game, dialog.imgStart, 104, [&started] { ++started; }, ButtonTiming::PressAndRelease);
    driver.press(dialog.imgStart);
    driver.run();
    EXPECT_EQ(click_sounds(), 1);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(dialog.imgStart.picture(), pictures.resource(105));
    driver.release_at(dialog.imgStart, -40, -10);
    driver.run();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(click_sounds(), 1) << "the click does not sound twice";
    EXPECT_EQ(dialog.imgStart.picture(), pictures.resource(104));
}

TEST_F(ChromeTest, CloseBoxShowsItsPressedFaceAndClosesOnRelease) {
    const struct {
        bool click_sound;
        int sounds;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        device.clear_calls();
        SampleDialog& dialog = open(300, 100);
        dialog.on_close_box([&dialog] { dialog.Unload(); }, c.click_sound);
        driver.press(dialog.picExit);
        driver.run();
        EXPECT_EQ(dialog.picExit.picture(), pictures.resource(kCloseBoxFaces.pressed));
        EXPECT_NE(app.loaded<SampleDialog>(), nullptr);
        driver.release(dialog.picExit);
        driver.run();
        EXPECT_EQ(app.loaded<SampleDialog>(), nullptr);
        EXPECT_EQ(click_sounds(), c.sounds);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
