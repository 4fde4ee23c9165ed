// The computer's deliveries from the pools: batches by family, thresholds, the crews' pull on
// experience and morale, message 25 in a network game, and no Staffel taken past 12 aircraft.
#include "opponent/ai_reinforcements.h"

#include <gtest/gtest.h>

#include "ai_unit_fixture.h"
#include "core/random.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

struct BritishCase {
    const char* name;
    int type;
    int base;
    int total;
    int pool;
    int received;
};

TEST(ReinforcementTest, BritishSquadronsByTypeNeedAndPool) {
    const BritishCase cases[] = {
        {"22 aircraft, 10 Wellingtons: 2", 1, 1, 22, 10, 2},
        {"10 aircraft: 3", 1, 1, 10, 10, 3},
        {"Wellington pool of 3 serves nobody", 1, 1, 10, 3, 0},
        {"Wellington pool of 4 serves", 1, 1, 10, 4, 3},
        {"Mosquito pool of 4 serves nobody", 6, 5, 10, 4, 0},
        {"Mosquito pool of 5 serves 4", 7, 5, 10, 5, 4},
        {"Fortress pool of 1 serves nobody", 9, 7, 10, 1, 0},
        {"Fortress pool of 2 serves 1", 9, 7, 10, 2, 1},
        {"a full squadron takes none", 3, 3, 24, 30, 0},
        {"Beaufighters are never delivered", 8, 6, 10, 30, 0},
    };
    for (const BritishCase& c : cases) {
        SCOPED_TRACE(c.name);
        AIUnitFixture f;
        f.squadron(40, c.type, c.total - 1, 1);
        f.game.Replacement_Pool[c.base] = static_cast<int16_t>(c.pool);
        AI_Add_Reinforcements(f.game, core::kBritish);
        EXPECT_EQ(f.game.Units[40].AC_Ready[1], c.total - 1 + c.received);
        EXPECT_EQ(f.game.Units[40].Total_Aircraft, c.total + c.received);
        EXPECT_EQ(f.game.Replacement_Pool[c.base], c.pool - c.received);
    }
}

struct GermanCase {
    const char* name;
    int type;
    int base;
    int ready;
    int repair;
    int pool;
    int d12;
    int received;
};

TEST(ReinforcementTest, GermanStaffelnByFamily) {
    const GermanCase cases[] = {
        {"Do 217 need 3 on a d12 of 3: none", 14, 9, 9, 0, 4, 3, 0},
        {"Do 217 need 3 on a d12 of 4, pool 4: 1", 14, 9, 9, 0, 4, 4, 1},
        {"Do 217 need 3 on a d12 of 4, pool 2: both", 14, 9, 9, 0, 2, 4, 2},
        {"Bf 110 of EW 2 never", 26, 10, 4, 0, 30, 12, 0},
        {"Bf 110 of EW 5: 3", 29, 10, 4, 0, 30, 1, 3},
        {"He 219 with 5 ready, pool 3: all 3", 39, 12, 5, 0, 3, 1, 3},
        {"He 219 with 5 ready, pool 10: 7", 39, 12, 5, 0, 10, 1, 7},
        {"Fw 190 never", 49, 15, 2, 0, 30, 12, 0},
        {"Bf 109 pool of 4 serves nobody", 47, 14, 2, 0, 4, 1, 0},
        {"Bf 109 pool of 5: 4", 47, 14, 2, 0, 5, 1, 4},
        // Ready 8 and 3 in repair: need 4 by the ready count, but room for 1 only.
        {"Ju 88 with 3 in repair: only the room left", 36, 11, 8, 3, 10, 1, 1},
    };
    for (const GermanCase& c : cases) {
        SCOPED_TRACE(c.name);
        AIUnitFixture f;
        f.unit(3, core::kGerman);
        f.staffel(3, 1, c.type, c.ready, c.repair);
        f.game.Replacement_Pool[c.base] = static_cast<int16_t>(c.pool);
        f.game.random().script_rolls({1, c.d12, 1, 1, 1});  // d10, a d12 a Staffel
        AI_Add_Reinforcements(f.game, core::kGerman);
        EXPECT_EQ(f.game.random().scripted_rolls_left(), 0U);
        EXPECT_EQ(f.game.Units[3].AC_Ready[1], c.ready + c.received);
        EXPECT_EQ(f.game.Replacement_Pool[c.base], c.pool - c.received);
        EXPECT_LE(f.game.Units[3].AC_Ready[1] + f.game.Units[3].AC_In_Repair[1], 12);
    }
}

TEST(ReinforcementTest, CrewsPullExperienceTowardSeventyAndRaiseLowMorale) {
    struct Case {
        int experience, morale, expected_experience, expected_morale;
    };
    for (const Case& c : {Case{70, 70, 70, 70}, Case{75, 80, 72, 80}, Case{60, 50, 63, 53}}) {
        SCOPED_TRACE(c.experience);
        AIUnitFixture f;
        core::Unit& u = f.squadron(40, 4, 10);
        u.Experience = static_cast<int16_t>(c.experience);
        u.Morale = static_cast<int16_t>(c.morale);
        f.game.Replacement_Pool[4] = 10;
        AI_Add_Reinforcements(f.game, core::kBritish);
        EXPECT_EQ(u.Experience, c.expected_experience);
        EXPECT_EQ(u.Morale, c.expected_morale);
    }
}

TEST(ReinforcementTest, MessageOnlyInANetworkGame) {
    AIUnitFixture f;
    f.squadron(40, 4, 20).Experience = 75;
    f.unit(2, core::kGerman);
    f.staffel(2, 3, 36, 10);
    f.game.Replacement_Pool[4] = 10;
    f.game.Replacement_Pool[11] = 10;
    f.recorder.install(f.game);
    AI_Add_Reinforcements(f.game, core::kBritish);
    EXPECT_TRUE(f.recorder.sent.empty());
    EXPECT_EQ(f.game.Units[40].AC_Ready[1], 23);

    f.game.Game_Mode = core::kModeClient;
    f.game.random().script_rolls({1, 1, 1, 1, 1});
    AI_Add_Reinforcements(f.game, core::kGerman);
    AI_Add_Reinforcements(f.game, core::kBritish);
    ASSERT_EQ(f.recorder.sent.size(), 2U);
    EXPECT_EQ(f.recorder.sent[0].second,
              "25\xA6 2\xA6 3\xA6"
              "0\xA6 11\xA6 52\xA6 52\xA6"
              "0\xA6 2\xA6");
    EXPECT_EQ(f.recorder.sent[1].second,
              "25\xA6 40\xA6"
              "1\xA6"
              "0\xA6 4\xA6 71\xA6 54\xA6"
              "0\xA6 1\xA6");
}

TEST(ReinforcementTest, AnotherSideOnlyCountsTheTotals) {
    AIUnitFixture f;
    f.squadron(40, 4, 10, 3).Total_Aircraft = 0;
    f.game.Replacement_Pool[4] = 10;
    AI_Add_Reinforcements(f.game, 0);
    EXPECT_EQ(f.game.Units[40].Total_Aircraft, 13);
    EXPECT_EQ(f.game.Replacement_Pool[4], 10);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
