// The computer's early patrols: when they start, the launch die and its patrol points, which
// Gruppen may go, and their end.
#include "opponent/early_patrols.h"

#include <gtest/gtest.h>

#include <string>

#include "fighter_control_fixture.h"

namespace opponent::test {
namespace {
namespace VARNMOOR_UNITY_ID {

class EarlyPatrols : public FighterControlTest {
protected:
    EarlyPatrols() {
        game.AI_Patrol_Pulse = 12;
        game.Current_Pulse = 15;
        candidate(5);
    }

    // Gruppe `unit` a candidate: twin-engine, in area 2, based 100 from the reference point.
    core::Unit& candidate(int unit) {
        core::Unit& u = gruppe(unit, 850, 430);
        u.Area = 2;
        return u;
    }

    bool launched(int unit) const { return game.Missions[unit].Activity != core::kActivityFree; }
};

TEST_F(EarlyPatrols, TheFirstPatrolWaitsForThePatrolPulseAndADrawOfZeroToThree) {
    struct Case {
        int pulse;
        int wait;
        bool launched;
    };
    const Case cases[] = {
        {11, 0, false}, {12, 0, true}, {12, 1, false}, {13, 1, true},
        {14, 3, false}, {15, 3, true}, {40, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pulse " + std::to_string(c.pulse) + ", wait " + std::to_string(c.wait));
        game.Missions[5] = core::Mission();
        game.Units[5].Status = core::kStatusAlert;
        game.AI_Patrol_Pulse = 12;
        game.Current_Pulse = static_cast<int16_t>(c.pulse);
        // The timing draw (0..3 as a roll of 1..4), the launch d6, the candidate draw.
        script({c.wait + 1, 4, 1});
        AI_Launch_Patrols(game);
        EXPECT_EQ(launched(5), c.launched);
    }
}

TEST_F(EarlyPatrols, TheLaunchDieChoosesThePointAndWhetherMoreFollow) {
    struct Case {
        int roll;
        bool launched;
        float x, y;
        int patrol_pulse_after;
    };
    const Case cases[] = {
        {1, true, 848, 212, 0},  {2, true, 866, 324, 0}, {3, true, 786, 356, 0},
        {4, true, 724, 370, 12}, {5, false, 0, 0, 12},   {6, false, 0, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d6 " + std::to_string(c.roll));
        game.Missions[5] = core::Mission();
        game.Units[5].Status = core::kStatusAlert;
        game.AI_Patrol_Pulse = 12;
        script({1, c.roll, 1});
        AI_Launch_Patrols(game);
        EXPECT_EQ(game.Dieroll, c.roll) << "the d6 goes into Dieroll";
        EXPECT_EQ(launched(5), c.launched);
        EXPECT_EQ(game.AI_Patrol_Pulse, c.patrol_pulse_after);
        if (!c.launched) continue;
        const core::Mission& m = game.Missions[5];
        EXPECT_EQ(m.Activity, core::kActivityOrdered);
        EXPECT_EQ(m.Mission_Type, core::kMissionGermanNightfighter);
        EXPECT_EQ(m.Order, core::kOrderPatrol);
        EXPECT_EQ(m.Dest_X, c.x);
        EXPECT_EQ(m.Dest_Y, c.y);
        EXPECT_EQ(game.Units[5].Status, core::kStatusCommitted);
    }
}

TEST_F(EarlyPatrols, OnlyTwinEngineGruppenOnAlertOnTheGroundNearTheReferencePointGo) {
    struct Case {
        const char* what;
        void (*change)(core::Game&);
    };
    const Case cases[] = {
        {"based 350 from the reference point", [](core::Game& g) { g.Targets[45].Y = 680; }},
        {"based 349.5 away, rounded to 350", [](core::Game& g) { g.Targets[45].Y = 679.5f; }},
        {"in area 1", [](core::Game& g) { g.Units[5].Area = 1; }},
        {"in area 4", [](core::Game& g) { g.Units[5].Area = 4; }},
        {"a single-engine Staffel", [](core::Game& g) { g.Units[5].AC_Type[4] = kSingleType; }},
        {"training", [](core::Game& g) { g.Units[5].Status = core::kStatusTraining; }},
        {"its sortie ordered", [](core::Game& g) { g.Missions[5].Activity = 1; }},
        {"not in service", [](core::Game& g) { g.Units[5].Arrival_Turn = 11; }},
        {"no airfield", [](core::Game& g) { g.Units[5].Airfield = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.Missions[5] = core::Mission();
        candidate(5);
        game.AI_Patrol_Pulse = 12;
        c.change(game);
        script({1, 1, 1});
        AI_Launch_Patrols(game);
        EXPECT_EQ(game.Units[5].Status == core::kStatusCommitted, false);
        EXPECT_EQ(game.Missions[5].Mission_Type, 0);
        EXPECT_EQ(game.AI_Patrol_Pulse, 12) << "nothing launched, the patrols go on";
    }
    SCOPED_TRACE("based 349 away, area 3");
    game.Missions[5] = core::Mission();
    candidate(5).Area = 3;
    game.Targets[45].Y = 679;
    script({1, 1, 1});
    AI_Launch_Patrols(game);
    EXPECT_TRUE(launched(5));
}

TEST_F(EarlyPatrols, OneCandidateIsDrawnAndGruppeOneIsNeverSent) {
    candidate(1);
    candidate(9);
    // Candidates in unit order: 1, 5, 9.
    struct Case {
        int draw;
        int sent;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 5}, Case{3, 9}}) {
        SCOPED_TRACE(c.draw);
        for (int u : {1, 5, 9}) {
            game.Missions[u] = core::Mission();
            game.Units[u].Status = core::kStatusAlert;
        }
        game.AI_Patrol_Pulse = 12;
        script({1, 2, c.draw});
        AI_Launch_Patrols(game);
        for (int u : {1, 5, 9}) EXPECT_EQ(launched(u), u == c.sent) << u;
        EXPECT_EQ(game.AI_Patrol_Pulse, c.sent == 0 ? 12 : 0);
    }
}

TEST_F(EarlyPatrols, NothingGoesUpOnceTheFirstRaidIsDetectedOrWithoutCandidates) {
    game.AI_Patrol_Pulse = 0;
    game.Current_Pulse = 50;
    script({1, 1, 1});
    AI_Launch_Patrols(game);
    EXPECT_FALSE(launched(5));

    game.AI_Patrol_Pulse = 12;
    game.Units[5].In_Use = 0;
    script({1, 1});
    AI_Launch_Patrols(game);
    EXPECT_EQ(game.Dieroll, 1) << "the d6 is rolled even with no candidate";
    EXPECT_EQ(game.AI_Patrol_Pulse, 12);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent::test
