// What the raid planner's panel shows, step by step, with no window: label inks, lists, faces
// and enabled buttons.
#include "map/orders/raid_planner_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/records.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

class PlannerModel : public ::testing::Test {
protected:
    PlannerModel() {
        for (int t = 1; t <= 6; ++t) {
            core::Target& target = game.Targets[t];
            target.Kind = static_cast<int16_t>(t <= 4 ? core::kKindCity : core::kKindAirfield);
            target.Name = "Place " + std::to_string(t);
        }
        Reset_Planner(d);
    }

    core::Game game;
    Planner_Display d;
};

TEST_F(PlannerModel, TheResetGreysEveryStepAndBlanksThePreviousRaidsTimes) {
    d.route = {"1820 hrs", "2310 hrs", "0150 hrs", "Distance:  880 miles", ""};
    d.steps_ink = Step_Ink::Open;
    d.squadrons.assigned.push_back({"Sqdn", 40});
    Reset_Planner(d);
    EXPECT_EQ(d.steps_ink, Step_Ink::Grey);
    EXPECT_EQ(d.mission_type_ink, Step_Ink::Grey);
    EXPECT_EQ(d.mission_type.text, "None");
    EXPECT_FALSE(d.mission_type.enabled);
    ASSERT_EQ(d.mission_type.rows.size(), 4u);
    EXPECT_EQ(d.mission_type.rows[3], (core::List_Row{"Nightfighter", 3}));
    EXPECT_EQ(d.targets, (Planner_List{false, "None", {}}));
    ASSERT_EQ(d.target_type.rows.size(), 13u);
    EXPECT_EQ(d.target_type.rows[0], (core::List_Row{"Aircraft Factory", 1}));
    EXPECT_EQ(d.target_type.rows[12], (core::List_Row{"V-Weapons Research Site", 13}));
    EXPECT_TRUE(d.squadrons.assigned.empty());
    EXPECT_EQ(d.squadrons.lblACTotal, "Number of Planes: 0");
    EXPECT_EQ(d.squadrons.lblBombT, "Bombing Tonnage: 0");
    EXPECT_EQ(d.earlier, (Button_Face{597, false}));
    EXPECT_EQ(d.later, (Button_Face{596, false}));
    EXPECT_EQ(d.add_all, (Button_Face{595, false}));
    EXPECT_EQ(d.remove_all, (Button_Face{594, false}));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(d.waypoints[static_cast<std::size_t>(n - 1)], (Button_Face{422 + n, false}));
    }
    EXPECT_EQ(d.outbound_line, 0);
    EXPECT_FALSE(d.by_name || d.by_type || d.by_name_enabled || d.by_type_enabled);
    // A raid without a target has no times: the labels stand blank, in the panel and the
    // planner alike, whatever the raid shown before had.
    EXPECT_EQ(Reset_Raid_Panel_Texts(), core::Raid_Route_Texts{});
    EXPECT_EQ(d.route, core::Raid_Route_Texts{});
}

TEST_F(PlannerModel, PreviousAndNextFollowWhetherAnyRaidHasAType) {
    const struct {
        const char* name;
        int slot, type;
        bool enabled;
    } cases[] = {
        {"no raid", 31, 0, false},
        {"a raid in slot 45 with a type", 45, 3, true},
        {"a slot with type 10 is no raid", 40, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int s : core::kBritishRaids) game.Missions[s].Mission_Type = 0;
        game.Missions[c.slot].Mission_Type = static_cast<int16_t>(c.type);
        d.cancel.face = 444;
        Enable_Raid_Buttons(d, game);
        EXPECT_EQ(d.previous, (Button_Face{c.enabled ? 437 : 569, c.enabled}));
        EXPECT_EQ(d.next, (Button_Face{c.enabled ? 439 : 568, c.enabled}));
        EXPECT_EQ(d.cancel, (Button_Face{444, c.enabled})) << "its face stays";
    }
}

TEST_F(PlannerModel, TheMissionTypeOpensTheTargetListsOfItsKind) {
    const struct {
        int type;
        std::vector<int> targets;
        const char* target_type;
        bool by_type;
    } cases[] = {
        {core::kMissionMainForce, {1, 2, 3, 4}, "City", true},
        {core::kMissionSpoof, {1, 2, 3, 4}, "City", true},
        {core::kMissionIntruder, {5, 6}, "Airfields", false},
        {core::kMissionNightfighter, {5, 6}, "Airfields", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Reset_Planner(d);
        Raid_Created(d);
        EXPECT_EQ(d.mission_type_ink, Step_Ink::Next);
        EXPECT_TRUE(d.mission_type.enabled);
        Mission_Type_Chosen(d, game, c.type);
        std::vector<int> records;
        for (const core::List_Row& row : d.targets.rows) records.push_back(row.record);
        EXPECT_EQ(records, c.targets);
        EXPECT_EQ(d.targets.text, "None");
        EXPECT_TRUE(d.targets.enabled);
        EXPECT_EQ(d.target_type.text, c.target_type);
        EXPECT_FALSE(d.target_type.enabled);
        EXPECT_TRUE(d.by_name);
        EXPECT_EQ(d.by_type_enabled, c.by_type);
        EXPECT_EQ(d.target_ink, Step_Ink::Open);
        EXPECT_TRUE(d.mission_type.enabled) << "the type may change until a target is chosen";
    }
}

TEST_F(PlannerModel, ByTypeAndBackByNameLeaveTheTargetListEmpty) {
    Mission_Type_Chosen(d, game, core::kMissionMainForce);
    List_By_Type(d);
    EXPECT_TRUE(d.targets.rows.empty());
    EXPECT_FALSE(d.targets.enabled);
    EXPECT_TRUE(d.target_type.enabled);
    EXPECT_EQ(d.target_type.text, "None");

    game.Targets[3].Industries[2].Industry_Type = 4;
    Industry_Chosen(d, game, 4);
    EXPECT_EQ(d.targets.rows, (std::vector<core::List_Row>{{"Place 3", 3}}));
    EXPECT_TRUE(d.targets.enabled);
    Industry_Chosen(d, game, 5);
    EXPECT_TRUE(d.targets.rows.empty());
    EXPECT_FALSE(d.targets.enabled) << "no location holds it";

    List_By_Name(d);
    EXPECT_TRUE(d.targets.rows.empty());
    EXPECT_TRUE(d.targets.enabled);
    EXPECT_EQ(d.target_type.text, "City");
    EXPECT_FALSE(d.target_type.enabled);
}

TEST_F(PlannerModel, ARaidWithATargetOpensEveryStepAndItsSquadronsSetCancel) {
    constexpr int kSlot = 33;
    game.Missions[kSlot].Mission_Type = core::kMissionSpoof;
    game.Missions[kSlot].Target = 2;
    Open_Raid_Steps(d, game, kSlot);
    EXPECT_FALSE(d.mission_type.enabled);
    EXPECT_FALSE(d.plane_filter_enabled) << "the filter is for Main Force raids";
    EXPECT_TRUE(d.squadron_lists_enabled);
    EXPECT_EQ(d.steps_ink, Step_Ink::Open);
    EXPECT_EQ(d.earlier, (Button_Face{431, true}));
    EXPECT_EQ(d.later, (Button_Face{429, true}));
    EXPECT_EQ(d.add_all, (Button_Face{436, true}));
    EXPECT_EQ(d.remove_all, (Button_Face{594, false})) << "opens only with squadrons";
    EXPECT_EQ(d.waypoints[2], (Button_Face{414, true}));
    EXPECT_EQ(d.outbound_line, 0x004000);
    EXPECT_EQ(d.return_line, 0x00FF00);

    Squadrons_Changed(d, game, kSlot);
    EXPECT_EQ(d.cancel, (Button_Face{570, false}));
    game.Missions[kSlot].Aircraft = 16;
    Squadrons_Changed(d, game, kSlot);
    EXPECT_EQ(d.cancel, (Button_Face{443, true}));
    EXPECT_EQ(d.remove_all, (Button_Face{434, true}));

    game.Missions[kSlot].Mission_Type = core::kMissionMainForce;
    Open_Raid_Steps(d, game, kSlot);
    EXPECT_TRUE(d.plane_filter_enabled);
}

// Stepping to a raid (as after a load, when the planner opens on no raid) shows its type, its
// target and how its targets are listed: by name, in its kind.
TEST_F(PlannerModel, SteppingToARaidShowsItsTypeAndTarget) {
    const struct {
        int type, target;
        const char* type_text;
        const char* target_text;
        std::size_t rows;
        const char* target_type;
        bool by_type_enabled;
    } cases[] = {
        {core::kMissionMainForce, 2, "Main Force Raid", "Place 2", 4, "City", true},
        {core::kMissionNightfighter, 6, "Nightfighter", "Place 6", 2, "Airfields", false},
        {core::kMissionSpoof, 0, "Spoof", "None", 4, "City", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_text);
        game.Missions[40].Mission_Type = static_cast<int16_t>(c.type);
        game.Missions[40].Target = static_cast<int16_t>(c.target);
        Reset_Planner(d);
        Raid_Selected(d, game, 40);
        EXPECT_EQ(d.mission_type.text, c.type_text);
        EXPECT_FALSE(d.mission_type.enabled);
        EXPECT_EQ(d.targets.text, c.target_text);
        EXPECT_EQ(d.targets.rows.size(), c.rows);
        EXPECT_TRUE(d.targets.enabled);
        EXPECT_EQ(d.cancel, (Button_Face{443, true}));
        EXPECT_TRUE(d.by_name) << "the target-type choice is blank";
        EXPECT_FALSE(d.by_type);
        EXPECT_EQ(d.target_type.text, c.target_type);
        EXPECT_FALSE(d.target_type.enabled);
        EXPECT_EQ(d.by_type_enabled, c.by_type_enabled);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
