// The main window as the start-up leaves it: every panel at its start position and size, the
// maps empty but for the two home-base icons, the outline round the map frame, the home point,
// the small clock and the developer panel.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "../support/startup_test_fixture.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
using panels::kOffScreen;
using testing_util::StartupTest;
namespace ui = platform::ui;

class MainWindowLayout : public StartupTest {
protected:
    // The layout alone, on a window whose start-up has not run: what Lay_Out_Main_Window leaves
    // before a scenario places anything on the maps.
    frmQRV& laid_out(int test_level) {
        game.Test_Level = static_cast<int16_t>(test_level);
        m_window = std::make_unique<frmQRV>(app, game, environment);
        m_window->Lay_Out_Main_Window();
        return *m_window;
    }

private:
    std::unique_ptr<frmQRV> m_window;
};

TEST_F(MainWindowLayout, PanelsAtTheirStartPositions) {
    frmQRV& w = laid_out(2);
    struct Case {
        const char* name;
        const ui::Control& control;
        int left, top, width, height;  // -1: as designed, not checked
        bool visible;
    };
    const Case cases[] = {
        {"picOpns", w.picOpns, 18, 0, 156, 100, true},
        {"picPlanning", w.picPlanning, 18, 120, 163, 279, false},
        {"picBMission", w.picBMission, 18, 120, 164, 623, false},
        {"picUnitData", w.picUnitData, 18, 120, 165, 190, false},
        {"picRaids", w.picRaids, 18, 193, 165, 200, false},
        {"PicUnitData2", w.PicUnitData2, 18, 310, 165, 330, false},
        {"picTarget", w.picTarget, 18, 665, 165, 68, false},
        {"lblCPoints", w.lblCPoints, 20, 100, -1, -1, true},
        {"picVFrame", w.picVFrame, 20, 5, -1, -1, false},
        {"MMControl1", w.MMControl1, -1, -1, -1, -1, false},
        {"picVStatus", w.picVStatus, 0, 0, 1024, 768, false},
        {"picParent", w.picParent, 190, 70, 805, 690, false},
        {"PicParent2", w.PicParent2, 190, 70, 805, 690, true},
        {"picMap", w.picMap, 0, 0, -1, -1, true},
        {"picMap2", w.picMap2, -80, -40, 920, 760, true},
        {"shpOutline", w.shpOutline, 188, 68, 809, 694, true},
        {"imgTitle", w.imgTitle, 190, 15, -1, -1, true},
        {"lblGameT", w.lblGameT, 190, 52, 290, -1, true},
        {"picMessages", w.picMessages, 187, -1, -1, 75, false},
        {"picPlane", w.picPlane, 500, 6, -1, -1, true},
        {"lblMPStatus", w.lblMPStatus, 800, 40, -1, -1, false},
        {"picMenu3", w.picMenu3, 991, 5, 33, 57, true},
        {"picMenu1", w.picMenu1, kOffScreen, kOffScreen, -1, -1, false},
        {"picPlaneData", w.picPlaneData, kOffScreen, kOffScreen, -1, -1, false},
        {"picInfo", w.picInfo, -1, -1, -1, -1, false},
        {"imgPoster", w.imgPoster, 45, 600, -1, -1, true},
        {"imgPicture", w.imgPicture, 28, 460, -1, -1, true},
        {"lblTime", w.lblTime, 3, 86, -1, -1, true},
        {"lblSunset", w.lblSunset, 44, 102, -1, -1, true},
        {"lblSunrise", w.lblSunrise, 44, 116, -1, -1, true},
        {"lblCloud", w.lblCloud, 44, 130, -1, -1, true},
        {"lblLowClouds", w.lblLowClouds, 44, 144, -1, -1, true},
        {"lblLight(0)", w.lblLight[0], 44, 160, -1, -1, true},
        {"lblLight(1)", w.lblLight[1], 44, 162, -1, -1, true},
        {"lblIllumination", w.lblIllumination, 44, 172, -1, -1, true},
        {"imgMoon", w.imgMoon, 2, 106, -1, -1, true},
        {"imgClouds", w.imgClouds, 2, 130, -1, -1, true},
        {"ImgLClouds", w.ImgLClouds, 2, 154, -1, -1, true},
        {"picWorld", w.picWorld, 60, -1, -1, -1, true},
        {"shpWorld", w.shpWorld, 0, 0, -1, -1, false},
        {"lblTime2", w.lblTime2, kOffScreen, kOffScreen, -1, -1, true},
        {"imgMenuOff", w.imgMenuOff, 6, 21, -1, -1, false},
        {"picInterceptors", w.picInterceptors, 0, 104, -1, -1, false},
        {"imgPicture2", w.imgPicture2, 8, 195, -1, -1, false},
        {"lblTest", w.lblTest, -1, -1, -1, -1, false},
        {"imgUKBase", w.imgUKBase, 178, 541, 60, 30, true},
        {"imgUKBase2", w.imgUKBase2, 89, 270, -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.left != -1) {
            EXPECT_EQ(c.control.Left(), c.left);
        }
        if (c.top != -1) {
            EXPECT_EQ(c.control.Top(), c.top);
        }
        if (c.width != -1) {
            EXPECT_EQ(c.control.Width(), c.width);
        }
        if (c.height != -1) {
            EXPECT_EQ(c.control.Height(), c.height);
        }
        EXPECT_EQ(c.control.Visible(), c.visible);
    }
    EXPECT_EQ(w.lblMenu[1].Width(), 820);
    EXPECT_EQ(w.imgExit[2].Left(), 140);
    EXPECT_EQ(w.lblMPStatus.BackColor(), platform::render::rgb(255, 255, 128));
    EXPECT_EQ(w.imgPicture.picture(), nullptr);
    // The window itself before it is maximised: 15360 x 11500 twips at the screen's corner.
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 0);
    EXPECT_EQ(w.Width(), 15360);
    EXPECT_EQ(w.Height(), 11500);
}

// True when the control shows on its map: visible and at least partly inside the map.
bool shows_on(const ui::Control& c, const ui::PictureBox& map) {
    if (!c.Visible()) return false;
    const platform::render::Rect b = c.bounds();
    return b.x + b.w > 0 && b.y + b.h > 0 && b.x < map.Width() && b.y < map.Height();
}

TEST_F(MainWindowLayout, NothingShowsOnTheMapsButTheTwoHomeIcons) {
    frmQRV& w = laid_out(2);
    for (const ui::PictureBox* map : {&w.picMap, &w.picMap2}) {
        SCOPED_TRACE(map->Name());
        std::vector<std::string> showing;
        for (const ui::Control* c : map->children()) {
            if (shows_on(*c, *map)) showing.push_back(c->Name());
        }
        EXPECT_EQ(showing, std::vector<std::string>{map == &w.picMap ? "imgUKBase" : "imgUKBase2"});
    }
}

TEST_F(MainWindowLayout, ControlArraysAreCreatedAndParked) {
    frmQRV& w = laid_out(2);
    struct Case {
        const char* name;
        const ui::ControlArrayBase& array;
        int first, last;
    };
    const Case cases[] = {
        {"imgMission", w.imgMission, 0, 45},
        {"linFacing", w.linFacing, 0, 45},
        {"imgMission2", w.imgMission2, 0, 45},
        {"linFacing2", w.linFacing2, 0, 45},
        {"imgTarget", w.imgTarget, 0, 100},
        {"lblTarget", w.lblTarget, 0, 100},
        {"shpRCircle", w.shpRCircle, 0, 100},
        {"imgTarget2", w.imgTarget2, 0, 100},
        {"lblTarget2", w.lblTarget2, 0, 100},
        {"shpRCircle2", w.shpRCircle2, 0, 100},
        {"imgBomb", w.imgBomb, 0, 44},
        {"Label18", w.Label18, 0, 44},
        {"imgCP", w.imgCP, 1, 6},
        {"imgCP2", w.imgCP2, 1, 6},
        {"linRaid", w.linRaid, 1, 8},
        {"linRaid2", w.linRaid2, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.array.LBound(), c.first);
        EXPECT_EQ(c.array.UBound(), c.last);
        EXPECT_EQ(c.array.Count(), c.last - c.first + 1);
        for (const auto& [index, element] : c.array.elements()) {
            // Element 0 of the close map's rings is the map's grey frame, kept in place.
            if (&c.array == &w.shpRCircle && index == 0) continue;
            EXPECT_LT(element->Left() + element->Width(), 0) << index;
            EXPECT_LT(element->Top() + element->Height(), 0) << index;
        }
    }
    EXPECT_EQ(w.imgPBomb.Left(), kOffScreen);
    const ui::Shape& frame = w.shpRCircle[0];
    EXPECT_EQ(frame.shape(), 0);
    EXPECT_EQ(frame.BorderWidth(), 18);
    EXPECT_EQ(frame.Width(), 805);
    EXPECT_EQ(frame.Height(), 690);
    EXPECT_EQ(frame.BorderColor(), platform::render::rgb(115, 115, 115));
}

TEST_F(MainWindowLayout, OutlineLiesTwoPixelsOutsideTheMapFrame) {
    frmQRV& w = laid_out(2);
    for (const ui::PictureBox* frame : {&w.picParent, &w.PicParent2}) {
        EXPECT_EQ(w.shpOutline.Left(), frame->Left() - 2);
        EXPECT_EQ(w.shpOutline.Top(), frame->Top() - 2);
        EXPECT_EQ(w.shpOutline.Left() + w.shpOutline.Width(), frame->Left() + frame->Width() + 2);
        EXPECT_EQ(w.shpOutline.Top() + w.shpOutline.Height(), frame->Top() + frame->Height() + 2);
    }
}

TEST_F(MainWindowLayout, HomePointAndSmallClock) {
    frmQRV& w = laid_out(2);
    EXPECT_EQ(game.UK_Base_X, 208.0f);
    EXPECT_EQ(game.UK_Base_Y, 556.0f);
    EXPECT_EQ((std::array{w.linTimer2.X1(), w.linTimer2.Y1(), w.linTimer2.X2(), w.linTimer2.Y2()}),
              (std::array{12, 12, 12, 5}));
    for (const ui::Line* hand : {&w.linHour2, &w.linMinute2}) {
        EXPECT_EQ(hand->X1(), 12);
        EXPECT_EQ(hand->Y1(), 12);
    }
}

TEST_F(MainWindowLayout, DeveloperPanelOnlyAtTestLevelZero) {
    struct Case {
        int level;
        int left, top;
        bool visible;
    };
    for (const Case c :
         {Case{0, 305, 595, true}, Case{1, kOffScreen, kOffScreen, false},
          Case{2, kOffScreen, kOffScreen, false}, Case{-1, kOffScreen, kOffScreen, false}}) {
        SCOPED_TRACE(c.level);
        frmQRV& w = laid_out(c.level);
        EXPECT_EQ(w.picMenu1.Left(), c.left);
        EXPECT_EQ(w.picMenu1.Top(), c.top);
        EXPECT_EQ(w.picMenu1.Visible(), c.visible);
        if (c.visible) {
            EXPECT_EQ(w.picMenu1.Width(), 569);
            EXPECT_EQ(w.picMenu1.Height(), 89);
        }
    }
}

TEST_F(MainWindowLayout, AfterStartUpTheWindowIsHiddenMaximisedAndOnTheOverviewMap) {
    frmQRV& w = start();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.WindowState(), 2);
    EXPECT_TRUE(backend.full_screen());
    EXPECT_EQ(game.Map_Zoomed, 0);
    EXPECT_TRUE(w.PicParent2.Visible());
    EXPECT_FALSE(w.picParent.Visible());
    EXPECT_NE(w.picBackground.picture(), nullptr);
    EXPECT_EQ(w.picBackground.picture()->width(), 1024);
    EXPECT_EQ(w.picBackground.picture()->height(), 768);
    // The scenario's locations are marked on both maps once it has loaded.
    int marked = 0;
    for (int t = 1; t <= 100; ++t) {
        const int kind = game.Targets[t].Kind;
        if (kind != kKindCity && kind != kKindAirfield) continue;
        ++marked;
        EXPECT_EQ(w.lblTarget[t].Caption(), game.Targets[t].Name.trimmed()) << t;
        EXPECT_EQ(w.imgTarget[t].Left(), static_cast<int>(game.Targets[t].X) - 8) << t;
        EXPECT_NE(w.imgTarget[t].picture(), nullptr) << t;
    }
    EXPECT_GT(marked, 0);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
