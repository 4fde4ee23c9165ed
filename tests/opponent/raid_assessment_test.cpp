// The computer's judgement of a raid: the size it seems to have, whether it is a fake main force,
// and the target it is predicted to make for, with the threat it poses.
#include "opponent/raid_assessment.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "simulation/raid_sighting.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kRaid = 35;
constexpr int kOtherRaid = 36;
constexpr int kBomberType = 2;
constexpr int kMosquitoType = 5;

class RaidAssessmentTest : public ::testing::Test {
protected:
    core::Mission& raid(int aircraft) {
        core::Mission& m = game.Missions[kRaid];
        m.Side = core::kBritish;
        m.Mission_Type = core::kMissionMainForce;
        m.Name = "E";
        m.Aircraft = static_cast<int16_t>(aircraft);
        return m;
    }

    // A squadron of aircraft `type` with `ready` and `repair` aircraft in group 1, on `mission`.
    void squadron(int unit, int type, int ready, int repair, int mission = kRaid) {
        core::Unit& u = game.Units[unit];
        u.Side = core::kBritish;
        u.AC_Type[1] = static_cast<int16_t>(type);
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.AC_In_Repair[1] = static_cast<int16_t>(repair);
        u.Assigned_Mission = static_cast<int16_t>(mission);
    }

    // The combat reports posted, without their clock stamps.
    std::vector<std::string> reports() const {
        std::vector<std::string> texts;
        for (const std::string& item : game.Combat_Reports.Items) {
            const std::size_t gap = item.find(":  ");
            texts.push_back(gap == std::string::npos ? item : item.substr(gap + 3));
        }
        return texts;
    }

    core::Game game;
};

// -- Perceived_Raid_Size

TEST_F(RaidAssessmentTest, TheSizeClassByAircraftAndDieWithSmallAndMediumSwappedOnFourToSix) {
    struct Case {
        int aircraft;
        int roll;
        std::optional<int> size;
    };
    const Case cases[] = {
        {1, 1, 1},    {100, 3, 1},   {100, 4, 2}, {150, 1, 2},  {150, 3, 2},
        {150, 4, 1},  {150, 6, 1},   {200, 3, 2}, {200, 4, 1},  {201, 1, 3},
        {250, 6, 3},  {400, 4, 3},   {401, 1, 4}, {450, 1, 4},  {450, 6, 4},
        {3000, 6, 4}, {3001, 1, {}}, {0, 1, {}},  {-10, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.aircraft) + " aircraft, roll " + std::to_string(c.roll));
        raid(c.aircraft);
        game.Dieroll = 0;
        game.random().script_rolls({c.roll});
        EXPECT_EQ(simulation::Perceived_Raid_Size(game, kRaid), c.size);
        EXPECT_EQ(game.Dieroll, c.roll) << "the die is rolled into Dieroll whatever the count";
    }
}

// -- Check_Fake_Raid

TEST_F(RaidAssessmentTest, AFakeByItsSeemingSizeOrItsBombers) {
    struct Squadron {
        int type;
        int ready;
        int repair;
    };
    struct Case {
        const char* name;
        int aircraft;
        int roll;
        std::vector<Squadron> squadrons;
        bool fake;
    };
    const Case cases[] = {
        {"150 looking small", 150, 4, {{kBomberType, 150, 0}}, true},
        {"150 looking medium, all bombers", 150, 3, {{kBomberType, 150, 0}}, false},
        {"150 looking medium, 99 bombers", 150, 1, {{kBomberType, 90, 9}}, true},
        {"450 without a bomber", 450, 1, {}, false},
        {"450 on a six", 450, 6, {{kMosquitoType, 450, 0}}, false},
        {"250 of 200 Mosquitos and 50 bombers",
         250,
         1,
         {{kMosquitoType, 100, 0}, {kMosquitoType, 100, 0}, {kBomberType, 50, 0}},
         true},
        {"300 with 140 bombers", 300, 1, {{kBomberType, 100, 20}, {kBomberType, 10, 10}}, true},
        {"300 with 150 bombers", 300, 1, {{kBomberType, 100, 30}, {kBomberType, 10, 10}}, false},
        {"3500, no size, 2000 bombers", 3500, 1, {{kBomberType, 2000, 0}}, false},
        {"none shown, bombers held", 0, 1, {{kBomberType, 120, 0}}, true},
        {"none shown, none held", 0, 1, {}, true},
        {"fewer shown than none", -3, 1, {{kBomberType, 120, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int unit : core::kUnits) game.Units[unit] = core::Unit{};
        raid(c.aircraft);
        int unit = 50;
        for (const Squadron& s : c.squadrons) squadron(unit++, s.type, s.ready, s.repair);
        // Another raid's bombers never count.
        squadron(unit, kBomberType, 500, 0, kOtherRaid);
        game.random().script_rolls({c.roll});
        EXPECT_EQ(Check_Fake_Raid(game, kRaid), c.fake);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    }
}

TEST_F(RaidAssessmentTest, AFakeFoundByTheRatioIsReportedBelowTestLevelOne) {
    struct Case {
        const char* name;
        int test_level;
        int bombers;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"ratio fake at level 0", 0, 140, {"Fake raid has been detected!"}},
        {"ratio fake at level 1", 1, 140, {}},
        {"too few bombers at level 0", 0, 99, {}},
        {"real at level 0", 0, 150, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Combat_Reports = core::CombatReportView{};
        game.Test_Level = static_cast<int16_t>(c.test_level);
        raid(300);
        squadron(60, kBomberType, c.bombers, 0);
        game.random().script_rolls({1});
        Check_Fake_Raid(game, kRaid);
        EXPECT_EQ(reports(), c.reports);
    }
}

// -- AI_Predict_Target

class PredictTargetTest : public RaidAssessmentTest {
protected:
    static constexpr int kCityA = 11;
    static constexpr int kCityB = 12;
    static constexpr int kRealTarget = 20;

    void SetUp() override {
        game.Test_Level = 1;
        city(kCityA, "Kassel", 5000, 5000, 0);
        city(kCityB, "Hannover", 5000, 5000, 0);
        city(kRealTarget, "Berlin", 9000, 9000, 0);
        core::Mission& m = raid(300);
        m.Target = kRealTarget;
        m.X = 1000;
        m.Y = 1000;
        m.Dest_X = 1500;
        m.Dest_Y = 1000;
        // Far from the first return point: no late threat.
        m.Waypoint4_X = 5000;
        m.Waypoint4_Y = 1000;
    }

    // City `t` at (x, y), `damage` percent destroyed of its 1000 acres.
    void city(int t, const char* name, float x, float y, int damage) {
        core::Target& c = game.Targets[t];
        c.Name = name;
        c.Kind = core::kKindCity;
        c.X = x;
        c.Y = y;
        c.Size_Acres = 1000;
        c.Intact_Acres = static_cast<int16_t>(1000 - damage * 10);
    }

    void predict(int d10 = 10) {
        game.random().script_rolls({d10});
        AI_Predict_Target(game, kRaid);
    }

    struct Prediction {
        int target;
        int confidence;
        int threat;
        bool operator==(const Prediction&) const = default;
        friend void PrintTo(const Prediction& p, std::ostream* os) {
            *os << "{" << p.target << ", " << p.confidence << ", " << p.threat << "}";
        }
    };
    Prediction prediction() {
        const core::Mission& m = game.Missions[kRaid];
        return {m.Perceived_Target, m.Confidence, m.Threat};
    }
};

TEST_F(PredictTargetTest, TheNearestCityLeftStandingThenTheRealTargetWhenTheRaidIsNear) {
    city(kCityA, "Kassel", 1530, 1000, 40);
    city(kCityB, "Hannover", 1500, 1020, 85);
    predict();
    EXPECT_EQ(prediction(), (Prediction{kCityA, 70, 1})) << "the nearer city is 85 % destroyed";

    // Within 120 of its real target, 90 % destroyed, the raid gives it away.
    city(kRealTarget, "Berlin", 1000, 1119, 90);
    predict();
    EXPECT_EQ(prediction(), (Prediction{kRealTarget, 100, 1}));
}

TEST_F(PredictTargetTest, TheGuessByDistanceToTheRaidsNextPoint) {
    struct Case {
        const char* name;
        float a_east;  // city A this far east of the raid's next point
        float b_east;
        float target_south;  // the real target this far south of the raid itself
        Prediction expected;
    };
    const Case cases[] = {
        {"a tie keeps the lower number", 40, 40, 2000, {kCityA, 60, 1}},
        {"strictly nearer wins", 41, 40, 2000, {kCityB, 60, 1}},
        {"confidence 50 is a threat", 50, 300, 2000, {kCityA, 50, 1}},
        {"confidence 49 is not", 51, 300, 2000, {kCityA, 49, 0}},
        {"99 away is guessed", 99, 300, 2000, {kCityA, 1, 0}},
        {"100 away is never guessed", 100, 300, 2000, {0, 0, 0}},
        {"real target at 119.4 is recognised", 300, 300, 119.4f, {kRealTarget, 100, 1}},
        {"real target at 119.5 rounds to 120", 300, 300, 119.5f, {0, 0, 0}},
        {"recognised over a nearer guess", 5, 300, 60, {kRealTarget, 100, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city(kCityA, "Kassel", 1500 + c.a_east, 1000, 0);
        city(kCityB, "Hannover", 1500 + c.b_east, 1000, 0);
        city(kRealTarget, "Berlin", 1000, 1000 + c.target_south, 0);
        predict();
        EXPECT_EQ(prediction(), c.expected);
    }
}

TEST_F(PredictTargetTest, OnlyCitiesLessThanEightyPercentDestroyedAreGuessed) {
    struct Case {
        const char* name;
        int kind;
        int damage;
        Prediction expected;
    };
    const Case cases[] = {
        {"a city 79 % destroyed", core::kKindCity, 79, {kCityA, 90, 1}},
        {"a city 80 % destroyed", core::kKindCity, 80, {kCityB, 70, 1}},
        {"an airfield", core::kKindAirfield, 0, {kCityB, 70, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city(kCityA, "Kassel", 1510, 1000, c.damage);
        game.Targets[kCityA].Kind = static_cast<int16_t>(c.kind);
        city(kCityB, "Hannover", 1530, 1000, 0);
        predict();
        EXPECT_EQ(prediction(), c.expected);
    }
}

TEST_F(PredictTargetTest, ARaidNearItsFirstReturnPointMayBeTakenForAThreat) {
    struct Case {
        float to_return_point;
        int d10;
        int threat;
    };
    // 594 / 170 rounds to 3, 595 / 170 = 3.5 rounds to 4.
    for (const Case& c : {Case{594, 1, 1}, Case{594, 3, 1}, Case{594, 4, 0}, Case{595, 3, 0},
                          Case{0, 3, 1}, Case{0, 10, 0}}) {
        SCOPED_TRACE(std::to_string(c.to_return_point) + " d10 " + std::to_string(c.d10));
        core::Mission& m = game.Missions[kRaid];
        m.Waypoint4_X = m.X + c.to_return_point;
        m.Waypoint4_Y = m.Y;
        game.Dieroll = 0;
        predict(c.d10);
        EXPECT_EQ(prediction(), (Prediction{0, 0, c.threat})) << "no city in reach";
        EXPECT_EQ(game.Dieroll, 0) << "the d10 is not stored";
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    }
}

TEST_F(PredictTargetTest, ThePredictionIsLoggedBelowTestLevelOne) {
    struct Case {
        const char* name;
        int test_level;
        float city_east;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a guess",
         0,
         20,
         {"  PREDICTS TARGETS FOR RAID -- E", "    Raid Movement Pulses Remaing: 21",
          "    Target: Kassel", "    Confidence:  80%", "    Threat:  1"}},
        {"no guess",
         0,
         300,
         {"  PREDICTS TARGETS FOR RAID -- E", "    Raid Movement Pulses Remaing: 21"}},
        {"test level 1", 1, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.ai_log().open_in_memory();
        game.Test_Level = static_cast<int16_t>(c.test_level);
        game.Missions[kRaid].Name = "E  ";
        game.Missions[kRaid].Waypoint4_X = 1000 + 3570;  // 21 pulses of 170
        city(kCityA, "Kassel", 1500 + c.city_east, 1000, 0);
        predict();
        EXPECT_EQ(game.ai_log().lines(), c.lines);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
