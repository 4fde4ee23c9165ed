// The airplane data panel's rules: its lines, its size and place by the number of columns, and
// the picking of a Staffel with the left and the right mouse button.
#include "panels/logic/plane_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_rules_fixture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kBomberType;
using testing_util::kSingleType;
using testing_util::kTwinType;
using Calls = std::vector<std::string>;

class PlaneData : public testing_util::PanelRulesTest {
protected:
    PlaneData() {
        core::Aircraft_Type& t = game.Aircraft_Types[kTwinType];
        t.Speed = 300;
        t.Max_Range = 20;
        t.Main_Guns = 4;
        t.Oblique_Guns = 0;
        t.Defensive_Guns = 2;
        t.EW = 3;
        t.Max_Bomb_Load = 0.5F;
    }
};

TEST_F(PlaneData, TheLinesOfAType) {
    const std::array<std::string, 6> lines = Plane_Data_Lines(game, kTwinType);
    EXPECT_EQ(lines,
              (std::array<std::string, 6>{"Bf 110G-4", "Max Speed:  300", "Max Range:  20",
                                          "Firepower: 4/ 0/ 2", "EW:  3", "Max Bomb Load:  .5"}));
}

TEST_F(PlaneData, SizeAndPlaceByColumns) {
    struct Case {
        int index;
        std::optional<int> width, left, top;
    };
    const Case cases[] = {{1, 152, 200, 400}, {2, 288, 350, 250}, {0, {}, {}, {}}, {3, {}, {}, {}}};
    game.Selected_Aircraft_Type = kTwinType;
    game.Replacement_Aircraft_Type = kSingleType;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const core::Plane_Data_Display d = Plane_Data_Of(game, c.index);
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.left, c.left);
        EXPECT_EQ(d.top, c.top);
        // Both columns are written whatever the index.
        EXPECT_EQ(d.first[0], "Bf 110G-4");
        EXPECT_EQ(d.second[0], "Fw 190A-5");
        EXPECT_EQ(d.pictures, (std::array<int, 2>{1038, 1049}));
        EXPECT_FALSE(d.british);
    }
}

TEST_F(PlaneData, ARightClickShowsTheGroupsTypeAndClosesTheReplacementList) {
    game.Current_Unit = 3;
    gruppe(3, kTwinType).AC_Type[3] = kSingleType;
    game.Replacement_Aircraft_Type = kBomberType;
    imgAirplane_MouseDown(game, 3, kRightButton);
    EXPECT_EQ(game.Current_Staffel, 3);
    EXPECT_EQ(game.Selected_Aircraft_Type, kSingleType);
    EXPECT_EQ(game.Replacement_Aircraft_Type, kSingleType);
    EXPECT_EQ(h.recorder.calls,
              (Calls{"frame_staffel 3", "show_plane_data Fw 190A-5", "hide_replacement_controls"}));
    ASSERT_EQ(h.recorder.plane_data.size(), 1u);
    EXPECT_EQ(h.recorder.plane_data[0].width, 152);
}

TEST_F(PlaneData, ALeftClickFramesTheGroupAndClosesThePanel) {
    game.Current_Unit = 3;
    game.Replacement_Aircraft_Type = kBomberType;
    imgAirplane_MouseDown(game, 2, kLeftButton);
    EXPECT_EQ(game.Current_Staffel, 2);
    EXPECT_EQ(game.Selected_Aircraft_Type, kTwinType);
    EXPECT_EQ(game.Replacement_Aircraft_Type, kBomberType) << "kept for the replacement orders";
    EXPECT_EQ(h.recorder.calls, (Calls{"frame_staffel 2", "hide_plane_data"}));
}

TEST_F(PlaneData, TooltipsBySideAndGroup) {
    EXPECT_EQ(Airplane_Tooltip(core::kGerman, 1), "1. Staffel");
    EXPECT_EQ(Airplane_Tooltip(core::kBritish, 1), "");
    for (int side : {core::kBritish, core::kGerman}) {
        EXPECT_EQ(Airplane_Tooltip(side, 4), "4. Staffel");
        EXPECT_EQ(Airplane_Tooltip(side, 5), std::nullopt);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
