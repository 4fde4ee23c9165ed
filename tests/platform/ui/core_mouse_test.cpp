// Mouse input: the order of events, capture, double clicks, disabled controls, focus, dragging.
#include <string>

#include "core_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class MouseForm : public PlainForm {
public:
    MouseForm(Application& app, std::vector<std::string>& log) : PlainForm(app) {
        picA.Move(10, 10, 100, 50);
        picB.Move(200, 10, 100, 50);
        picOff.Move(10, 100, 100, 50);
        picOff.Enabled(false);
        inner.Move(5, 5, 20, 20);
        picHidden.Move(200, 100, 100, 50);
        picHidden.Visible(false);
        lblTopic.Move(0, 200, 400, 15);
        for (Control* c : {static_cast<Control*>(&picA), static_cast<Control*>(&picB),
                           static_cast<Control*>(&inner), static_cast<Control*>(this)}) {
            std::string n = c->Name();
            c->MouseDown = [&log, n](int b, int s, float x, float y) {
                log.push_back(n + " down " + std::to_string(b) + " " + std::to_string(s) + " " +
                              std::to_string(int(x)) + "," + std::to_string(int(y)));
            };
            c->MouseUp = [&log, n](int b, int s, float x, float y) {
                log.push_back(n + " up " + std::to_string(int(x)) + "," + std::to_string(int(y)));
            };
            c->MouseMove = [&log, n](int b, int s, float x, float y) {
                log.push_back(n + " move " + std::to_string(b) + " " + std::to_string(int(x)) +
                              "," + std::to_string(int(y)));
            };
            c->Click = [&log, n] { log.push_back(n + " click"); };
            c->DblClick = [&log, n] { log.push_back(n + " dblclick"); };
        }
        lblTopic.MouseMove = [this](int b, int, float, float) {
            if (b == kLeftButton) begin_title_drag();
        };
    }
    PictureBox& picA = add<PictureBox>(*this, "picA");
    PictureBox& picB = add<PictureBox>(*this, "picB");
    PictureBox& picOff = add<PictureBox>(*this, "picOff");
    PictureBox& inner = add<PictureBox>(picOff, "inner");
    PictureBox& picHidden = add<PictureBox>(*this, "picHidden");
    Label& lblTopic = add<Label>(*this, "lblTopic");
};

class MouseTest : public CoreTest {
protected:
    MouseForm& form = app.load<MouseForm>(log);
    void SetUp() override { form.Show(); }
};

TEST_F(MouseTest, ClickIsDownUpThenClickWithControlPixels) {
    driver.press_at(form.picA, 7, 9, kLeftButton, kShiftMask);
    driver.release_at(form.picA, 8, 9, kLeftButton, kShiftMask);
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"picA down 1 1 7,9", "picA up 8,9", "picA click"}));
}

TEST_F(MouseTest, DoubleClickFollowsTheWindowsOrder) {
    driver.double_click(form.picA);
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"picA down 1 0 50,25", "picA up 50,25", "picA click",
                                             "picA dblclick", "picA up 50,25"}));
}

TEST_F(MouseTest, SecondPressOnAnotherControlIsNoDoubleClick) {
    driver.click(form.picA);
    driver.mouse(backend::InputEvent::Type::MouseDown, driver.centre(form.picB), 1, 0, 2);
    driver.release(form.picB);
    driver.run();
    EXPECT_EQ(log,
              (std::vector<std::string>{"picA down 1 0 50,25", "picA up 50,25", "picA click",
                                        "picB down 1 0 50,25", "picB up 50,25", "picB click"}));
}

TEST_F(MouseTest, CaptureSendsMovesAndReleaseOutsideToThePressedControl) {
    driver.press_at(form.picA, 5, 5);
    driver.move_at(form.picA, -5, 200, kLeftButton);  // over picOff's area and beyond
    driver.move_at(form.picB, 10, 10, kLeftButton);   // over another control
    driver.release_at(form.picB, 10, 10);
    driver.move_at(form.picB, 10, 10);  // capture is over: picB gets this one
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"picA down 1 0 5,5", "picA move 1 -5,200",
                                             "picA move 1 200,10", "picA up 200,10",
                                             "picB move 0 10,10"}));
}

TEST_F(MouseTest, ReleaseOverAnotherControlGivesNoClick) {
    driver.press(form.picA);
    driver.release(form.picB);
    driver.press(form.picA);
    driver.release_at(form.picA, 100, 0);  // just past the right edge
    driver.run();
    for (const std::string& entry : log) EXPECT_EQ(entry.find("click"), std::string::npos) << entry;
}

TEST_F(MouseTest, DisabledAndHiddenControlsGetNothingAndNeitherDoesTheirContainer) {
    driver.click(form.picOff);
    driver.click(form.inner);  // inside the disabled box
    driver.click(form.picHidden);
    driver.run();
    // The hidden box's place belongs to the form; the disabled box swallows its clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"frmTest down 1 0 250,125", "frmTest up 250,125",
                                             "frmTest click"}));
}

// The disabled box still swallows the press, but may say why: its DisabledPress hears of a
// press on it or inside it, once a press; an enabled control's handler never runs.
TEST_F(MouseTest, APressADisabledControlSwallowsReachesItsDisabledPress) {
    for (Control* c : {static_cast<Control*>(&form.picOff), static_cast<Control*>(&form.picA)}) {
        std::string n = c->Name();
        c->DisabledPress = [this, n] { log.push_back(n + " disabled press"); };
    }
    driver.click(form.picOff);
    driver.click(form.inner);
    driver.click(form.picA);
    driver.run();
    EXPECT_EQ(log,
              (std::vector<std::string>{"picOff disabled press", "picOff disabled press",
                                        "picA down 1 0 50,25", "picA up 50,25", "picA click"}));
}

TEST_F(MouseTest, MoveWithoutButtonReachesTheControlUnderTheMouse) {
    driver.move_at(form.picB, 3, 4);
    driver.run();
    EXPECT_EQ(log, (std::vector<std::string>{"picB move 0 3,4"}));
}

TEST_F(MouseTest, ClickFocusesAFocusableControl) {
    std::vector<std::string> focus;
    form.picA.GotFocus = [&] { focus.push_back("A got"); };
    form.picA.LostFocus = [&] { focus.push_back("A lost"); };
    form.picB.GotFocus = [&] { focus.push_back("B got"); };
    driver.click(form.picA);
    driver.click(form.picB);
    driver.run();
    EXPECT_EQ(focus, (std::vector<std::string>{"A got", "A lost", "B got"}));
    EXPECT_EQ(app.focused(), &form.picB);
    EXPECT_EQ(form.ActiveControl(), &form.picB);
}

TEST_F(MouseTest, TitleLabelDragsItsFormUntilRelease) {
    form.Move(30 * kTwipsPerPixel, 40 * kTwipsPerPixel);
    driver.press_at(form.lblTopic, 50, 5);
    driver.move_at(form.lblTopic, 51, 5, kLeftButton);  // the handler starts the drag here
    driver.call([&] {
        // Later moves are relative to the point where the drag began.
        render::Point p = driver.at(form.lblTopic, 0, 0);
        driver.mouse(backend::InputEvent::Type::MouseMove, {p.x + 51 + 20, p.y + 5 + 10}, 1);
        driver.mouse(backend::InputEvent::Type::MouseUp, {p.x + 51 + 20, p.y + 5 + 10}, 1);
        driver.mouse(backend::InputEvent::Type::MouseMove, {p.x + 300, p.y + 5 + 10}, 0);
    });
    driver.run();
    EXPECT_EQ(form.Left(), 50 * kTwipsPerPixel);
    EXPECT_EQ(form.Top(), 50 * kTwipsPerPixel);
    EXPECT_EQ(app.dragging(), nullptr);
    // A press that became a drag ends without a Click.
    for (const std::string& entry : log) EXPECT_EQ(entry.find("click"), std::string::npos) << entry;
}

TEST_F(MouseTest, PictureBoxDragsWithinItsContainer) {
    form.picA.MouseMove = [&](int b, int, float, float) {
        if (b == kLeftButton && !app.dragging()) form.picA.begin_drag();
    };
    driver.press_at(form.picA, 5, 5);
    driver.move_at(form.picA, 6, 5, kLeftButton);
    driver.move_at(form.picA, 6 + 15, 5 - 3, kLeftButton);
    driver.release_at(form.picA, 6 + 15, 5 - 3);
    driver.run();
    EXPECT_EQ(form.picA.Left(), 25);
    EXPECT_EQ(form.picA.Top(), 7);
}

TEST_F(MouseTest, ModalFormTakesAllInput) {
    class Box : public Form {
    public:
        explicit Box(Application& app) : Form(app, "frmBox") {
            Move(500 * kTwipsPerPixel, 0, 100 * kTwipsPerPixel, 100 * kTwipsPerPixel);
        }
    };
    Box& box = app.load<Box>();
    int box_clicks = 0;
    box.Click = [&] {
        ++box_clicks;
        box.Hide();
    };
    driver.click(form.picA);  // under the modal box's reign: ignored
    driver.click(box);
    box.Show(1);
    EXPECT_EQ(box_clicks, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(MouseTest, ToolTipShowsAfterTheMouseRestsAndGoesOnAPress) {
    form.picA.ToolTipText("Bomber stream");
    driver.move_at(form.picA, 10, 10);
    driver.run_for(Tooltip::kDelayMs - 1);
    EXPECT_EQ(app.tooltip(), nullptr);
    driver.run_for(1);
    EXPECT_EQ(app.tooltip(), &form.picA);
    // The box lies under the mouse pointer, in the tip colour.
    render::Point under = driver.at(form.picA, 12, 10 + 22);
    EXPECT_EQ(frame_pixel(under.x, under.y), render::rgb(255, 255, 225));
    driver.press(form.picA);
    driver.run_for(Tooltip::kDelayMs * 2);
    EXPECT_EQ(app.tooltip(), nullptr);
    driver.release(form.picA);
    driver.move(form.picB);  // no tip there
    driver.run_for(Tooltip::kDelayMs * 2);
    EXPECT_EQ(app.tooltip(), nullptr);
}

// A control that cannot be used, or one inside a disabled container, takes no press but still
// says what it is for.
TEST_F(MouseTest, ADisabledControlStillShowsItsToolTip) {
    form.picA.ToolTipText("Intercept a Raid");
    form.picA.Enabled(false);
    driver.move_at(form.picA, 10, 10);
    driver.run_for(Tooltip::kDelayMs);
    EXPECT_EQ(app.tooltip(), &form.picA);
    EXPECT_EQ(app.control_at(driver.at(form.picA, 10, 10).x, driver.at(form.picA, 10, 10).y),
              nullptr)
        << "the press still goes nowhere";
    form.picA.Enabled(true);
    driver.move(form.picB);
    driver.run_for(Tooltip::kDelayMs);
    EXPECT_EQ(app.tooltip(), nullptr);
    form.Enabled(false);
    driver.move_at(form.picA, 12, 12);
    driver.run_for(Tooltip::kDelayMs);
    EXPECT_EQ(app.tooltip(), &form.picA);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
