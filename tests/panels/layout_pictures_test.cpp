// Golden pictures of the main window as a player reaches it: the planning phase by side, the
// raid planner with a raid aimed and manned, the German unit list with its unit panels, and the
// fixture's night by side. Each is compared pixel for pixel with its stored picture (seeded game,
// virtual clock) and written to $VARNMOOR_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <string>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "../support/snapshot_picture.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "night_play_fixture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;

constexpr int kPlanRaid = 2;
constexpr int kUnitList = 5;

class LayoutPictures : public testing_util::NightPlayWindow {
protected:
    static int row_of(const ui::ComboBox& combo, int record) {
        for (int i = 0; i < combo.ListCount(); ++i) {
            if (combo.ItemData(i) == record) return i;
        }
        return -1;
    }
    void picture(const std::string& name) {
        run_for(200);
        test_support::Expect_Snapshot(test_support::Window_Picture(app, window(), name), name);
    }
};

// The pictures by side: the planning phase of a new campaign and the fixture's night.
class LayoutPicturesBySide : public LayoutPictures, public ::testing::WithParamInterface<int> {
protected:
    std::string side_name() const { return GetParam() == core::kBritish ? "british" : "german"; }
};

TEST_P(LayoutPicturesBySide, ThePlanningPhase) {
    begin_campaign(GetParam());
    EXPECT_EQ(game.Player_Side, GetParam());
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    picture("layout-planning-" + side_name());
}

TEST_P(LayoutPicturesBySide, TheNight) {
    load_fixture(GetParam());
    ASSERT_EQ(game.Player_Side, GetParam());
    start_night();
    // Until the fixture's three raids are up and flying.
    for (int64_t ran = 0;
         ran < testing_util::kLongestNightMs && shown_count(raid_icons(window().imgMission)) < 3;
         ran += 1000) {
        run_for(1000);
    }
    ASSERT_EQ(shown_count(raid_icons(window().imgMission)), 3);
    EXPECT_EQ(game.Game_State, core::kStateNightRunning);
    picture("layout-night-" + side_name());
}

INSTANTIATE_TEST_SUITE_P(Sides, LayoutPicturesBySide,
                         ::testing::Values(core::kBritish, core::kGerman));

TEST_F(LayoutPictures, TheRaidPlannerWithARaid) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();
    click(w.imgPButton[kPlanRaid]);
    ASSERT_TRUE(w.picBMission.Visible());
    click(w.imgNewM);
    choose(w.CboMissionT, 0);
    const int city = test_support::Nth_Location(game, core::kKindCity, 2);
    choose(w.cboTargets, row_of(w.cboTargets, city));
    ASSERT_GT(w.lstAvailableU.ListCount(), 2);
    choose(w.lstAvailableU, 0);
    choose(w.lstAvailableU, 0);
    const core::Mission& m = game.Missions[game.Current_Mission];
    EXPECT_EQ(m.Target, city);
    EXPECT_EQ(m.Unit_Count, 2);
    EXPECT_EQ(w.lstAssignedU.ListCount(), 2);
    picture("layout-planner-raid");
}

TEST_F(LayoutPictures, TheGermanUnitList) {
    begin_campaign(core::kGerman);
    frmQRV& w = window();
    click_past_notices(w.imgPButton[kUnitList]);
    EXPECT_TRUE(w.lstInfo.shown_on_screen());
    EXPECT_TRUE(w.picUnitData.shown_on_screen());
    EXPECT_EQ(w.lstInfo.ListCount(), game.Unit_List_Count);
    picture("layout-unit-list");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
