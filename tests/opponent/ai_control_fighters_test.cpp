// The computer's command of the night fighters in a pulse: the known raids, the judgement of
// each, the chasers of raids not worth chasing sent elsewhere, the order of service and the
// commitments, and the log.
#include "opponent/ai_control_fighters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter_control_fixture.h"

namespace opponent::test {
namespace {
namespace VARNMOOR_UNITY_ID {

class ControlFighters : public FighterControlTest {
protected:
    std::vector<int> known(const Known_Raid_List& list) const {
        std::vector<int> raids;
        for (int k = 1; k <= list.Known_Raid_Count; ++k) raids.push_back(list.Known_Raids[k]);
        return raids;
    }

    bool patrolling_where_it_is(int unit) const {
        const core::Mission& m = game.Missions[unit];
        return m.Target_Mission == 0 && m.Activity == core::kActivityPatrolling &&
               m.Order == core::kOrderPatrol && m.Dest_X == m.X && m.Dest_Y == m.Y;
    }
};

TEST_F(ControlFighters, APulseWithoutPlottedRaidsStillPutsUpAPatrol) {
    gruppe(5, 850, 430).Area = 2;
    game.AI_Patrol_Pulse = 12;
    game.Current_Pulse = 15;
    raid(35, 1200, 300).Plotted = 0;
    script({1, 4, 1});
    const Known_Raid_List list = AI_Control_Fighters(game);
    EXPECT_EQ(list.Known_Raid_Count, 0);
    EXPECT_EQ(game.Missions[5].Order, core::kOrderPatrol);
    EXPECT_EQ(game.Missions[5].Dest_X, 724);
}

// Raids in the last British slots are watched like the first: an eleventh raid does not fly
// unopposed.
TEST_F(ControlFighters, RaidsInSlots41To45AreJudgedLikeTheOthers) {
    for (int slot : {41, 45}) {
        SCOPED_TRACE(slot);
        game.Missions = {};
        core::Mission& m = raid(slot, 1200, 300, 180, 100, core::kMissionSpoof);
        m.Identified = 1;
        gruppe(4, 1800, 1500);
        sortie(4, 1200, 350, core::kActivityFlying, core::kOrderIntercept, slot);
        const Known_Raid_List list = AI_Control_Fighters(game);
        EXPECT_EQ(known(list), (std::vector<int>{slot}));
        EXPECT_EQ(m.Perceived_Type, core::kMissionSpoof);
        EXPECT_TRUE(patrolling_where_it_is(4)) << "the spoof's chaser is taken off it";
    }
}

TEST_F(ControlFighters, EveryPlottedRaidOfAFullNightIsKnown) {
    std::vector<int> slots;
    for (int slot : core::kBritishRaids) {
        raid(slot, 1200, 300);
        slots.push_back(slot);
    }
    const Known_Raid_List list = AI_Control_Fighters(game);
    EXPECT_EQ(known(list), slots);
}

TEST_F(ControlFighters, ChasersOfAnIdentifiedSpoofGoToTheLowestRealRaidNearOrPatrol) {
    core::Mission& spoof = raid(33, 1200, 300, 180, 40, core::kMissionSpoof);
    spoof.Identified = 1;
    // Believed real (36, 38) or a spoof (37) last pulse and not plotted now: all three near
    // the first chaser, none near the second.
    raid(36, 1000, 500).Plotted = 0;
    game.Missions[36].Perceived_Type = 1;
    raid(38, 1050, 500).Plotted = 0;
    game.Missions[38].Perceived_Type = 1;
    raid(37, 1000, 520).Plotted = 0;
    game.Missions[37].Perceived_Type = 3;
    gruppe(4, 1800, 1500);
    sortie(4, 1200, 350, core::kActivityIntercepting, core::kOrderIntercept, 33);
    gruppe(5, 1800, 1500);
    sortie(5, 1700, 1000, core::kActivityFlying, core::kOrderIntercept, 33);
    gruppe(6, 1800, 1500);
    sortie(6, 1200, 360, core::kActivityTakingOff, core::kOrderIntercept, 33);

    const Known_Raid_List list = AI_Control_Fighters(game);
    EXPECT_EQ(known(list), (std::vector<int>{33}));
    EXPECT_EQ(spoof.Perceived_Type, core::kMissionSpoof);
    const core::Mission& first = game.Missions[4];
    EXPECT_EQ(first.Target_Mission, 36);
    EXPECT_EQ(first.Activity, core::kActivityFlying);
    EXPECT_EQ(first.Dest_X, 1000);
    EXPECT_EQ(game.Missions[36].Intercepting_Units, 1);
    EXPECT_TRUE(patrolling_where_it_is(5));
    EXPECT_EQ(game.Units[5].Status, core::kStatusCommitted) << "the unit's status is kept";
    EXPECT_EQ(game.Missions[6].Target_Mission, 33) << "a sortie still taking off keeps the raid";
    EXPECT_EQ(spoof.Intercepting_Units, 1);
}

TEST_F(ControlFighters, AMainForceJudgedFakeReleasesItsChasersAndIsNotPredicted) {
    city(1210, 310);
    core::Mission& m = raid(32, 1200, 300, 180, 50);
    m.Identified = 1;
    sortie(4, 1300, 800, core::kActivityFlying, core::kOrderIntercept, 32);
    gruppe(7, 1200, 320);
    // The timing draw, then the size d6: 1..3 makes a raid of 50 look small, a fake.
    script({1, 2});
    AI_Control_Fighters(game);
    EXPECT_EQ(m.Perceived_Type, 2);
    EXPECT_TRUE(patrolling_where_it_is(4));
    EXPECT_EQ(m.Intercepting_Units, 0);
    EXPECT_EQ(m.Perceived_Target, 0) << "a fake is not predicted";
    EXPECT_EQ(game.Missions[7].Activity, core::kActivityFree) << "nor engaged";
}

TEST_F(ControlFighters, ABombedRaidIsNotPredictedButStillEngaged) {
    core::Mission& m = raid(34, 1200, 300, 180, 450);
    m.Identified = 1;
    m.Has_Bombed = 1;
    m.Perceived_Target = 7;
    m.Confidence = 100;
    m.Threat = 1;
    for (int u = 1; u <= 9; ++u) gruppe(u, 1200, static_cast<float>(300 + 5 * u));
    // The timing draw, the size d6 (450 is always very large), the d10 of the commitment.
    script({1, 6, 9});
    AI_Control_Fighters(game);
    EXPECT_EQ(m.Perceived_Type, 1);
    EXPECT_EQ(m.Perceived_Target, 7);
    EXPECT_EQ(m.Confidence, 100);
    EXPECT_EQ(m.Intercepting_Units, 7) << "heavy: seven on a d10 of 9";
}

TEST_F(ControlFighters, AnUnidentifiedRaidFourChecksHaveFoundIsSetAsideKeepingItsLowestChaser) {
    core::Mission& m = raid(35, 1200, 300);
    m.Intercept_Checks = 4;
    sortie(3, 1100, 300, core::kActivityAttacking, core::kOrderIntercept, 35);
    sortie(7, 1500, 300, core::kActivityFlying, core::kOrderIntercept, 35);
    sortie(9, 1500, 310, core::kActivityFlying, core::kOrderIntercept, 35);
    AI_Control_Fighters(game);
    EXPECT_EQ(m.Perceived_Type, 10);
    EXPECT_EQ(game.Missions[3].Target_Mission, 35);
    EXPECT_TRUE(patrolling_where_it_is(7));
    EXPECT_TRUE(patrolling_where_it_is(9));
    EXPECT_EQ(m.Intercepting_Units, 3) << "counted before the chasers were released";
}

TEST_F(ControlFighters, ThreeChecksLeaveAnUnidentifiedRaidInPlay) {
    core::Mission& m = raid(35, 1200, 300);
    m.Intercept_Checks = 3;
    sortie(3, 1100, 300, core::kActivityAttacking, core::kOrderIntercept, 35);
    sortie(7, 1500, 300, core::kActivityFlying, core::kOrderIntercept, 35);
    AI_Control_Fighters(game);
    EXPECT_EQ(m.Perceived_Type, 0);
    EXPECT_EQ(chasers(35), (std::vector<int>{3, 7}));
}

TEST_F(ControlFighters, AGroundedSortieCountsAmongTheRaidsChasers) {
    core::Mission& m = raid(35, 1200, 300);
    gruppe(3, 1200, 900);
    sortie(3, 1200, 900, core::kActivityOrdered, core::kOrderIntercept, 35);
    game.Missions[4].Target_Mission = 35;  // a slot on the ground with a stale target
    AI_Control_Fighters(game);
    EXPECT_EQ(m.Intercepting_Units, 2);
}

TEST_F(ControlFighters, UnidentifiedRaidsAreServedBeforeBelievedRealOnes) {
    core::Mission& real = raid(31, 1200, 300, 180, 450);
    real.Identified = 1;
    raid(34, 1300, 300);
    gruppe(5, 1250, 320);
    // The timing draw, the size d6 of raid 31, the late-threat d10s of both predictions, the
    // d10 of raid 34's shadowing Gruppe.
    script({1, 6, 10, 10, 1});
    const Known_Raid_List list = AI_Control_Fighters(game);
    EXPECT_EQ(known(list), (std::vector<int>{34, 31}));
    EXPECT_EQ(chasers(34), (std::vector<int>{5}));
    EXPECT_TRUE(chasers(31).empty());
}

TEST_F(ControlFighters, AnUnidentifiedThreatDrawsLightOrShadowByTheDie) {
    struct Case {
        const char* what;
        int aircraft;  // 450 is never fake; 50 always is on a d6 of 1
        int die;
        int sent;
    };
    const Case cases[] = {
        {"real, d5 4: light, three on a d10 of 9", 450, 4, 3},
        {"real, d5 5: a shadow", 450, 5, 1},
        {"fake, d3 3: light", 50, 3, 3},
        {"fake, d3 2: a shadow", 50, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int u : core::kGermanSorties) game.Missions[u] = core::Mission();
        city(1200, 330);
        core::Mission& m = raid(35, 1200, 300, 180, c.aircraft);
        m.Dest_Y = 320;
        m.Intercepting_Units = 0;
        for (int u = 1; u <= 6; ++u) gruppe(u, 1200, static_cast<float>(300 + 5 * u));
        // Timing draw, the prediction's late-threat d10, the fake test's d6, the d5 or d3, the
        // commitment's d10.
        script({1, 10, 1, c.die, 9});
        AI_Control_Fighters(game);
        EXPECT_EQ(m.Threat, 1);
        EXPECT_EQ(m.Intercepting_Units, c.sent);
    }
}

TEST_F(ControlFighters, TheLogFollowsThePulse) {
    game.Test_Level = 0;
    game.ai_log().open_in_memory();
    game.Current_Pulse = 20;
    city(1200, 330);
    core::Mission& m = raid(33, 1200, 300, 180, 40, core::kMissionSpoof);
    m.Identified = 1;
    m.Target = kCity;
    gruppe(4, 1800, 1500);
    sortie(4, 1500, 900, core::kActivityFlying, core::kOrderIntercept, 33);
    AI_Control_Fighters(game);
    const std::vector<std::string> expected = {
        "======================= Pulse  20 =========================",
        "",
        "GERMAN AI PLAYER CONTROLS FIGHTERS...",
        "  EVALUATES ALL KNOWN RAIDS...",
        "    Gruppe 4 abandons Raid  33 and returns to patrolling!",
        "    TALLIES FIGHTER UNITS ASSIGNED TO RAID...",
        "      Number of Intercepting Units:  0",
        "  REORDER RAID ARRAY...",
        "    *************************************",
        "    Raid # 33",
        "    Actual Type:  3",
        "    Perceived Type:  3",
        "    Actual Target: Stadt",
        "    Perceived Target: None",
        "    Confidence:  0%",
        "    ASSIGN FIGHTER UNITS...",
    };
    EXPECT_EQ(game.ai_log().lines(), expected);
}

TEST_F(ControlFighters, NothingIsWrittenAboveTestLevelZero) {
    game.Test_Level = 1;
    game.ai_log().open_in_memory();
    raid(35, 1200, 300);
    gruppe(3, 1200, 350);
    AI_Control_Fighters(game);
    EXPECT_TRUE(game.ai_log().lines().empty());
    EXPECT_EQ(chasers(35), (std::vector<int>{3})) << "the control itself runs";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent::test
