// The computer's commitment of its Gruppen against a raid: the intercept forecast, the list of
// free Gruppen, the radar-guided caps by level and die, one interception order, and Wilde Sau
// over the predicted city.
#include "opponent/interceptor_commitment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter_control_fixture.h"

namespace opponent::test {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kRaid = 35;

using InterceptorCommitment = FighterControlTest;

// -- Pulses_To_Intercept

TEST_F(InterceptorCommitment, TheForecastCountsPulsesUntilTheGruppeIsWithinAPulsesFlight) {
    struct Case {
        const char* what;
        float raid_x, raid_y;
        int heading;
        int bombed;
        float field_x, field_y;
        int pulses;
    };
    const Case cases[] = {
        {"100 map units away", 1200, 300, 180, 0, 1200, 400, 1},
        {"300 south of a raid heading south: gap 232, then a move of 76 and 88", 1200, 300, 180, 0,
         1200, 600, 2},
        {"the same inside the western strip before bombing, heading south", 600, 200, 180, 0, 600,
         500, 2},
        {"the western strip after bombing", 600, 200, 180, 1, 600, 500, 100},
        {"the western strip before bombing with a heading below 70", 600, 200, 60, 0, 600, 500,
         100},
        {"a track into the home strip before the Gruppe closes", 500, 300, 270, 0, 500, 180, 100},
        {"beyond 15 pulses", 1500, 300, 90, 0, 1500, 2300, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gruppe(3, c.field_x, c.field_y);
        core::Mission& m = raid(kRaid, c.raid_x, c.raid_y, c.heading);
        m.Has_Bombed = static_cast<int16_t>(c.bombed);
        EXPECT_EQ(Pulses_To_Intercept(game, 3, kRaid), c.pulses);
        EXPECT_EQ(game.Missions[3].Name, game.Units[3].Name.str())
            << "a Gruppe on the ground gives its sortie its name";
    }
}

TEST_F(InterceptorCommitment, AnAirborneSortieFliesFromWhereItIsAndMovesOnItsFirstPass) {
    gruppe(3, 1500, 1500);
    sortie(3, 560, 420, core::kActivityPatrolling, core::kOrderPatrol).Name = "kept";
    raid(kRaid, 500, 300, 270);
    // Pass 1 moves it to (457, 323), 34 from the raid: caught before the track reaches the
    // home strip on pass 2.
    EXPECT_EQ(Pulses_To_Intercept(game, 3, kRaid), 1);
    EXPECT_EQ(game.Missions[3].Name, "kept");
    EXPECT_EQ(game.Missions[3].X, 560) << "the forecast moves nothing";
}

TEST_F(InterceptorCommitment, AGruppeOnTheGroundWithoutAnAirfieldIsNeverACandidate) {
    for (const int airfield : {0, -1, 101}) {
        SCOPED_TRACE(airfield);
        gruppe(3, 1200, 400).Airfield = static_cast<int16_t>(airfield);
        raid(kRaid, 1200, 300);
        game.Missions[kRaid].Intercepting_Units = 0;
        EXPECT_EQ(Pulses_To_Intercept(game, 3, kRaid), kCannotIntercept);
        script({1});
        AI_Assign_Interceptors(game, kRaid, kLevelShadow);
        EXPECT_TRUE(chasers(kRaid).empty());
        EXPECT_EQ(game.Missions[3].Activity, core::kActivityFree);
    }
}

// -- List_Gruppen_In_Range

TEST_F(InterceptorCommitment, TheListHoldsFreeGruppenNearestFirstWithTheirForecasts) {
    raid(kRaid, 1200, 300);
    gruppe(2, 1200, 600);                             // 2 pulses
    gruppe(3, 1200, 380);                             // 1 pulse
    gruppe(4, 1200, 400).Status = core::kStatusRest;  // not on alert
    gruppe(5, 1250, 300).Departure_Turn = 9;          // out of service
    gruppe(6, 1300, 300);                             // 1 pulse
    gruppe(7, 1200, 500);                             // patrolling, 1 pulse
    sortie(7, 1200, 400, core::kActivityPatrolling, core::kOrderPatrol);
    game.Units[7].Status = core::kStatusAlert;
    gruppe(8, 1200, 350);
    sortie(8, 1200, 350, core::kActivityFlying);  // on another raid
    gruppe(9, 1200, 400).Airfield = 0;            // cannot: listed at 100
    ASSERT_EQ(List_Gruppen_In_Range(game, kRaid), 5);
    const std::vector<int> listed = {game.Unit_List_Ids[1], game.Unit_List_Ids[2],
                                     game.Unit_List_Ids[3], game.Unit_List_Ids[4],
                                     game.Unit_List_Ids[5]};
    EXPECT_EQ(listed, (std::vector<int>{3, 6, 7, 2, 9}));
    EXPECT_EQ(game.Missions[2].Intercept_Pulses, 2);
    EXPECT_EQ(game.Missions[9].Intercept_Pulses, kCannotIntercept);
}

TEST_F(InterceptorCommitment, VeryPoorLandingWeatherListsOnlyReadyGruppenAndPoorAllOfThem) {
    struct Case {
        const char* weather;
        int listed;
    };
    for (const Case& c : {Case{"Very Poor", 1}, Case{"Poor", 3}, Case{"Good", 3}}) {
        SCOPED_TRACE(c.weather);
        game.Landing_Conditions = c.weather;
        raid(kRaid, 1200, 300);
        gruppe(2, 1200, 700).Readiness = 64;
        gruppe(3, 1200, 400).Readiness = 65;
        gruppe(4, 1200, 440).Readiness = 20;
        EXPECT_EQ(List_Gruppen_In_Range(game, kRaid), c.listed);
        EXPECT_EQ(game.Unit_List_Ids[1], 3);
    }
}

// -- AI_Assign_Interceptors

class AssignInterceptors : public FighterControlTest {
protected:
    // Twelve twin-engine Gruppen within a pulse of raid kRaid, nearest first by unit number.
    void twelve_gruppen() {
        for (int u = 1; u <= 12; ++u) gruppe(u, 1200, static_cast<float>(300 + 5 * u));
    }
};

TEST_F(AssignInterceptors, TheCapComesFromTheLevelAndTheD10) {
    struct Case {
        int level;
        int roll;
        int sent;
    };
    const Case cases[] = {
        {1, 1, 1}, {1, 4, 1}, {1, 5, 2}, {1, 8, 2}, {1, 9, 3}, {1, 10, 3}, {2, 4, 4},  {2, 5, 5},
        {2, 9, 6}, {3, 1, 8}, {3, 4, 8}, {3, 5, 9}, {3, 8, 9}, {3, 9, 7},  {3, 10, 7}, {4, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", d10 " + std::to_string(c.roll));
        for (int u : core::kGermanSorties) game.Missions[u] = core::Mission();
        twelve_gruppen();
        raid(kRaid, 1200, 300).Intercepting_Units = 0;
        script({c.roll});
        AI_Assign_Interceptors(game, kRaid, c.level);
        EXPECT_EQ(game.Dieroll, c.roll);
        EXPECT_EQ(game.Missions[kRaid].Intercepting_Units, c.sent);
        std::vector<int> nearest;
        for (int u = 1; u <= c.sent; ++u) nearest.push_back(u);
        EXPECT_EQ(chasers(kRaid), nearest) << "the nearest go";
        for (int u : chasers(kRaid)) {
            EXPECT_EQ(game.Missions[u].Activity, core::kActivityOrdered);
            EXPECT_EQ(game.Missions[u].Order, core::kOrderIntercept);
            EXPECT_EQ(game.Units[u].Status, core::kStatusCommitted);
        }
    }
}

TEST_F(AssignInterceptors, ABelievedRealRaidOfMoreThan400DrawsTheHeavyCommitment) {
    struct Case {
        int perceived_type;
        int aircraft;
        int sent;
    };
    for (const Case& c :
         {Case{1, 401, 7}, Case{1, 400, 3}, Case{0, 401, 3}, Case{1, 3000, 7}, Case{1, 3001, 3}}) {
        SCOPED_TRACE(std::to_string(c.perceived_type) + ", " + std::to_string(c.aircraft));
        for (int u : core::kGermanSorties) game.Missions[u] = core::Mission();
        twelve_gruppen();
        raid(kRaid, 1200, 300, 180, c.aircraft).Perceived_Type =
            static_cast<int16_t>(c.perceived_type);
        game.Missions[kRaid].Intercepting_Units = 0;
        script({9});
        AI_Assign_Interceptors(game, kRaid, kLevelLight);
        EXPECT_EQ(game.Missions[kRaid].Intercepting_Units, c.sent);
    }
}

TEST_F(AssignInterceptors, TheCapCountsSortiesAlreadyOnTheRaid) {
    twelve_gruppen();
    raid(kRaid, 1200, 300).Intercepting_Units = 2;
    script({5});
    AI_Assign_Interceptors(game, kRaid, kLevelMedium);
    EXPECT_EQ(game.Missions[kRaid].Intercepting_Units, 5);
    EXPECT_EQ(chasers(kRaid), (std::vector<int>{1, 2, 3}));
}

TEST_F(AssignInterceptors, LightAndShadowingGruppenLeaveARaidFourChecksHaveFound) {
    for (const int level : {kLevelShadow, kLevelLight, kLevelMedium}) {
        SCOPED_TRACE(level);
        for (int u : core::kGermanSorties) game.Missions[u] = core::Mission();
        twelve_gruppen();
        raid(kRaid, 1200, 300).Intercept_Checks = 4;
        game.Missions[kRaid].Intercepting_Units = 0;
        script({1});
        AI_Assign_Interceptors(game, kRaid, level);
        EXPECT_EQ(game.Missions[kRaid].Intercepting_Units, level == kLevelMedium ? 4 : 0);
    }
}

TEST_F(AssignInterceptors, TheShadowLooksOnlyAtTheNearestEligibleGruppe) {
    struct Case {
        const char* what;
        int nearest_type;
        int already_on_raid;
        std::vector<int> sent;
    };
    const Case cases[] = {
        {"the nearest goes", kTwinType, 0, {1}},
        {"the nearest fails the range test: nothing, though the next would pass",
         kShortTwinType,
         0,
         {}},
        {"a single-engine nearest is passed over", kSingleType, 0, {2}},
        {"a Gruppe already on the raid: nothing", kTwinType, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int u : core::kGermanSorties) game.Missions[u] = core::Mission();
        gruppe(1, 1200, 305, c.nearest_type);
        gruppe(2, 1200, 310);
        gruppe(3, 1200, 315);
        raid(kRaid, 1200, 300).Intercepting_Units = static_cast<int16_t>(c.already_on_raid);
        script({1});
        AI_Assign_Interceptors(game, kRaid, kLevelShadow);
        EXPECT_EQ(chasers(kRaid), c.sent);
    }
}

TEST_F(AssignInterceptors, GruppenThatCannotReachInTimeAreSkipped) {
    // Half the range less the margin: 15 - 4 = 11 for the light level, 15 - 2 = 13 heavy.
    gruppe(2, 1200, 2250);
    gruppe(3, 1200, 400);
    raid(kRaid, 1200, 300);
    ASSERT_EQ(Pulses_To_Intercept(game, 2, kRaid), 12);
    script({9});
    AI_Assign_Interceptors(game, kRaid, kLevelLight);
    EXPECT_EQ(chasers(kRaid), (std::vector<int>{3}));
    script({9});
    AI_Assign_Interceptors(game, kRaid, kLevelHeavy);
    EXPECT_EQ(chasers(kRaid), (std::vector<int>{2, 3}));
}

TEST_F(AssignInterceptors, AGruppeThatCannotCatchTheRaidIsSkippedWhateverItsRange) {
    // A type of 300 pulses' range: half of it less the margin would let 100 pass the range test.
    constexpr int kLongType = 23;
    aircraft_type(kLongType, 2, 300);
    struct Case {
        const char* what;
        int level;
        std::vector<int> sent;
    };
    const Case cases[] = {
        {"heavy: the nearest goes, the one at 100 stays", kLevelHeavy, {3}},
        {"shadow: the one at 100 is passed over, not examined", kLevelShadow, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int u : core::kGermanSorties) game.Missions[u] = core::Mission();
        // Gruppe 2 beyond 15 pulses of the raid, Gruppe 3 single-engine within one.
        gruppe(2, 1500, 2300, kLongType);
        gruppe(3, 1500, 350, c.level == kLevelHeavy ? kTwinType : kSingleType);
        raid(kRaid, 1500, 300, 90).Intercepting_Units = 0;
        ASSERT_EQ(Pulses_To_Intercept(game, 2, kRaid), kCannotIntercept);
        script({9});
        AI_Assign_Interceptors(game, kRaid, c.level);
        EXPECT_EQ(chasers(kRaid), c.sent);
    }
}

// -- Order_Intercept

TEST_F(InterceptorCommitment, AnOrderLaunchesRedirectsOrLeavesAReturningSortieAlone) {
    struct Case {
        const char* what;
        int activity;
        int order;
        int activity_after;
        int counted;
    };
    const Case cases[] = {
        {"on the ground: a new sortie", core::kActivityFree, core::kOrderNone,
         core::kActivityOrdered, 1},
        {"an intercept sortie", core::kActivityIntercepting, core::kOrderIntercept,
         core::kActivityFlying, 1},
        {"a patrol", core::kActivityPatrolling, core::kOrderPatrol, core::kActivityFlying, 1},
        {"returning", core::kActivityFlyingHome, core::kOrderReturn, core::kActivityFlyingHome, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gruppe(4, 1200, 600);
        core::Mission& m = game.Missions[4];
        m = core::Mission();
        if (c.activity != core::kActivityFree) sortie(4, 1000, 500, c.activity, c.order, 33);
        raid(kRaid, 1200, 300).Intercepting_Units = 2;
        Order_Intercept(game, 4, kRaid);
        EXPECT_EQ(m.Activity, c.activity_after);
        EXPECT_EQ(game.Missions[kRaid].Intercepting_Units, 2 + c.counted);
        EXPECT_EQ(m.Target_Mission, c.counted ? kRaid : 33 * (c.activity != 0));
        if (c.counted) {
            EXPECT_EQ(m.Order, core::kOrderIntercept);
            EXPECT_EQ(game.Units[4].Status, core::kStatusCommitted);
            EXPECT_EQ(m.Dest_X, 1200);
            EXPECT_EQ(m.Dest_Y, 300);
        }
    }
}

TEST_F(InterceptorCommitment, AReturningSortieIsNotReSentNorCounted) {
    gruppe(4, 1200, 400);
    sortie(4, 1200, 380, core::kActivityPatrolling, core::kOrderReturn);
    game.Units[4].Status = core::kStatusAlert;
    raid(kRaid, 1200, 300);
    script({9});
    AI_Assign_Interceptors(game, kRaid, kLevelHeavy);
    EXPECT_EQ(game.Missions[kRaid].Intercepting_Units, 0);
    EXPECT_EQ(game.Missions[4].Order, core::kOrderReturn);
    EXPECT_EQ(game.Missions[4].Target_Mission, 0);
}

// -- AI_Direct_Wilde_Sau

class WildeSau : public FighterControlTest {
protected:
    // A raid predicted to make for the city at (1200, 800), `raid_away` map units north of it,
    // and a single-engine Gruppe `field_away` south of it.
    void place(float raid_away, float field_away) {
        city(1200, 800);
        core::Mission& m = raid(kRaid, 1200, 800 - raid_away);
        m.Perceived_Target = kCity;
        m.Confidence = 80;
        gruppe(6, 1200, 800 + field_away, kSingleType);
    }
};

TEST_F(WildeSau, ASingleEngineGruppeGoesOverThePredictedCityInGoodWeather) {
    place(100, 200);
    AI_Direct_Wilde_Sau(game, kRaid, kLevelMedium);
    const core::Mission& m = game.Missions[6];
    EXPECT_EQ(m.Activity, core::kActivityOrdered);
    EXPECT_EQ(m.Mission_Type, core::kMissionWildeSau);
    EXPECT_EQ(m.Dest_X, 1200);
    EXPECT_EQ(m.Dest_Y, 800);
    EXPECT_EQ(game.Units[6].Status, core::kStatusCommitted);
}

TEST_F(WildeSau, OnlyThoseInTimeAndWithinHalfTheirRangeInGoodWeatherAtARealLevel) {
    struct Case {
        const char* what;
        float raid_away, field_away;
        const char* weather;
        int level;
        int confidence;
        int bombed;
        bool sent;
    };
    const Case cases[] = {
        {"w 2 against t 1 is considered", 100, 200, "Good", 2, 80, 0, true},
        {"w 3 against t 2 is too late", 150, 300, "Good", 2, 80, 0, false},
        {"w 3 against t 3 is in time", 210, 300, "Very Good", 3, 80, 0, true},
        {"w 11 not below half the range (10)", 1000, 1100, "Good", 2, 80, 0, false},
        {"Poor weather", 100, 200, "Poor", 2, 80, 0, false},
        {"Very Poor weather", 100, 200, "Very Poor", 2, 80, 0, false},
        {"level 0", 100, 200, "Good", 0, 80, 0, false},
        {"level 10", 100, 200, "Good", 10, 80, 0, false},
        {"a prediction only 50 sure", 100, 200, "Good", 2, 50, 0, false},
        {"a raid that has bombed", 100, 200, "Good", 2, 80, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.Missions[6] = core::Mission();
        game.Landing_Conditions = c.weather;
        place(c.raid_away, c.field_away);
        game.Missions[kRaid].Confidence = static_cast<int16_t>(c.confidence);
        game.Missions[kRaid].Has_Bombed = static_cast<int16_t>(c.bombed);
        AI_Direct_Wilde_Sau(game, kRaid, c.level);
        EXPECT_EQ(game.Missions[6].Activity != core::kActivityFree, c.sent);
    }
}

TEST_F(WildeSau, TwinEngineBusyUnbasedAndUnpredictedGruppenStayDown) {
    struct Case {
        const char* what;
        void (*change)(core::Game&);
    };
    const Case cases[] = {
        {"twin-engine",
         [](core::Game& g) {
             for (int group : core::kGroups) g.Units[6].AC_Type[group] = kTwinType;
         }},
        {"not on alert", [](core::Game& g) { g.Units[6].Status = core::kStatusTraining; }},
        {"no airfield", [](core::Game& g) { g.Units[6].Airfield = 0; }},
        {"airfield at the map's edge", [](core::Game& g) { g.Targets[kFirstField + 6].X = 0; }},
        {"no prediction", [](core::Game& g) { g.Missions[kRaid].Perceived_Target = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.Missions[6] = core::Mission();
        place(100, 200);
        c.change(game);
        AI_Direct_Wilde_Sau(game, kRaid, kLevelHeavy);
        EXPECT_EQ(game.Missions[6].Activity, core::kActivityFree);
    }
}

TEST_F(WildeSau, APatrollingGruppeFliesFromWhereItIs) {
    place(100, 2000);
    sortie(6, 1200, 900, core::kActivityPatrolling, core::kOrderPatrol);
    // A single-engine Gruppe's sortie is a Wilde Sau sortie, which goes on patrolling.
    game.Missions[6].Mission_Type = core::kMissionWildeSau;
    game.Units[6].Status = core::kStatusAlert;
    AI_Direct_Wilde_Sau(game, kRaid, kLevelMedium);
    EXPECT_EQ(game.Missions[6].Dest_Y, 800);
    EXPECT_EQ(game.Missions[6].Activity, core::kActivityPatrolling);
}

TEST_F(WildeSau, TheLogTellsEachGruppeChecked) {
    game.Test_Level = 0;
    game.ai_log().open_in_memory();
    place(150, 300);
    gruppe(7, 1200, 1000, kSingleType);
    AI_Direct_Wilde_Sau(game, kRaid, kLevelMedium);
    const std::vector<std::string> expected = {
        "  DIRECT WILDE SAU...",
        "         CHECKING WILDE SAU UNIT: Gruppe 6",
        "         WILDE SAU Travel Time:  3",
        "         RAID Travel Time:  2",
        "         Target is beyond range of WILDE SAU interception by Gruppe 6",
        "         CHECKING WILDE SAU UNIT: Gruppe 7",
        "         WILDE SAU Travel Time:  2",
        "         RAID Travel Time:  2",
        "         AI commits WILDE SAU unit: Gruppe 7",
    };
    EXPECT_EQ(game.ai_log().lines(), expected);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent::test
