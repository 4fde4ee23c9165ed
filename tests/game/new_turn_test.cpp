// The weekly turn's scoring and messages: what the host sends the client and in which order, the
// directive penalty, the follow-up morale roll, the German bonus, the week without raids, the
// German e-mail player's hand-over, the client's roll-over, and the end of the campaign with the
// developer's automatic series.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "../campaign/new_turn_fixture.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/night_timers.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "game/weekly_turn.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

// A message text of `fields`, each ended by the separator.
std::string message(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) text += field + core::kFieldSeparator;
    return text;
}

// The message types of `texts`, in order.
std::vector<std::string> types_of(const std::vector<std::string>& texts) {
    std::vector<std::string> types;
    for (const std::string& text : texts) {
        types.push_back(text.substr(0, text.find(core::kFieldSeparator)));
    }
    return types;
}

// Whether `text` is one of the weekly turn's own messages (the recovery and the command points
// send theirs in between).
bool is_weekly_message(const std::string& text) {
    static const std::vector<std::string> kWeekly = {"105", "150", "160", "161",
                                                     "165", "100", "101"};
    const std::string type = types_of({text}).front();
    return std::find(kWeekly.begin(), kWeekly.end(), type) != kWeekly.end();
}

// A German Gruppe on Alert at morale 50: 47 after the recovery, 57 when the German maintenance
// benefit ran first.
constexpr int kGruppe = 5;
void plant_gruppe(core::Game& game) {
    core::Unit& gruppe = game.Units[kGruppe];
    gruppe = core::Unit{};
    gruppe.Name = "II./NJG 1";
    gruppe.Side = core::kGerman;
    gruppe.In_Use = 1;
    gruppe.Arrival_Turn = 1;
    gruppe.Departure_Turn = 44;
    gruppe.AC_Ready[1] = 10;
    gruppe.Morale = 50;
    gruppe.Experience = 50;
    gruppe.Status = core::kStatusAlert;
}

TEST_F(NewTurnTest, TheHostSendsEachResultThenTheWeekThenTheRollOver) {
    game.Game_Mode = core::kModeHost;
    game.Player_Side = core::kGerman;
    game.Test_Level = 2;
    flown(31, 7, 200);
    flown(40, 12, 30);
    game.British_Sorties = 1230;
    game.British_Losses = 40;
    game.Area_Destroyed = 500;
    game.German_Losses = 12;
    game.Target3_Acres = 3;
    game.Target31_Acres = 31;
    game.German_Losses_Today = 2;
    game.British_Losses_Today = 6;
    game.AcresF = 9;
    game.Penalty_Points = 4;
    game.Morale_Check_Result = 0;
    game.Main_Force_Roll_Count = 11;
    game.Main_Force_Roll_Total = 40;
    game.Other_Raid_Roll_Count = 5;
    game.Other_Raid_Roll_Total = 17;

    game::New_Turn(game);

    const std::string points = core::Str(game.Victory_Points);
    const std::vector<std::string> expected = {
        // Record, slot, aircraft, mission type, target, bomb damage, German damaged and
        // destroyed (causes 2..4), British damaged and destroyed.
        message({"105", " 1", " 31", " 200", " 1", " 7", " 310", " 90", " 9", " 2", " 1"}),
        message({"105", " 2", " 40", " 30", " 1", " 12", " 400", " 90", " 9", " 11", " 10"}),
        message({"150", " 0"}),
        message({"160", " 1230", " 40", " 500", " 12", " 4", " 230", points, " 3", " 31", " 2",
                 " 6", " 6", "T1", "T2", " 9", " 4"}),
        message({"161", " 4", " 7", " 0", " 0"}),
        message({"165", " 11", " 40", " 5", " 17"}),
        message({"100", "10"}),
        message({"101"}),
    };
    // The recovery's diary lines and the week's command points tell the client more besides.
    std::vector<std::string> sent = sent_texts();
    std::erase_if(sent, [](const std::string& text) { return !is_weekly_message(text); });
    EXPECT_EQ(sent, expected);
    const auto fields = core::Split_Message_Fields(expected[3]);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(fields->size(), 17u);
}

TEST_F(NewTurnTest, WhoSendsWhatAfterANight) {
    const struct {
        const char* name;
        int mode;
        bool raids;
        std::vector<std::string> types;
    } cases[] = {
        {"host, raids", core::kModeHost, true, {"105", "150", "160", "161", "165", "100", "101"}},
        // The roll and its 150 come from the computer that ran the night only.
        {"host, no raid", core::kModeHost, false, {"150", "165", "100", "101"}},
        {"client, raids", core::kModeClient, true, {}},
        {"client, no raid", core::kModeClient, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.sent.clear();
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side =
            static_cast<int16_t>(c.mode == core::kModeHost ? core::kGerman : core::kBritish);
        game.Current_Week = 4;
        game.Morale_Check_Result = 1;
        game.Raid_Results.assign(1, core::Raid_Result{});
        game.Raid_Result_Count = 0;
        if (c.raids) flown(31, 7, 100);

        game::New_Turn(game);

        std::vector<std::string> sent = sent_texts();
        std::erase_if(sent, [](const std::string& text) { return !is_weekly_message(text); });
        EXPECT_EQ(types_of(sent), c.types);
    }
}

TEST_F(NewTurnTest, AFailedDirectiveCostsHalfTheRequiredBombers) {
    const struct {
        const char* name;
        int target, failed, required;
        bool raids;
        int penalty;
    } cases[] = {
        {"failed with 151 bombers", 7, 1, 151, true, 75},
        {"failed with 150 bombers", 7, 1, 150, true, 75},
        {"kept", 7, 0, 151, true, 0},
        {"no directive", 0, 1, 151, true, 0},
        {"no raid flew", 7, 1, 151, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Current_Week = 4;
        game.Penalty_Points = 10;
        game.Directive_Target = static_cast<int16_t>(c.target);
        game.Directive_Failed = static_cast<int16_t>(c.failed);
        game.Required_Bombers = static_cast<int16_t>(c.required);
        game.Raid_Results.assign(1, core::Raid_Result{});
        game.Raid_Result_Count = 0;
        if (c.raids) flown(31, 7, 100);

        game::New_Turn(game);

        EXPECT_EQ(game.Penalty_Points, 10 + c.penalty);
    }
}

TEST_F(NewTurnTest, BritishLossesAbove40GiveTheGermansABonus) {
    const struct {
        int losses;
        bool raids;
        int bonus;
    } cases[] = {{40, true, 0}, {41, true, 1}, {55, true, 15}, {55, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.losses << (c.raids ? " with raids" : " no raid"));
        game.Current_Week = 4;
        game.German_Bonus_Points = 3;
        game.British_Losses_Today = static_cast<int16_t>(c.losses);
        game.Raid_Results.assign(1, core::Raid_Result{});
        game.Raid_Result_Count = 0;
        if (c.raids) flown(31, 7, 100);

        game::New_Turn(game);

        EXPECT_EQ(game.German_Bonus_Points, 3 + c.bonus);
    }
}

TEST_F(NewTurnTest, AFailedMoraleCheckIsRolledOnAndTwoOrThreeGiveTheGermansMaintenance) {
    const struct {
        int check, roll;
        int result, morale;
    } cases[] = {
        {1, 1, 1, 47},
        {1, 2, 2, 57},
        {1, 3, 3, 57},
        // A passed check is not rolled for.
        {0, 3, 0, 47},
    };
    game.Game_Mode = core::kModeHost;
    game.Player_Side = core::kGerman;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.check << " rolled " << c.roll);
        recorder.sent.clear();
        game.Current_Week = 4;
        game.Morale_Check_Result = static_cast<int16_t>(c.check);
        game.Raid_Results.assign(1, core::Raid_Result{});
        flown(31, 7, 100);
        plant_gruppe(game);
        game.random().script_rolls({c.roll});

        game::New_Turn(game);

        // The result is read from its message: the week's command points clear it.
        int sent_result = -1;
        for (const std::string& text : sent_texts()) {
            if (text.rfind("150", 0) == 0) sent_result = std::stoi(text.substr(4));
        }
        EXPECT_EQ(sent_result, c.result);
        EXPECT_EQ(game.Units[kGruppe].Morale, c.morale);
    }
}

TEST_F(NewTurnTest, AWeekWithoutRaidsIsRecordedEverywhereButRolledForOnlyWhereTheNightRan) {
    const struct {
        const char* name;
        int mode, side;
        bool rolls;
    } cases[] = {
        {"against the computer", core::kModeComputer, core::kBritish, true},
        {"network host", core::kModeHost, core::kGerman, true},
        {"network client", core::kModeClient, core::kBritish, false},
        {"e-mail, British", core::kModeEmail, core::kBritish, false},
        {"e-mail, German", core::kModeEmail, core::kGerman, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Current_Week = 4;
        game.Morale_Check_Result = 1;
        game.Raid_Results.assign(1, core::Raid_Result{});
        game.Raid_Result_Count = 0;
        game.British_Sorties = 1000;
        game.British_Losses = 50;
        game.Area_Destroyed = 2000;
        game.Campaign_Weeks[4] = core::Week_Stats{};
        game.Campaign_Weeks[4].Sorties = 99;
        game.Campaign_Weeks[4].Raid_Targets[2] = 12;
        game.Victory_Points = -1;
        plant_gruppe(game);
        // A follow-up roll of 2 gives the German side its maintenance benefit.
        game.random().script_rolls({2});

        game::New_Turn(game);

        game.random().script_rolls({});
        EXPECT_EQ(game.Units[kGruppe].Morale, c.rolls ? 57 : 50);
        // Victory_Status ran and the week was written afresh on every computer.
        const core::Week_Stats& week = game.Campaign_Weeks[4];
        EXPECT_EQ(week.Sorties, 0);
        EXPECT_EQ(week.Area_Destroyed, 2000);
        EXPECT_GT(week.Victory_Points, 0);
        EXPECT_EQ(week.Night_Loss_Rate, 0.0F);
        EXPECT_FLOAT_EQ(week.British_Loss_Rate, 5.0F);
        EXPECT_EQ(week.Raid_Targets, core::Week_Stats{}.Raid_Targets);
        EXPECT_FLOAT_EQ(game.British_Loss_Rate, 5.0F);
    }
}

TEST_F(NewTurnTest, TheClientOnlyClosesItsDiary) {
    for (int mode : {core::kModeHost, core::kModeClient}) {
        SCOPED_TRACE(mode);
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Current_Week = 4;
        game.war_diary().open_in_memory();
        const std::size_t before = game.war_diary().lines().size();
        flown(31, 7, 100);

        game::New_Turn(game);

        EXPECT_FALSE(game.war_diary().is_open());
        // The host's summary ends the diary's entry; the client writes nothing.
        if (mode == core::kModeClient) {
            EXPECT_EQ(game.war_diary().lines().size(), before);
        } else {
            EXPECT_GT(game.war_diary().lines().size(), before);
        }
    }
}

TEST_F(NewTurnTest, TheGermanEmailPlayerSavesTheTurnAtTheNightsStartAndHandsItOver) {
    game.Game_Mode = core::kModeEmail;
    game.Player_Side = core::kGerman;
    game.Game_Time = "0430";
    game.war_diary().open_in_memory();
    flown(31, 7, 100);
    std::string time_at_save;
    int state_at_save = 0, week_at_save = 0, hour_at_save = 0, minute_at_save = 0;
    recorder.save_results = {core::FileDialogResult::Saved};
    recorder.on_save_dialog = [&] {
        time_at_save = game.Game_Time;
        state_at_save = game.Game_State;
        week_at_save = game.Current_Week;
        hour_at_save = game.Game_Hour;
        minute_at_save = game.Game_Minute;
    };

    game::New_Turn(game);

    EXPECT_EQ(views.of("show_save_dialog").size(), 1u);
    EXPECT_EQ(time_at_save, "1600");
    EXPECT_EQ(state_at_save, core::kStatePlanning);
    EXPECT_EQ(week_at_save, 4);
    EXPECT_EQ(hour_at_save, 15);
    EXPECT_EQ(minute_at_save, 50);
    // The night was folded first; the week turns over on the British player's computer.
    EXPECT_EQ(game.Raid_Results[1].Bomb_Damage, 310);
    EXPECT_EQ(game.Current_Week, 4);
    EXPECT_FALSE(game.war_diary().is_open());
    EXPECT_EQ(views.of("show_war_diary_viewer").size(), 1u);
    EXPECT_EQ(views.of("return_to_setup_menu").size(), 1u);
    EXPECT_TRUE(scripted.asked.empty());
}

TEST_F(NewTurnTest, ACancelledGermanTurnFileIsAskedAbout) {
    constexpr auto kCancelled = core::FileDialogResult::Cancelled;
    constexpr auto kSaved = core::FileDialogResult::Saved;
    const struct {
        const char* name;
        std::deque<core::FileDialogResult> saves;
        std::deque<std::string> answers;
        std::size_t dialogs, questions;
    } cases[] = {
        {"cancelled, Yes, saved", {kCancelled, kSaved}, {"Yes"}, 2, 1},
        {"cancelled, Yes, cancelled, No", {kCancelled, kCancelled}, {"Yes", "No"}, 2, 2},
        {"cancelled, No", {kCancelled}, {"No"}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        views.calls.clear();
        scripted.asked.clear();
        game.Game_Mode = core::kModeEmail;
        game.Player_Side = core::kGerman;
        game.Current_Week = 4;
        recorder.save_results = c.saves;
        scripted.answers = c.answers;
        flown(31, 7, 100);

        game::New_Turn(game);

        EXPECT_EQ(views.of("show_save_dialog").size(), c.dialogs);
        ASSERT_EQ(scripted.asked.size(), c.questions);
        EXPECT_EQ(scripted.asked.front(), "The turn file has not been saved. Save it now?");
        EXPECT_EQ(game.Answer_Title, "  Varnmoor PBEM");
        EXPECT_EQ(game.Answer_Buttons, "Yes/No");
        // Whatever the answer, the hand-over goes on.
        EXPECT_EQ(views.of("return_to_setup_menu").size(), 1u);
    }
}

TEST_F(NewTurnTest, AfterWeek44NoPointsOrReplacementsAreDrawn) {
    for (int week : {43, 44}) {
        SCOPED_TRACE(week);
        recorder.sent.clear();
        views.calls.clear();
        // The British host draws the week's event and adds the replacements in its own turn.
        game.Game_Mode = core::kModeHost;
        game.Player_Side = core::kBritish;
        game.Test_Level = 2;
        game.Current_Week = static_cast<int16_t>(week);
        game.Game_Day = 22;
        game.Game_Month = "May";
        game.Current_Event = 0;
        game.Replacement_Pool.fill(0);
        game.Flak_Replacements = 0;
        flown(31, 7, 100);

        game::New_Turn(game);

        const bool ended = week == 44;
        EXPECT_EQ(game.Current_Week, week + 1);
        EXPECT_EQ(views.of("end_of_game").size(), ended ? 1u : 0u);
        EXPECT_EQ(game.Current_Event == 0, ended);
        int added = game.Flak_Replacements;
        for (int base : core::kBaseTypes) added += game.Replacement_Pool[base];
        EXPECT_EQ(added == 0, ended);
        EXPECT_EQ(game.Game_Day, ended ? 22 : 29);
        const std::vector<std::string> types = types_of(sent_texts());
        EXPECT_EQ(std::count(types.begin(), types.end(), "165"), 1);
        // The client turns the last week with the host and ends the campaign too.
        EXPECT_EQ(std::count(types.begin(), types.end(), "101"), 1);
    }
}

// The developer's automatic series, below test level 1: each finished campaign saved, the next
// one started until the series is complete, then the end of the campaign.
class AutomaticSeriesTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    AutomaticSeriesTest() : RulesHarness(series_options()) {}

    static test_support::HarnessOptions series_options() {
        test_support::HarnessOptions options;
        options.record_views = true;
        return options;
    }

    int final_saves() const {
        const std::filesystem::path folder = game.data_folder() / "Saved Games";
        int found = 0;
        if (!std::filesystem::exists(folder)) return 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // "...Final.btl", or "...Final-2.btl" when the minute's name was taken.
            const auto final_at = name.find("Final");
            if (final_at != std::string::npos && final_at > 0 && name.ends_with(".btl")) ++found;
        }
        return found;
    }
};

TEST_F(AutomaticSeriesTest, EachCampaignIsSavedAndTheNextStartedUntilTheLimit) {
    const struct {
        const char* name;
        int test_level, played, limit;
        int played_after;
        bool new_game, ended, saved;
    } cases[] = {
        {"first of three", 0, 0, 3, 1, true, false, true},
        {"second of three", 0, 1, 3, 2, true, false, true},
        {"the last", 0, 2, 3, 3, false, true, true},
        {"at test level 1 no series", 1, 0, 3, 0, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(game.data_folder() / "Saved Games");
        recorder.calls.clear();
        game.Game_Mode = core::kModeComputer;
        game.AI_Side = core::kBothSides;
        game.Test_Level = static_cast<int16_t>(c.test_level);
        game.Current_Week = 44;
        game.Auto_Games_Played = static_cast<int16_t>(c.played);
        game.Auto_Games_Limit = static_cast<int16_t>(c.limit);
        core::Set_Timer(game, core::NightTimer::Test, true);
        core::Set_Timer(game, core::NightTimer::NewGame, false);

        game::New_Turn(game);

        EXPECT_EQ(game.Auto_Games_Played, c.played_after);
        // A played campaign's end leaves the timer as it was.
        EXPECT_EQ(core::Timer_On(game, core::NightTimer::Test), c.test_level >= 1);
        EXPECT_EQ(core::Timer_On(game, core::NightTimer::NewGame), c.new_game);
        EXPECT_EQ(recorder.of("end_of_game").size(), c.ended ? 1u : 0u);
        EXPECT_EQ(final_saves(), c.saved ? 1 : 0);
    }
}

TEST_F(AutomaticSeriesTest, TwoCampaignsEndingInOneMinuteKeepBothSaves) {
    std::filesystem::remove_all(game.data_folder() / "Saved Games");
    for (int played : {0, 1}) {
        SCOPED_TRACE(played);
        game.Game_Mode = core::kModeComputer;
        game.AI_Side = core::kBothSides;
        game.Test_Level = 0;
        game.Current_Week = 44;
        game.Auto_Games_Played = static_cast<int16_t>(played);
        game.Auto_Games_Limit = 2;
        game::New_Turn(game);
    }
    EXPECT_EQ(final_saves(), 2) << "the second campaign's save took a name of its own";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
