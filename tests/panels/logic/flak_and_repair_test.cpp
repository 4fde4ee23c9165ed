// The German flak and repair orders as rules: a city's flak floors and ceiling, the transit
// limit, the location kinds they act on, and a repair with its point and journalled message.
#include "panels/logic/flak_and_repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panel_rules_fixture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kAirfield;

constexpr int kCity = 12;

class FlakAndRepairTest : public testing_util::PanelRulesTest {
protected:
    FlakAndRepairTest() {
        game.Targets[kCity].Name = "Essen";
        game.Targets[kCity].Kind = core::kKindCity;
        game.Selected_Target = kCity;
        game.Flak_Reserves = 5;
        game.Flak_Transit_Limit = 20;
        game.German_Command_Points = 3;
    }

    core::Target& city(int strength, int max) {
        core::Target& c = game.Targets[kCity];
        c.Flak_Strength = int16_t(strength);
        c.Flak_Max = int16_t(max);
        return c;
    }
    int refusals() const {
        const std::vector<int> played = sounds();
        return int(std::count(played.begin(), played.end(), 101));
    }
    // Removes points until the first refusal; the strength left.
    int strip() {
        for (int click = 0; click < 12 && refusals() == 0; ++click) {
            imgChangeFlak_Click(game, kRemoveFlak);
        }
        return game.Targets[kCity].Flak_Strength;
    }
};

struct FloorCase {
    const char* name;
    int strength;
    int max;
    int floor;
};

TEST_F(FlakAndRepairTest, RemovalStopsAtHalfTheHighestLevelAndAtOnePoint) {
    const FloorCase cases[] = {
        {"highest level 10 keeps 5", 10, 10, 5}, {"highest level 7 keeps 3", 7, 7, 3},
        {"one point is never taken", 1, 1, 1},   {"highest level 5 keeps 2", 5, 5, 2},
        {"highest level 6 keeps 3", 6, 6, 3},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        game.Flak_In_Transit = 0;
        city(c.strength, c.max);
        EXPECT_EQ(strip(), c.floor);
        EXPECT_EQ(game.Flak_In_Transit, c.strength - c.floor);
        EXPECT_EQ(game.Targets[kCity].Flak_Max, c.max);
        EXPECT_EQ(messages_of("21").size(), size_t(c.strength - c.floor));
    }
}

TEST_F(FlakAndRepairTest, RemovalRefusedAtTheTransitLimit) {
    city(8, 8);
    game.Flak_In_Transit = 19;
    imgChangeFlak_Click(game, kRemoveFlak);
    EXPECT_EQ(game.Flak_In_Transit, 20);
    EXPECT_EQ(refusals(), 0);
    clear();
    imgChangeFlak_Click(game, kRemoveFlak);
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(game.Targets[kCity].Flak_Strength, 7);
    EXPECT_TRUE(h.recorder.of("show_flak_labels").empty()) << "a refused removal shows nothing";
}

TEST_F(FlakAndRepairTest, AdditionRaisesTheHighestLevelUpToTenPoints) {
    city(4, 4);
    imgChangeFlak_Click(game, kAddFlak);
    EXPECT_EQ(game.Targets[kCity].Flak_Strength, 5);
    EXPECT_EQ(game.Targets[kCity].Flak_Max, 5);
    EXPECT_EQ(game.Flak_Reserves, 4);
    EXPECT_EQ(messages_of("20"), (std::vector<std::vector<std::string>>{{" 12"}}));
    EXPECT_EQ(
        h.recorder.flak_labels.back(),
        (core::Flak_Labels{"City Flak Points:  5", "Flak Reserves:  4", "Flak In-Transit:  0"}));

    clear();
    city(10, 10);
    imgChangeFlak_Click(game, kAddFlak);
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(game.Targets[kCity].Flak_Strength, 10);
    EXPECT_EQ(game.Flak_Reserves, 4);
    EXPECT_EQ(h.recorder.flak_labels.back().lblFlak, "City Flak Points:  10")
        << "a refused addition still shows the panel";

    clear();
    city(3, 3);
    game.Flak_Reserves = 0;
    imgChangeFlak_Click(game, kAddFlak);
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(game.Targets[kCity].Flak_Strength, 3);
}

// Every refused flak move says which rule refused it, in the flak panel beside the counts; a
// move that is made takes the word away with the counts shown again.
TEST_F(FlakAndRepairTest, ARefusedMoveSaysWhichRuleRefusedIt) {
    struct Case {
        const char* name;
        int button;
        int strength, max, reserves, in_transit;
        const char* word;
    };
    const Case cases[] = {
        {"the city's last point", kRemoveFlak, 1, 1, 5, 0, "A city keeps its last flak point."},
        {"below half its highest level", kRemoveFlak, 5, 10, 5, 0,
         "Essen keeps at least 5 points, half its highest level."},
        {"the transit limit", kRemoveFlak, 8, 8, 5, 20,
         "No more than 20 points may be in transit at once."},
        {"the reserve empty", kAddFlak, 4, 4, 0, 0, "The flak reserve is empty."},
        {"a full city", kAddFlak, 10, 10, 5, 0, "A city takes no more than 10 flak points."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        city(c.strength, c.max);
        game.Flak_Reserves = int16_t(c.reserves);
        game.Flak_In_Transit = int16_t(c.in_transit);
        imgChangeFlak_Click(game, c.button);
        EXPECT_EQ(refusals(), 1);
        EXPECT_EQ(h.recorder.of("show_flak_refusal"), std::vector<std::string>{c.word});
    }
    // A move that is made says nothing of refusal.
    clear();
    city(6, 6);
    game.Flak_Reserves = 5;
    game.Flak_In_Transit = 0;
    imgChangeFlak_Click(game, kRemoveFlak);
    imgChangeFlak_Click(game, kAddFlak);
    EXPECT_EQ(refusals(), 0);
    EXPECT_TRUE(h.recorder.of("show_flak_refusal").empty());
}

TEST_F(FlakAndRepairTest, FlakActsOnlyOnACity) {
    game.Targets[kAirfield].Flak_Strength = 4;
    game.Targets[kAirfield].Flak_Max = 4;
    game.Selected_Target = kAirfield;
    imgChangeFlak_Click(game, kAddFlak);
    imgChangeFlak_Click(game, kRemoveFlak);
    game.Selected_Target = 0;
    imgChangeFlak_Click(game, kAddFlak);
    EXPECT_EQ(refusals(), 3);
    EXPECT_EQ(game.Targets[kAirfield].Flak_Strength, 4);
    EXPECT_EQ(game.Flak_Reserves, 5);
    EXPECT_EQ(game.Flak_In_Transit, 0);
}

struct RepairCase {
    const char* name;
    int status;
    int after;
};

TEST_F(FlakAndRepairTest, RepairAddsFifteenPercentUpToAnIntactField) {
    const RepairCase cases[] = {
        {"70 becomes 85", 70, 85},
        {"90 becomes 100", 90, 100},
        {"an intact field is left alone", 100, 100},
    };
    game.Game_Mode = core::kModeComputer;
    game.Selected_Target = kAirfield;
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.German_Command_Points = 3;
        game.Replay_List.resize(1);
        game.Replay_Count = 0;
        game.Targets[kAirfield].Status = int16_t(c.status);
        imgRepair_MouseUp(game);
        EXPECT_EQ(game.Targets[kAirfield].Status, c.after);
        const bool repaired = c.status != c.after;
        EXPECT_EQ(game.German_Command_Points, repaired ? 2 : 3);
        ASSERT_EQ(game.Replay_List.size(), repaired ? 2U : 1U);
        if (repaired) {
            EXPECT_EQ(game.Replay_List[1], "140\xA6 44\xA6 " + std::to_string(c.after) + "\xA6");
        }
    }
}

TEST_F(FlakAndRepairTest, RepairJournalsItsMessage) {
    game.Game_Mode = core::kModeComputer;
    game.Selected_Target = 42;
    game.Targets[42].Kind = core::kKindAirfield;
    game.Targets[42].Status = 70;
    imgRepair_MouseUp(game);
    ASSERT_EQ(game.Replay_List.size(), 2U);
    EXPECT_EQ(game.Replay_List[1], "140\xA6 42\xA6 85\xA6");
}

TEST_F(FlakAndRepairTest, RepairActsOnlyOnAnAirfieldWithAGermanPointLeft) {
    game.Targets[kCity].Status = 50;
    game.Targets[kAirfield].Status = 50;
    game.Selected_Target = kCity;
    imgRepair_MouseUp(game);
    game.Selected_Target = kAirfield;
    game.German_Command_Points = 0;
    imgRepair_MouseUp(game);
    EXPECT_EQ(refusals(), 2);
    EXPECT_EQ(game.Targets[kCity].Status, 50);
    EXPECT_EQ(game.Targets[kAirfield].Status, 50);
    EXPECT_TRUE(messages_of("140").empty());
}

TEST_F(FlakAndRepairTest, RepairSpendingTheLastPointLeavesTheButtonDisabled) {
    game.German_Command_Points = 1;
    game.Selected_Target = kAirfield;
    game.Targets[kAirfield].Status = 40;
    imgRepair_MouseUp(game);
    EXPECT_EQ(game.German_Command_Points, 0);
    ASSERT_FALSE(h.recorder.info_lists.empty());
    EXPECT_EQ(h.recorder.info_lists.back().Repair_Enabled, std::optional<bool>(false));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
