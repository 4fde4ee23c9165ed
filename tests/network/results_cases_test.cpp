// The night's and the week's results as the client takes them from the host: raid results, unit
// strengths and records, aces, bombing, airfields, the week's totals and statistics; each applied
// in range and refused whole for a record this game cannot take.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "campaign/checks.h"
#include "case_fixture.h"
#include "core/game_messages.h"
#include "core/records.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

class ResultsCases : public CaseFixture {
protected:
    ResultsCases() {
        state().Units[150].In_Use = 0;
        state().Player_Side = core::kBritish;
        at(core::NetworkMoment::Night);
    }

    // A week summary with the given sorties, night sorties, night losses and British losses today.
    static std::string week_summary(int sorties, int losses, int night_sorties, int night_losses,
                                    int losses_today) {
        return fields({"160", " " + std::to_string(sorties), " " + std::to_string(losses), " 5000",
                       " 70", " 12", " " + std::to_string(night_sorties), " 90", " 300", " 400",
                       " 9", " " + std::to_string(losses_today), " " + std::to_string(night_losses),
                       "T1", "T2", " 800", " 3"});
    }
};

TEST_F(ResultsCases, ARaidResultRecordCutsTheListToItself) {
    ASSERT_EQ(state().Raid_Result_Count, 6);
    core::Raid_Result record;
    record.Mission = 34;
    record.Aircraft = 80;
    record.Mission_Type = 1;
    record.Target = 12;
    record.Bomb_Damage = 150;
    record.German_Damaged = 1;
    record.German_Destroyed = 2;
    record.British_Damaged = 3;
    record.British_Destroyed = 4;
    // The record is of the night this computer is in, as on the sender.
    state().Raid_Results[3].Week = 1;
    ASSERT_TRUE(receive(core::Raid_Result_Record_Message(3, record)));
    EXPECT_EQ(state().Raid_Result_Count, 3);
    ASSERT_EQ(state().Raid_Results.size(), 4u);
    record.Week = state().Current_Week;
    EXPECT_EQ(state().Raid_Results[3], record);
    EXPECT_EQ(state().Missions[34].Result_Index, 3);

    // The next record grows it by one; one beyond that is refused.
    ASSERT_TRUE(receive(core::Raid_Result_Record_Message(4, record)));
    EXPECT_EQ(state().Raid_Result_Count, 4);
    EXPECT_EQ(state().Raid_Results[4].Week, state().Current_Week);
    expect_refused({{"a record beyond the next", core::Raid_Result_Record_Message(6, record),
                     "record 6 beyond the next one, 5"}});
}

TEST_F(ResultsCases, UnitsTakeTheirStrengthAndRecord) {
    core::Unit& unit = state().Units[41];
    unit.AC_Damaged[1] = 3;
    unit.Night_Kills = 2;
    unit.Assigned_Mission = 33;
    unit.Side = core::kBritish;
    ASSERT_TRUE(receive(fields({"120", " 41", " 10", " 2", " 0", " 0", " 0", " 0", " 0", " 0"})));
    EXPECT_EQ(unit.AC_Ready[1], 10);
    EXPECT_EQ(unit.AC_In_Repair[1], 2);
    EXPECT_EQ(unit.AC_Damaged[1], 0);
    ASSERT_TRUE(receive(
        fields({"121", " 41", " 50", " 60", " 2", " 7", " 3", " 100", " 12", " 80", " 0"})));
    EXPECT_EQ(unit.Experience, 50);
    EXPECT_EQ(unit.Morale, 60);
    EXPECT_EQ(unit.Total_Losses, 3.0f);
    EXPECT_EQ(unit.Readiness, 80);
    ASSERT_TRUE(receive(core::Unit_Reset_Message(41)));
    EXPECT_EQ(unit.Night_Kills, 0);
    EXPECT_EQ(unit.Assigned_Mission, 0);
    EXPECT_EQ(unit.Total_Aircraft, 12);

    // A Gruppe out of service: a German unit, as the daylight losses need.
    state().Units[20].In_Use = 0;
    expect_refused({
        {"120 a unit not in use",
         fields({"120", " 150", " 1", " 0", " 0", " 0", " 0", " 0", " 0", " 0"}),
         "unit 150 is not in use"},
        {"121 a unit not in use",
         fields({"121", " 150", " 50", " 60", " 2", " 7", " 3", " 100", " 12", " 80", " 0"}),
         "unit 150 is not in use"},
        {"122 a unit not in use", core::Unit_Reset_Message(150), "unit 150 is not in use"},
        {"123 a unit not in use", core::New_Ace_Message(150, 2), "unit 150 is not in use"},
    });
    // The daylight losses come with the week's event, in planning.
    at(core::NetworkMoment::Planning);
    expect_refused({
        {"125 a unit not in use", core::Daylight_Losses_Message(20, 80), "unit 20 is not in use"},
    });
}

TEST_F(ResultsCases, ANewAceIsAnnouncedOnlyToItsOwnSideInTheNoticeBox) {
    test_support::ScriptedQuestionView& notices = side.scripted;
    notices.install(game());
    state().Answer_Text = "before";
    state().Units[3].Side = core::kGerman;
    ASSERT_TRUE(receive(core::New_Ace_Message(3, 4)));
    EXPECT_EQ(state().Units[3].Aces, 4);
    EXPECT_EQ(state().Answer_Text, "before");
    EXPECT_TRUE(notices.side_notices.empty());

    state().Player_Side = core::kGerman;
    ASSERT_TRUE(receive(core::New_Ace_Message(3, 5)));
    EXPECT_EQ(state().Units[3].Aces, 5);
    EXPECT_TRUE(notices.asked.empty()) << "the notice box, not a question";
    ASSERT_EQ(notices.side_notices.size(), 1u);
    EXPECT_EQ(notices.side_notices[0].text, " A new ace joins the ranks of I./NJG 3");
    EXPECT_EQ(notices.side_notices[0].title, "  Varnmoor");
    EXPECT_EQ(notices.side_notices[0].style, core::kGerman);
}

TEST_F(ResultsCases, BombingAndAirfields) {
    views().calls.clear();
    ASSERT_TRUE(receive(core::Bombing_Result_Message(12, 900, 40, 34, 77)));
    EXPECT_EQ(state().Targets[12].Intact_Acres, 900);
    EXPECT_EQ(state().Targets[12].Status, 40);
    EXPECT_EQ(state().Missions[34].Bomb_Damage, 77);
    EXPECT_EQ(state().Missions[34].Has_Bombed, 1);
    EXPECT_EQ(state().Missions[34].Identified, 1);
    // The city's marks show the bombing at once, as on the computer that bombed it.
    const std::vector<std::string> marks = views().of("show_location_marks");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].rfind("12 ", 0), 0u) << marks[0];

    // The German player repairs an airfield in planning.
    at(core::NetworkMoment::Planning);
    ASSERT_TRUE(receive(fields({"140", " 70", " 90"}), core::kKindJournalled));
    EXPECT_EQ(state().Targets[70].Status, 90);
    expect_refused({{"140 a city", fields({"140", " 12", " 90"}), "location 12 is no airfield"}},
                   core::kKindJournalled);
}

// The check as the night starts sets the strength it judged by, as the host's check did; the
// follow-up roll after the night, which arrives while the night still runs here, leaves it.
TEST_F(ResultsCases, TheMoraleCheckSetsTheStrengthItJudgedByAndTheFollowUpLeavesIt) {
    const int strength = campaign::Directive_Strength(game());
    ASSERT_GT(strength, 0);
    // The check arrives as the host starts the night, after this player has left planning.
    at(core::NetworkMoment::Planned);
    state().Game_State = core::kStatePlanning;
    state().Required_Bombers = 0;
    ASSERT_TRUE(receive(core::Morale_Check_Message(1)));
    EXPECT_EQ(state().Required_Bombers, strength);

    at(core::NetworkMoment::Night);
    for (const int16_t night : {core::kStatePulse, core::kStateNightRunning}) {
        SCOPED_TRACE(night);
        state().Game_State = night;
        state().Required_Bombers = 12;
        ASSERT_TRUE(receive(core::Morale_Check_Message(3)));
        EXPECT_EQ(state().Morale_Check_Result, 3);
        EXPECT_EQ(state().Required_Bombers, 12);
    }
}

TEST_F(ResultsCases, TheWeeksChecksSummaryAndStatistics) {
    // The plan is judged as the night starts.
    at(core::NetworkMoment::Planned);
    ASSERT_TRUE(receive(core::Morale_Check_Message(2)));
    EXPECT_EQ(state().Morale_Check_Result, 2);
    ASSERT_TRUE(receive(core::Directive_Check_Message(1)));
    EXPECT_EQ(state().Directive_Failed, 1);
    at(core::NetworkMoment::Night);

    const struct {
        const char* name;
        int losses_today;
        int bonus;
    } bonuses[] = {{"45 losses today", 45, 5}, {"40 losses today", 40, 0}};
    for (const auto& c : bonuses) {
        SCOPED_TRACE(c.name);
        state().German_Bonus_Points = 10;
        ASSERT_TRUE(receive(week_summary(200, 10, 100, 4, c.losses_today)));
        EXPECT_EQ(state().German_Bonus_Points, 10 + c.bonus);
        EXPECT_EQ(state().British_Losses_Today, c.losses_today);
        EXPECT_EQ(state().Penalty_Points, 3);
        const core::Week_Stats& week = state().Campaign_Weeks[12];
        EXPECT_FLOAT_EQ(week.British_Loss_Rate, 5.0f);
        // The campaign's rate too, from the same totals.
        EXPECT_FLOAT_EQ(state().British_Loss_Rate, 5.0f);
        EXPECT_FLOAT_EQ(week.Night_Loss_Rate, 4.0f);
        EXPECT_EQ(week.Sorties, 100);
        EXPECT_EQ(week.Area_Destroyed, 5000);
    }
    // Nothing flown gives a rate of 0.
    ASSERT_TRUE(receive(week_summary(0, 0, 0, 0, 0)));
    EXPECT_EQ(state().Campaign_Weeks[12].British_Loss_Rate, 0.0f);
    EXPECT_EQ(state().British_Loss_Rate, 0.0f);
    EXPECT_EQ(state().Campaign_Weeks[12].Night_Loss_Rate, 0.0f);

    ASSERT_TRUE(receive(fields({"161", " 12", " 3", " 31", " 0"})));
    EXPECT_EQ(state().Campaign_Weeks[12].Raid_Targets[2], 31);
    ASSERT_TRUE(receive(core::Raid_Roll_Totals_Message(state())));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
