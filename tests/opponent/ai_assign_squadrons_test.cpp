// The computer's squadrons for its raids by type, and the candidate list: a side's units in
// service in unit order, sorted by a key with ties left as the exchange sort leaves them.
#include "opponent/ai_assign_squadrons.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai_unit_fixture.h"
#include "core/random.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

std::vector<int> listed(const core::Game& game, int count) {
    std::vector<int> units;
    for (int i = 1; i <= count; ++i) units.push_back(game.Unit_List_Ids[i]);
    return units;
}

TEST(ListAvailableUnitsTest, KeysSortAscendingWithTheExchangeSortsTies) {
    struct Case {
        const char* name;
        int keys[3];
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"keys 3, 1, 2", {3, 1, 2}, {2, 3, 1}},
        {"keys 2, 2, 1: key 1, then the second 2, then the first", {2, 2, 1}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        for (const int sort_key : {kSortByTotalAircraft, kSortByPriority, kSortByTypeSum}) {
            SCOPED_TRACE(testing::Message() << c.name << ", sort key " << sort_key);
            AIUnitFixture f;
            for (int unit = 1; unit <= 3; ++unit) {
                core::Unit& u = f.unit(unit, core::kGerman);
                const auto key = static_cast<int16_t>(c.keys[unit - 1]);
                if (sort_key == kSortByTotalAircraft) u.Total_Aircraft = key;
                if (sort_key == kSortByPriority) u.Priority = key;
                if (sort_key == kSortByTypeSum) u.AC_Type_Sum = key;
            }
            const int count = List_Available_Units(f.game, core::kGerman, sort_key);
            EXPECT_EQ(listed(f.game, count), c.expected);
        }
    }
}

TEST(ListAvailableUnitsTest, OnlyTheSidesUnitsInServiceInTheirRange) {
    AIUnitFixture f;
    f.squadron(31, 4, 10);
    f.squadron(112, 4, 10);
    f.squadron(113, 4, 10);  // beyond the British range
    f.squadron(40, 4, 10).Departure_Turn = 9;
    f.unit(2, core::kGerman);
    const int count = List_Available_Units(f.game, core::kBritish, 0);
    EXPECT_EQ(listed(f.game, count), (std::vector<int>{31, 112}));
    EXPECT_EQ(f.game.First_Side_Unit, 31);
    EXPECT_EQ(f.game.Last_Side_Unit, 112);

    AIUnitFixture empty;
    empty.game.Unit_List_Ids[1] = 77;
    EXPECT_EQ(List_Available_Units(empty.game, core::kGerman, kSortByPriority), 0);
    EXPECT_EQ(empty.game.Unit_List_Ids[1], 77);
}

class AssignSquadronsTest : public AIUnitFixture, public ::testing::Test {
protected:
    core::Mission& raid(int type, int target = 12) {
        core::Mission& m = game.Missions[33];
        m.Side = core::kBritish;
        m.Mission_Type = static_cast<int16_t>(type);
        m.Target = static_cast<int16_t>(target);
        return m;
    }
    std::vector<int> on_raid() const {
        std::vector<int> units;
        for (int unit : core::kUnits) {
            if (game.Units[unit].Assigned_Mission == 33) units.push_back(unit);
        }
        return units;
    }
};

TEST_F(AssignSquadronsTest, SingleMainForceTakesEveryHeavySquadronAtAlertButTheHeldFighter) {
    squadron(40, 4, 20);
    squadron(41, 3, 18);
    squadron(42, 5, 16);                             // Mosquito bombers stay out
    squadron(43, 8, 10);                             // held for the Nightfighter raid
    squadron(44, 7, 12);                             // a second night fighter goes along
    squadron(45, 4, 20).Status = core::kStatusRest;  // not at Alert
    squadron(46, 4, 20).Status = core::kStatusTraining;
    squadron(47, 4, 20).Assigned_Mission = 0;
    game.Units[47].Status = core::kStatusCommitted;
    game.AI_NF_Raids = 1;
    game.AI_Main_Force_Raids = 1;
    raid(core::kMissionMainForce);
    AI_Assign_Squadrons(game, 33);
    EXPECT_EQ(on_raid(), (std::vector<int>{40, 41, 44}));
    EXPECT_EQ(game.Missions[33].Aircraft, 50);
    EXPECT_EQ(game.Missions[33].Unit_Count, 3);
    EXPECT_EQ(game.Units[40].Status, core::kStatusCommitted);
    EXPECT_EQ(game.AI_RAF_NF_Units, 1);
}

TEST_F(AssignSquadronsTest, AgainstLocation31TheMainForceStopsPast300Aircraft) {
    for (int number = 40; number < 60; ++number) squadron(number, 4, 20);
    for (const int target : {31, 12}) {
        SCOPED_TRACE(target);
        for (int number = 40; number < 60; ++number) {
            game.Units[number].Assigned_Mission = 0;
            game.Units[number].Status = core::kStatusAlert;
        }
        game.Missions[33] = core::Mission();
        raid(core::kMissionMainForce, target);
        AI_Assign_Squadrons(game, 33);
        EXPECT_EQ(game.Missions[33].Unit_Count, target == 31 ? 16 : 20);
    }
}

TEST_F(AssignSquadronsTest, FirstOfTwoMainForceRaidsLinksOnThreeOrMore) {
    for (int number = 40; number < 44; ++number) squadron(number, 4, 10);
    game.AI_Main_Force_Raids = 2;
    raid(core::kMissionMainForce);
    game.random().script_rolls({1, 3, 2, 4, 1});  // the d2 of 1, then a d4 a squadron
    AI_Assign_Squadrons(game, 33);
    EXPECT_EQ(on_raid(), (std::vector<int>{40, 42}));
    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
}

TEST_F(AssignSquadronsTest, SpoofTakesTheFirstMosquitoToRollOneOrNothing) {
    squadron(40, 4, 20);
    squadron(50, 5, 16);
    squadron(51, 5, 14);
    raid(core::kMissionSpoof);
    game.random().script_rolls({2, 3, 4, 1});
    AI_Assign_Squadrons(game, 33);
    EXPECT_EQ(on_raid(), (std::vector<int>{51}));
    EXPECT_EQ(game.Missions[33].Aircraft, 14);

    game.Units[50].Status = core::kStatusRest;
    game.Units[51].Status = core::kStatusRest;
    game.Units[51].Assigned_Mission = 0;
    game.Missions[33] = core::Mission();
    raid(core::kMissionIntruder);
    AI_Assign_Squadrons(game, 33);
    EXPECT_TRUE(on_raid().empty()) << "no Mosquito squadron at Alert";
    EXPECT_EQ(game.Missions[33].Aircraft, 0);
}

TEST_F(AssignSquadronsTest, NightfighterRaidTakesTheHeldSquadronOrNone) {
    squadron(40, 4, 20);
    raid(core::kMissionNightfighter);
    game.AI_NF_Raids = 1;
    AI_Assign_Squadrons(game, 33);
    EXPECT_TRUE(on_raid().empty());
    EXPECT_EQ(game.AI_RAF_NF_Units, 0);

    squadron(60, 6, 12);
    AI_Assign_Squadrons(game, 33);
    EXPECT_EQ(on_raid(), (std::vector<int>{60}));
    EXPECT_EQ(game.AI_RAF_NF_Units, 1);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
