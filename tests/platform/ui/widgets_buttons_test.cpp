// Check boxes, option groups, command buttons and the image list.
#include <string>
#include <vector>

#include "platform/ui/keys.h"
#include "test_window_fixture.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class ButtonsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        auto note = [this](const std::string& what) {
            return [this, what](int index) {
                log.push_back(what + "(" + std::to_string(index) + ")");
            };
        };
        win.optSide.Click = note("optSide");
        win.optSpeed.Click = note("optSpeed");
    }
    std::vector<bool> values() const {
        return {win.optSide[0].Value(), win.optSide[1].Value(), win.optSpeed[0].Value(),
                win.optSpeed[1].Value()};
    }
};

TEST_F(ButtonsTest, CheckBoxClicksToggleAndValueFromCodeRaisesClick) {
    struct Case {
        int start;
        bool enabled;
        int after_click;
        int clicks;
    };
    const Case cases[] = {{0, true, 1, 1}, {1, true, 0, 1}, {2, true, 1, 1}, {1, false, 1, 0}};
    CheckBox& chk = win.chkVideo;
    int clicks = 0;
    chk.Click = [&] { ++clicks; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        chk.Enabled(true);
        chk.Value(c.start);
        chk.Enabled(c.enabled);
        clicks = 0;
        driver.click(chk);
        driver.run();
        EXPECT_EQ(chk.Value(), c.after_click);
        EXPECT_EQ(clicks, c.clicks);
    }
    chk.Enabled(true);
    clicks = 0;
    chk.Value(2);
    chk.Value(2);
    EXPECT_EQ(clicks, 1) << "Value from code raises Click when it changes";
    win.SetFocus(chk);
    driver.key(vk::Space);
    driver.run();
    EXPECT_EQ(chk.Value(), 1);
}

TEST_F(ButtonsTest, PressingACheckBoxAndLeavingItDoesNotToggle) {
    CheckBox& chk = win.chkSound;
    driver.press(chk);
    driver.move_at(chk, -50, 5, kLeftButton);
    driver.release_at(chk, -50, 5);
    driver.run();
    EXPECT_EQ(chk.Value(), 1);
}

TEST_F(ButtonsTest, OptionsAreGroupedByTheirContainer) {
    // Design: optSide(0) chosen in the panel, optSpeed(1) chosen on the form.
    EXPECT_EQ(values(), (std::vector<bool>{true, false, false, true}));
    driver.click(win.optSide[1]);
    driver.run();
    EXPECT_EQ(values(), (std::vector<bool>{false, true, false, true}));
    driver.click(win.optSpeed[0]);
    driver.click(win.optSpeed[0]);  // already chosen: no second Click
    driver.run();
    EXPECT_EQ(values(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"optSide(1)", "optSpeed(0)"}));
}

TEST_F(ButtonsTest, OptionValueFromCodeRaisesClickAndClearsTheGroup) {
    win.optSide[1].Value(true);
    EXPECT_EQ(values(), (std::vector<bool>{false, true, false, true}));
    win.optSide[1].Value(true);
    win.optSide[1].Value(false);  // clearing raises nothing and chooses nothing else
    EXPECT_EQ(values(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(log, (std::vector<std::string>{"optSide(1)"}));
}

TEST_F(ButtonsTest, MovingAnOptionToAnotherContainerMovesItToThatGroup) {
    win.optSpeed[0].Container(win.picSide);
    win.optSpeed[0].Value(true);
    EXPECT_EQ(values(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(ButtonsTest, CommandButtonLooksPressedWhileHeldOverIt) {
    CommandButton& cmd = win.cmdCancel;
    int clicks = 0;
    cmd.Click = [&] { ++clicks; };
    std::vector<bool> pressed;
    driver.press(cmd);
    driver.call([&] { pressed.push_back(cmd.pressed()); });
    driver.move_at(cmd, -20, -20, kLeftButton);
    driver.call([&] { pressed.push_back(cmd.pressed()); });
    driver.move(cmd, kLeftButton);
    driver.call([&] { pressed.push_back(cmd.pressed()); });
    driver.release(cmd);
    driver.call([&] { pressed.push_back(cmd.pressed()); });
    driver.run();
    EXPECT_EQ(pressed, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(clicks, 1);
    // The pressed face is drawn differently from the raised one.
    render::Bitmap up = grab(cmd);
    driver.press(cmd);
    driver.run();
    EXPECT_NE(grab(cmd), up);
    driver.release_at(cmd, -20, -20);
    driver.run();
    EXPECT_EQ(clicks, 1) << "released away from the button: no Click";
}

TEST_F(ButtonsTest, ImageListNumbersItsPicturesFromOne) {
    const ImageList& iml = win.imlBadges;
    EXPECT_EQ(iml.ListImages().Count(), 2);
    EXPECT_EQ(iml.ListImages(1).Picture(), win.imgBadge.picture());
    EXPECT_EQ(iml.ListImages("german").Picture(), iml.ListImages(2).Picture());
    for (int outside : {0, 3, -1}) EXPECT_EQ(iml.ListImages(outside).Picture(), nullptr);
    EXPECT_TRUE(iml.is_invisible_at_run_time());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
