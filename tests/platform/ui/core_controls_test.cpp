// The control tree: arrays, z-order, windowed controls above light ones, containers.
#include <string>

#include "core_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace platform::ui::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr render::Color kRed = render::rgb(255, 0, 0);
constexpr render::Color kGreen = render::rgb(0, 255, 0);
constexpr render::Color kBlue = render::rgb(0, 0, 255);

class TreeForm : public PlainForm {
public:
    explicit TreeForm(Application& app) : PlainForm(app) {
        lblItem[0].Move(10, 10, 40, 20);
        lblItem[0].Caption("");
        lblItem[0].BackColor(kRed);
        lblItem[0].Tag("first");
        picPanel.Move(100, 100, 100, 100);
        picPanel.BackColor(kBlue);
        picRed.Move(0, 0, 20, 20);
        picRed.BackColor(kRed);
        picGreen.Move(10, 10, 20, 20);
        picGreen.BackColor(kGreen);
        shpCover.Move(0, 0, 400, 300);
        shpCover.FillStyle(0);
        shpCover.FillColor(kGreen);
    }
    ControlArray<Label>& lblItem = add_array<Label>(*this, "lblItem");
    PictureBox& picPanel = add<PictureBox>(*this, "picPanel");
    PictureBox& picRed = add<PictureBox>(picPanel, "picRed");
    PictureBox& picGreen = add<PictureBox>(picPanel, "picGreen");
    // A light control added after the panel, so in front of it by z-order.
    Shape& shpCover = add<Shape>(*this, "shpCover");
};

class ControlsTest : public CoreTest {
protected:
    TreeForm& form = app.load<TreeForm>();
    void SetUp() override { form.Show(); }
};

TEST_F(ControlsTest, LoadedElementIsAHiddenCopySharingTheArrayHandlers) {
    std::vector<std::string> clicks;
    form.lblItem.Click = [&](int index) { clicks.push_back("click " + std::to_string(index)); };
    form.lblItem.Load(3);
    Label& copy = form.lblItem[3];
    EXPECT_FALSE(copy.Visible());
    EXPECT_EQ(copy.Index(), 3);
    EXPECT_EQ(copy.Name(), "lblItem");
    EXPECT_EQ(copy.BackColor(), kRed);
    EXPECT_EQ(copy.Tag(), "first");
    EXPECT_EQ(copy.bounds(), form.lblItem[0].bounds());
    EXPECT_EQ(copy.Container(), &form);
    EXPECT_EQ(form.find("lblItem", 3), &copy);
    EXPECT_EQ(form.lblItem.UBound(), 3);
    EXPECT_EQ(form.lblItem.Count(), 2);

    copy.Move(60, 10);
    copy.Visible(true);
    copy.ZOrder(0);  // above the green cover
    driver.click(copy);
    driver.click(form.lblItem[0]);  // under the cover, which takes no input
    driver.run();
    EXPECT_EQ(clicks, (std::vector<std::string>{"click 3", "click 0"}));

    form.lblItem.Unload(3);
    EXPECT_FALSE(form.lblItem.exists(3));
    EXPECT_EQ(form.find("lblItem", 3), nullptr);
    EXPECT_THROW(form.lblItem.Unload(3), std::out_of_range);
    EXPECT_THROW(form.lblItem.Load(0), std::invalid_argument);
}

TEST_F(ControlsTest, ElementMayUnloadItselfFromItsOwnHandler) {
    form.lblItem.Load(1);
    form.lblItem[1].Visible(true);
    form.lblItem[1].ZOrder(0);
    form.lblItem.Click = [&](int index) {
        if (index == 1) form.lblItem.Unload(1);
    };
    driver.click(form.lblItem[1]);
    driver.run();
    EXPECT_FALSE(form.lblItem.exists(1));
}

TEST_F(ControlsTest, TimerArrayElementsTickWithTheirIndex) {
    class TimerArrayForm : public PlainForm {
    public:
        explicit TimerArrayForm(Application& app) : PlainForm(app, "frmTimers") {
            tmrTick[0].Interval(100);
        }
        ControlArray<TimerControl>& tmrTick = add_array<TimerControl>(*this, "tmrTick");
    };
    auto& f = app.load<TimerArrayForm>();
    std::vector<std::string> ticks;
    f.tmrTick.Timer = [&](int index) {
        ticks.push_back(std::to_string(index) + "@" + std::to_string(app.now_ms()));
    };
    app.Wait(50);
    f.tmrTick.Load(2);
    app.Wait(100);
    EXPECT_EQ(ticks, (std::vector<std::string>{"0@100", "2@150"}));
}

TEST_F(ControlsTest, WindowedControlsDrawAndHitAboveLightOnesWhateverTheZOrder) {
    // The cover is in front by z-order, yet the panel shows and takes the click.
    EXPECT_EQ(frame_pixel(150, 150), kBlue);
    EXPECT_EQ(app.control_at(150, 150), &form.picPanel);
    form.picPanel.ZOrder(0);
    EXPECT_EQ(frame_pixel(150, 150), kBlue);
    // A label under the cover is hidden by it: light controls keep their own order.
    EXPECT_EQ(frame_pixel(15, 15), kGreen);
    form.lblItem[0].ZOrder(0);
    EXPECT_EQ(frame_pixel(15, 15), kRed);
    // Where no windowed control is, the shape takes no input: the form gets it.
    EXPECT_EQ(app.control_at(300, 250), &form);
}

TEST_F(ControlsTest, ZOrderBetweenSiblings) {
    struct Case {
        const char* what;
        std::function<void(TreeForm&)> act;
        render::Color at_overlap;
    };
    const Case cases[] = {
        {"design order: green added last", [](TreeForm&) {}, kGreen},
        {"red to the front", [](TreeForm& f) { f.picRed.ZOrder(0); }, kRed},
        {"green to the back", [](TreeForm& f) { f.picGreen.ZOrder(1); }, kRed},
        {"red to the back", [](TreeForm& f) { f.picRed.ZOrder(1); }, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.picRed.ZOrder(1);  // back to the design order
        c.act(form);
        // (115, 115) lies where the two boxes overlap.
        EXPECT_EQ(frame_pixel(115, 115), c.at_overlap);
        Control* hit = app.control_at(115, 115);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(static_cast<PictureBox*>(hit)->BackColor(), c.at_overlap);
    }
}

TEST_F(ControlsTest, ContainerClipsItsChildrenAndMovingContainerMovesThem) {
    form.shpCover.FillStyle(1);
    form.picGreen.Move(90, 90, 40, 40);  // hangs over the panel's corner
    EXPECT_EQ(frame_pixel(195, 195), kGreen);
    EXPECT_EQ(frame_pixel(205, 205), render::kBlack);  // the form, not the clipped box
    EXPECT_EQ(app.control_at(205, 205), &form);
    form.picGreen.Container(form);
    EXPECT_EQ(form.picGreen.Container(), &form);
    EXPECT_EQ(form.picGreen.screen_origin(), (render::Point{90, 90}));
    EXPECT_EQ(app.control_at(125, 125), &form.picGreen);
    form.picRed.Container(form.picGreen);
    form.picGreen.Move(200, 200);
    EXPECT_EQ(form.picRed.screen_origin(), (render::Point{200, 200}));
    EXPECT_THROW(form.picGreen.Container(form.picRed), std::invalid_argument);
}

TEST_F(ControlsTest, LineIsHitOnlyNearItself) {
    Line& line = form.add<Line>(form, "linDiag");
    line.set_points(300, 10, 380, 90);
    line.BorderWidth(3);
    struct Case {
        int x, y;
        bool hit;
    };
    for (Case c : {Case{340, 50, true}, Case{341, 50, true}, Case{303, 10, true},
                   Case{360, 20, false}, Case{300, 90, false}, Case{385, 95, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(app.control_at(c.x, c.y) == &line, c.hit);
    }
    line.Move(line.Left() + 10, line.Top());
    EXPECT_EQ(line.X1(), 310);
    EXPECT_EQ(line.X2(), 390);
}

TEST_F(ControlsTest, ImageTakesItsPictureSizeUnlessStretched) {
    Image& img = form.add<Image>(form, "imgButton");
    img.Move(250, 20, 50, 40);
    img.load_resource(100);
    EXPECT_EQ(img.Width(), 10);
    EXPECT_EQ(img.Height(), 10);
    img.Stretch(true);
    img.Move(250, 20, 50, 40);
    img.load_resource(101);
    EXPECT_EQ(img.Width(), 50);
    EXPECT_EQ(frame_pixel(295, 55), render::rgb(101, 0, 0));
    EXPECT_FALSE(img.load_file("missing.bmp"));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::ui::testing
