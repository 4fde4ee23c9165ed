// The week's command points and event: the allowances by week, the event drawn and changed, the
// bombing directive, points spent and given back, and the event's effects on the player's side
// (a Gruppe's daylight losses, the British research advance).
#include "campaign/command_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "../support/rules_harness.h"
#include "campaign/replacements.h"
#include "campaign/research.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/records.h"
#include "core/send_message.h"
#include "core/sound_effects.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

using Sent = std::pair<int32_t, std::string>;

// Events of the game's own events file used below: 1 British +1 (the stand-in), 2 and 3 the
// daylight losses, 7 the intelligence coup, 8 the directive, 9 German +2, 11 British +2,
// 15 British with no points.
constexpr int kDaylight20Event = 2;
constexpr int kDaylight30Event = 3;
constexpr int kGermanPointsEvent = 9;
constexpr int kBritishPointsEvent = 11;
constexpr int kPlainEvent = 15;

constexpr int kBritishBase = 10;
constexpr int kGermanBase = 8;

test_support::HarnessOptions recorded() {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.record_views = true;
    return options;
}

// A British player against the computer in week 10 of a campaign the British are winning, with
// the game's events loaded and no units in use.
class CommandPointsTest : public ::testing::Test {
protected:
    CommandPointsTest() {
        EXPECT_TRUE(core::Data_File_IO(game, core::kLoadEventsFile));
        game.British_CP_Base = kBritishBase;
        game.German_CP_Base = kGermanBase;
        game.Current_Week = 10;
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
        game.AI_Side = core::kGerman;
        game.Victory_Level = 4;
        game.Current_Event = 0;
        for (int u : core::kUnits) game.Units[u] = core::Unit{};
    }

    // Runs the week's draw with these rolls first (the event, then the d20, the Gruppe draws).
    void calculate(std::initializer_list<int> rolls) {
        game.random().script_rolls(rolls);
        Calculate_CommandPoints(game);
    }

    // A fresh Gruppe in service since week 1 with 12 ready aircraft in each Staffel.
    core::Unit& gruppe(int u, const char* name = "I./NJG 1") {
        core::Unit& unit = game.Units[u];
        unit = core::Unit{};
        unit.Name = name;
        unit.Side = core::kGerman;
        unit.In_Use = 1;
        unit.Arrival_Turn = 1;
        unit.Departure_Turn = 44;
        unit.Morale = 80;
        unit.Experience = 70;
        for (int k : core::kGroups) unit.AC_Ready[k] = 12;
        unit.Total_Aircraft = 48;
        return unit;
    }

    core::Unit& squadron(int u, int ready) {
        core::Unit& unit = game.Units[u];
        unit = core::Unit{};
        unit.Side = core::kBritish;
        unit.In_Use = 1;
        unit.Arrival_Turn = 1;
        unit.Departure_Turn = 44;
        unit.AC_Ready[1] = static_cast<int16_t>(ready);
        return unit;
    }

    // Drops the scripted rolls a case left unused.
    void drop_rolls() {
        int unused = 0;
        while (game.random().take_scripted_roll(unused)) {
        }
    }

    test_support::RecordingViews& views() { return harness.recorder; }

    test_support::RulesHarness harness{recorded()};
    core::Game& game = harness.game;
};

TEST_F(CommandPointsTest, TheBritishAllowanceRisesInWeeks15And28) {
    const struct {
        int week;
        int british;
    } cases[] = {{14, kBritishBase},
                 {15, kBritishBase + 2},
                 {27, kBritishBase + 2},
                 {28, kBritishBase + 4},
                 {44, kBritishBase + 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.British_Command_Points = 0;
        game.German_Command_Points = 0;
        views().calls.clear();
        calculate({kPlainEvent});
        EXPECT_EQ(game.British_Command_Points, c.british);
        EXPECT_EQ(game.German_Command_Points, kGermanBase);
        EXPECT_EQ(game.Current_Event, kPlainEvent);
        EXPECT_EQ(views().of("set_command_points_caption"),
                  std::vector<std::string>{" Command Points:  " + std::to_string(c.british)});
    }
}

TEST_F(CommandPointsTest, WeekOneShowsTheAllowanceAndDrawsNothing) {
    for (int side : {core::kBritish, core::kGerman}) {
        SCOPED_TRACE(side);
        game.Current_Week = 1;
        game.Player_Side = static_cast<int16_t>(side);
        game.Current_Event = 4;
        game.Directive_Target = 31;
        game.Required_Bombers = 200;
        game.Morale_Check_Result = 3;
        game.Info_List_Kind = 0;
        views().calls.clear();
        calculate({kPlainEvent});

        EXPECT_EQ(game.random().scripted_rolls_left(), 1u) << "no event is drawn";
        drop_rolls();
        EXPECT_EQ(game.Current_Event, 4) << "the last event is kept";
        EXPECT_EQ(game.Directive_Target, 0);
        EXPECT_EQ(game.Required_Bombers, 0);
        EXPECT_EQ(game.British_Command_Points, kBritishBase);
        EXPECT_EQ(game.German_Command_Points, kGermanBase);
        EXPECT_EQ(game.Morale_Check_Result, 3) << "week 1 stops before the check is consumed";
        EXPECT_EQ(game.Info_List_Kind, 0);
        const int shown = side == core::kBritish ? kBritishBase : kGermanBase;
        EXPECT_EQ(views().calls,
                  std::vector<std::string>{"set_command_points_caption  Command Points:  " +
                                           std::to_string(shown)});
    }
}

TEST_F(CommandPointsTest, TheEventsPointsGoToItsSideAndTheLabelShowsThePlayersSide) {
    const struct {
        int event, player;
        int british, german;
    } cases[] = {
        {kBritishPointsEvent, core::kBritish, kBritishBase + 2, kGermanBase},
        {kBritishPointsEvent, core::kGerman, kBritishBase + 2, kGermanBase},
        {kGermanPointsEvent, core::kBritish, kBritishBase, kGermanBase + 2},
        {kGermanPointsEvent, core::kGerman, kBritishBase, kGermanBase + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "event " << c.event << ", player " << c.player);
        game.Player_Side = static_cast<int16_t>(c.player);
        game.AI_Side = static_cast<int16_t>(3 - c.player);
        views().calls.clear();
        calculate({c.event});
        EXPECT_EQ(game.British_Command_Points, c.british);
        EXPECT_EQ(game.German_Command_Points, c.german);
        const int shown = c.player == core::kBritish ? c.british : c.german;
        EXPECT_EQ(views().of("set_command_points_caption"),
                  std::vector<std::string>{" Command Points:  " + std::to_string(shown)});
    }
}

// The German computer of a game by e-mail starts the week of a British turn file: what the
// British computer drew and spent and how its plan was judged stay as the file brought them (a
// draw here would clear the directive, so that the night never scores its penalty); the German
// points are the base and those of the event this computer draws for its own player.
TEST_F(CommandPointsTest, TheGermanEmailWeekKeepsTheBritishPointsAndDirective) {
    const struct {
        int event;
        int german;
        const char* shown;
    } cases[] = {
        {kGermanPointsEvent, kGermanBase + 2, " Command Points:  10"},
        {kBritishPointsEvent, kGermanBase, " Command Points:  8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "event " << c.event);
        game.Game_Mode = core::kModeEmail;
        game.Player_Side = core::kGerman;
        game.AI_Side = 0;
        game.British_Command_Points = 3;
        game.German_Command_Points = 1;
        game.Directive_Target = 31;
        game.Required_Bombers = 240;
        game.Directive_Failed = 1;
        game.Morale_Check_Result = 1;
        views().calls.clear();
        game.random().script_rolls({c.event});
        Start_Email_German_Week(game);
        EXPECT_EQ(game.Current_Event, c.event);
        EXPECT_EQ(game.British_Command_Points, 3);
        EXPECT_EQ(game.German_Command_Points, c.german);
        EXPECT_EQ(game.Directive_Target, 31);
        EXPECT_EQ(game.Required_Bombers, 240);
        EXPECT_EQ(game.Directive_Failed, 1);
        EXPECT_EQ(game.Morale_Check_Result, 1);
        EXPECT_EQ(views().of("set_command_points_caption"), std::vector<std::string>{c.shown});
        EXPECT_EQ(game.Info_List_Kind, kCommandPointsReport);
        drop_rolls();
    }
}

TEST_F(CommandPointsTest, AFailedMoraleCheckForcesTheDirectiveOnlyWhileTheBritishWin) {
    const struct {
        const char* name;
        int morale_result, victory_level, player, ai;
        int event;
    } cases[] = {
        {"follow-up 2 at level 4", 2, 4, core::kBritish, core::kGerman, kDirectiveEvent},
        {"follow-up 3 at level 5", 3, 5, core::kBritish, core::kGerman, kDirectiveEvent},
        {"follow-up 3 at level 3, a draw", 3, 3, core::kBritish, core::kGerman, kStandInEvent},
        {"follow-up 1 does not force", 1, 4, core::kBritish, core::kGerman, kPlainEvent},
        {"the computer's British", 2, 4, core::kGerman, core::kBritish, kDirectiveEvent},
        {"a German host forces nothing", 2, 4, core::kGerman, 0, kPlainEvent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Morale_Check_Result = static_cast<int16_t>(c.morale_result);
        game.Victory_Level = static_cast<int16_t>(c.victory_level);
        game.Player_Side = static_cast<int16_t>(c.player);
        game.AI_Side = static_cast<int16_t>(c.ai);
        calculate({kPlainEvent, 11});
        EXPECT_EQ(game.Current_Event, c.event);
        // The computer's British side gets its directive too.
        const bool directive = c.event == kDirectiveEvent;
        EXPECT_EQ(game.Directive_Target, directive ? 31 : 0);
        EXPECT_EQ(game.Morale_Check_Result, 0);
        drop_rolls();
    }
}

TEST_F(CommandPointsTest, TheD20NamesTheDirectiveCity) {
    const struct {
        int roll, city;
    } cases[] = {{1, 7},  {2, 11}, {3, 19},  {4, 24},  {5, 32},  {6, 33}, {7, 28},
                 {8, 28}, {9, 29}, {10, 29}, {11, 31}, {12, 31}, {20, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        calculate({kDirectiveEvent, c.roll});
        EXPECT_EQ(game.Current_Event, kDirectiveEvent);
        EXPECT_EQ(game.Directive_Target, c.city);
        EXPECT_EQ(game.Dieroll, c.roll) << "the d20 is left in Dieroll";
    }
}

TEST_F(CommandPointsTest, ARuinedCityAndTheLastWeeksDirectLocation3) {
    const struct {
        const char* name;
        int week, intact_acres;
        int city;
    } cases[] = {
        {"80 % destroyed stands", 20, 200, 31},
        {"81 % destroyed gives way", 20, 190, 3},
        {"week 38", 38, 1000, 31},
        {"week 39", 39, 1000, 3},
        {"week 44", 44, 1000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Targets[31].Size_Acres = 1000;
        game.Targets[31].Intact_Acres = c.intact_acres;
        calculate({kDirectiveEvent, 11});
        EXPECT_EQ(game.Directive_Target, c.city);
    }
}

TEST_F(CommandPointsTest, TheDirectiveAsksHalfTheAvailableBritishReadyBombers) {
    squadron(31, 15);
    squadron(32, 10);
    squadron(33, 20).In_Use = 0;
    squadron(34, 20).Arrival_Turn = 11;
    squadron(35, 20).Departure_Turn = 9;
    // Only group 1 counts.
    squadron(36, 0).AC_Ready[2] = 12;
    // The British player tells the German computer, whether he joined or hosts a saved game.
    for (int mode : {core::kModeClient, core::kModeHost}) {
        SCOPED_TRACE(mode);
        game.Game_Mode = static_cast<int16_t>(mode);
        views().sent.clear();
        calculate({kDirectiveEvent, 11});
        EXPECT_EQ(game.Required_Bombers, 12) << "half of 25, cut";
        const std::vector<Sent> expected = {
            {core::kKindMessage, core::Week_Event_Message(kDirectiveEvent)},
            {core::kKindMessage, core::Directive_Set_Message(31, 12)},
            {core::kKindMessage, core::British_CP_Message(kBritishBase)},
        };
        EXPECT_EQ(views().sent, expected);
    }
}

// The directive is drawn where the British side is played, by the player or the computer: a
// German player against the British computer draws it for the computer, one across the network
// leaves the week's event and its directive to the British player's computer.
TEST_F(CommandPointsTest, TheDirectiveIsDrawnWhereTheBritishSideIsPlayed) {
    squadron(31, 40);
    for (int ai : {0, core::kBritish}) {
        SCOPED_TRACE(ai);
        game.Player_Side = core::kGerman;
        game.AI_Side = static_cast<int16_t>(ai);
        game.Game_Mode = ai == 0 ? core::kModeHost : core::kModeComputer;
        game.Dieroll = 0;
        game.Current_Event = 0;
        calculate({kDirectiveEvent, 1});
        EXPECT_EQ(game.Current_Event, ai == 0 ? 0 : kDirectiveEvent);
        if (ai == 0) {
            EXPECT_EQ(game.Directive_Target, 0);
            EXPECT_EQ(game.Required_Bombers, 0);
            EXPECT_EQ(game.Dieroll, 0) << "no d20 rolled";
            drop_rolls();
        } else {
            EXPECT_EQ(game.Dieroll, 1);
            EXPECT_TRUE(core::kLocations.contains(game.Directive_Target));
            EXPECT_EQ(game.Required_Bombers, 20) << "half the computer's ready bombers";
        }
        EXPECT_TRUE(views().sent.empty());
    }
}

// Against the British computer the coup is the computer's: its advance is made once, and the
// event does not come back to be journalled again.
TEST_F(CommandPointsTest, TheIntelligenceCoupReachesTheBritishComputerOnce) {
    game.Player_Side = core::kGerman;
    game.AI_Side = core::kBritish;
    game.Research_Level[kBritishAirborneRadarCM] = 2;
    calculate({kIntelligenceEvent});
    EXPECT_EQ(game.Intel_Coup, 1);
    EXPECT_EQ(game.Research_Level[kBritishAirborneRadarCM], 3);

    game.Current_Week = 11;
    calculate({kIntelligenceEvent});
    EXPECT_EQ(game.Current_Event, kStandInEvent);
    EXPECT_EQ(game.Research_Level[kBritishAirborneRadarCM], 3);
    EXPECT_EQ(
        std::count(game.Replay_List.begin(), game.Replay_List.end(), core::Intel_Coup_Message()),
        1);
}

// The coup's advance keeps the lead limit over the German counterpart, and the other computer is
// told the level it was held to.
TEST_F(CommandPointsTest, TheIntelligenceCoupKeepsTheLeadLimit) {
    const struct { int british, german, after; } cases[] = {{5, 2, 5}, {4, 2, 5}, {6, 2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.british << " against " << c.german);
        views().sent.clear();
        game.Game_Mode = core::kModeHost;
        game.Current_Event = kIntelligenceEvent;
        game.Intel_Coup = 0;
        game.Research_Level[kBritishAirborneRadarCM] = static_cast<int16_t>(c.british);
        game.Research_Level[Paired_Category(kBritishAirborneRadarCM)] =
            static_cast<int16_t>(c.german);
        game.Research_Points[kBritishAirborneRadarCM] = 4;

        Apply_Week_Event(game);

        EXPECT_EQ(game.Research_Level[kBritishAirborneRadarCM], c.after);
        const std::vector<Sent> expected = {
            {core::kKindMessage,
             core::Research_Result_Message(kBritishAirborneRadarCM, c.after, 4)},
            {core::kKindJournalled, core::Intel_Coup_Message()}};
        EXPECT_EQ(views().sent, expected);
    }
}

TEST_F(CommandPointsTest, TheIntelligenceCoupIsSentOnceThenEvent1StandsIn) {
    game.Game_Mode = core::kModeClient;
    game.AI_Side = 0;
    game.Research_Level[kBritishAirborneRadarCM] = 2;
    game.Research_Points[kBritishAirborneRadarCM] = 17;

    calculate({kIntelligenceEvent});
    EXPECT_EQ(game.Current_Event, kIntelligenceEvent);
    EXPECT_EQ(game.Intel_Coup, 1);
    EXPECT_EQ(game.Research_Level[kBritishAirborneRadarCM], 3);
    const int british_after_coup = kBritishBase + 2;
    // The event goes to the host, and the coup's advance with it.
    std::vector<Sent> expected = {
        {core::kKindJournalled, core::Intel_Coup_Message()},
        {core::kKindMessage, core::Week_Event_Message(kIntelligenceEvent)},
        {core::kKindMessage, core::British_CP_Message(british_after_coup)},
        {core::kKindMessage, core::Research_Result_Message(kBritishAirborneRadarCM, 3, 17)},
        {core::kKindJournalled, core::Intel_Coup_Message()},
    };
    EXPECT_EQ(views().sent, expected);

    views().sent.clear();
    game.Current_Week = 11;
    calculate({kIntelligenceEvent});
    EXPECT_EQ(game.Current_Event, kStandInEvent);
    EXPECT_EQ(game.Research_Level[kBritishAirborneRadarCM], 3);
    expected = {{core::kKindMessage, core::Week_Event_Message(kStandInEvent)},
                {core::kKindMessage, core::British_CP_Message(kBritishBase + 1)}};
    EXPECT_EQ(views().sent, expected);
}

TEST_F(CommandPointsTest, TheIntelligenceCoupIsJournalledAgainstTheComputer) {
    calculate({kIntelligenceEvent});
    EXPECT_EQ(
        std::count(game.Replay_List.begin(), game.Replay_List.end(), core::Intel_Coup_Message()),
        1);
    // A German player's computer neither sends it nor changes the event.
    game.Intel_Coup = 0;
    game.Player_Side = core::kGerman;
    game.AI_Side = 0;
    game.Game_Mode = core::kModeHost;
    views().sent.clear();
    calculate({kIntelligenceEvent});
    EXPECT_EQ(game.Current_Event, kIntelligenceEvent);
    EXPECT_TRUE(views().sent.empty());
    EXPECT_EQ(game.Intel_Coup, 0);
}

TEST_F(CommandPointsTest, TheReportOpensAfterTheEffectsUnlessTheComputerPlaysBothSides) {
    gruppe(9);
    game.Player_Side = core::kGerman;
    game.AI_Side = 0;
    game.Game_Mode = core::kModeHost;
    // Across the network the German player's computer takes the event the British one drew.
    calculate({});
    game.random().script_rolls({9});
    Take_Week_Event(game, kDaylight20Event);
    EXPECT_EQ(game.Info_List_Kind, kCommandPointsReport);
    const std::vector<std::string>& calls = views().calls;
    const auto losses = std::find(calls.begin(), calls.end(),
                                  "send_to_peer 5:" + core::Daylight_Losses_Message(9, 80));
    const auto report = std::find(calls.begin(), calls.end(), "view_info");
    ASSERT_NE(losses, calls.end());
    ASSERT_NE(report, calls.end());
    EXPECT_LT(losses, report);

    // Computer against computer: neither the report nor the effects.
    views().calls.clear();
    views().sent.clear();
    game.Info_List_Kind = 0;
    game.Game_Mode = core::kModeComputer;
    game.AI_Side = core::kBothSides;
    game.Morale_Check_Result = 1;
    gruppe(9);
    calculate({kDaylight20Event, 9});
    EXPECT_EQ(game.Info_List_Kind, 0);
    EXPECT_TRUE(views().of("view_info").empty());
    EXPECT_TRUE(views().sent.empty());
    EXPECT_EQ(game.Units[9].AC_Ready[1], 12);
    EXPECT_EQ(game.Morale_Check_Result, 0);
    EXPECT_EQ(game.random().scripted_rolls_left(), 1u);
}

// ---- Points spent and given back

// Across the network the German player's computer adds the turn's replacements only when the
// British computer's event arrives, so that an event withholding either side's aircraft counts
// on both computers alike.
TEST_F(CommandPointsTest, TheGermanNetworkComputersReplacementsFollowTheArrivingEvent) {
    const MonthlyRow& october = *monthly_replacement_row("Oct");
    struct Case {
        const char* name;
        int kind;
        int bf110_added, lancaster_added;
    };
    const Case cases[] = {
        {"an event that withholds nothing", 0, october.bf110, october.lancaster},
        {"the German aircraft withheld", kEventGermanAircraftWithheld, 0, october.lancaster},
        {"the British aircraft withheld", kEventBritishAircraftWithheld, october.bf110, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_Mode = core::kModeHost;
        game.Player_Side = core::kGerman;
        game.AI_Side = 0;
        game.Game_Month = "Oct";
        core::Week_Event& event = game.Week_Events[kPlainEvent];
        event.Kind = static_cast<decltype(event.Kind)>(c.kind);
        game.Replacement_Pool[kBaseBf110] = 3;
        game.Replacement_Pool[kBaseLancaster] = 4;
        game.Flak_Reserves = 0;
        game.Flak_Replacements = 0;
        game.Flak_In_Transit = 0;
        calculate({});
        EXPECT_EQ(game.Replacement_Pool[kBaseBf110], 3) << "nothing before the event arrives";
        Take_Week_Event(game, kPlainEvent);
        EXPECT_EQ(game.Replacement_Pool[kBaseBf110], 3 + c.bf110_added);
        EXPECT_EQ(game.Replacement_Pool[kBaseLancaster], 4 + c.lancaster_added);
        EXPECT_EQ(game.Flak_Reserves, october.flak);
    }
}

// The German computer of a network game awaits, as its week turns, exactly the events the
// British player's computer can draw that week: every roll there gives one of them, and each of
// them comes of some roll.
TEST_F(CommandPointsTest, TheGermanComputerAwaitsExactlyTheEventsTheBritishDrawCanGive) {
    const struct {
        const char* name;
        int morale_result, victory_level, coup;
    } cases[] = {
        {"the British winning, the coup unspent", 0, 4, 0},
        {"the coup spent", 0, 4, 1},
        {"a draw: no directive", 1, 3, 0},
        {"a failed check followed up by 2", 2, 4, 0},
        {"followed up by 3 at a draw", 3, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto seat = [&](int mode, int side) {
            game.Game_Mode = static_cast<int16_t>(mode);
            game.Player_Side = static_cast<int16_t>(side);
            game.AI_Side = 0;
            game.Morale_Check_Result = static_cast<int16_t>(c.morale_result);
            game.Victory_Level = static_cast<int16_t>(c.victory_level);
            game.Intel_Coup = static_cast<int16_t>(c.coup);
        };
        seat(core::kModeHost, core::kGerman);
        calculate({});
        const uint32_t awaited = game.Week_Events_Awaited;
        EXPECT_NE(awaited, 0u);

        uint32_t drawn = 0;
        for (int roll : core::kWeekEvents) {
            seat(core::kModeClient, core::kBritish);
            calculate({roll, 11});
            drawn |= uint32_t{1} << game.Current_Event;
            drop_rolls();
        }
        EXPECT_EQ(drawn, awaited);
    }
}

TEST_F(CommandPointsTest, SpendingFloorsAtZeroAndCancelsAWaitingOrder) {
    ASSERT_TRUE(core::Init_DirectSound(game));
    game.Play_Sound = true;
    const platform::audio::BufferId points_sound = game.sound_effects()->buffer(7);
    ASSERT_TRUE(points_sound.valid());
    const struct {
        const char* name;
        int side, amount;
        int british, german;
        bool cancels, flashes;
        int shown;
    } cases[] = {
        {"5 British of 3", 1, 5, 0, 6, true, true, 0},
        {"3 British of 3", 1, 3, 0, 6, true, true, 0},
        {"a raid cancelled gives 2 back", 1, -2, 5, 6, false, false, 5},
        {"2 German of 6", 2, 2, 3, 4, false, true, 4},
        {"no side", 0, 1, 3, 6, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.British_Command_Points = 3;
        game.German_Command_Points = 6;
        game.Pending_Action = 16;
        views().calls.clear();
        harness.device.clear_calls();

        Adjust_CommandPoints(game, c.side, c.amount);

        EXPECT_EQ(game.British_Command_Points, c.british);
        EXPECT_EQ(game.German_Command_Points, c.german);
        EXPECT_EQ(game.Pending_Action, c.cancels ? 0 : 16);
        EXPECT_EQ(views().of("flash_command_points").size(), c.flashes ? 1u : 0u);
        const auto calls = harness.device.calls();
        const bool played = std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
            return call.kind == platform::audio::AudioCallKind::Play && call.buffer == points_sound;
        });
        EXPECT_EQ(played, c.flashes);
        EXPECT_EQ(views().of("set_command_points_caption"),
                  std::vector<std::string>{" Command Points:  " + std::to_string(c.shown)});
    }
}

// ---- The event's effects

TEST_F(CommandPointsTest, ADaylightEventCutsTheDrawnGruppeAndNamesIt) {
    const struct {
        int event;
        int kept;
        const char* text;
        int ready, in_repair;
    } cases[] = {
        {kDaylight20Event, 80,
         "II./NJG 3 was committed to yesterday's daylight operations and suffered 20% losses. ", 6,
         4},
        {kDaylight30Event, 70,
         "II./NJG 3 was committed to yesterday's daylight operations and suffered 30% losses. ", 3,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        views().sent.clear();
        game.Player_Side = core::kGerman;
        game.AI_Side = 0;
        game.Game_Mode = core::kModeHost;
        game.Current_Event = static_cast<int16_t>(c.event);
        game.Week_Event_Text = "";
        gruppe(4, "I./NJG 3").In_Use = 0;
        gruppe(5, "I./NJG 4").Arrival_Turn = 10;
        gruppe(6, "I./NJG 5").Departure_Turn = 9;
        core::Unit& struck = gruppe(12, "II./NJG 3");
        game.random().script_rolls({4, 5, 6, 12});

        Apply_Week_Event(game);

        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
        EXPECT_EQ(struck.AC_Ready[1], c.ready);
        EXPECT_EQ(struck.AC_In_Repair[1], c.in_repair);
        EXPECT_EQ(struck.Status, core::kStatusRecovery);
        EXPECT_EQ(game.Units[4].AC_Ready[1], 12);
        EXPECT_EQ(game.Week_Event_Text.trimmed() + " ", c.text);
        const std::vector<Sent> expected = {
            {core::kKindMessage, core::Daylight_Losses_Message(12, c.kept)}};
        EXPECT_EQ(views().sent, expected);
        // The event table keeps its own text for the weeks to come.
        EXPECT_EQ(game.Week_Events[c.event].Message.trimmed().find("II./NJG 3"), std::string::npos);
    }
}

// Fifteen draws that all miss: the fallback takes Gruppe 2 only when it is in service.
TEST_F(CommandPointsTest, AfterFifteenMissesOnlyAGruppeInServiceTakesTheLosses) {
    const struct {
        const char* name;
        bool second_in_use;
        int second_departure, second_arrival;
        bool fourth_in_service;
        int struck;
    } cases[] = {
        {"Gruppe 2 in service", true, 44, 1, true, 2},
        {"Gruppe 2 withdrawn", true, 9, 1, true, 4},
        {"Gruppe 2 arriving this week", true, 44, 10, true, 4},
        {"Gruppe 2 not in use", false, 44, 1, true, 4},
        {"no Gruppe in service", false, 44, 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int u : core::kUnits) game.Units[u] = core::Unit{};
        core::Unit& second = gruppe(2, "II./NJG 1");
        second.In_Use = c.second_in_use ? 1 : 0;
        second.Departure_Turn = static_cast<int16_t>(c.second_departure);
        second.Arrival_Turn = static_cast<int16_t>(c.second_arrival);
        if (c.fourth_in_service) gruppe(4, "IV./NJG 1");
        // Gruppe 24 is in service but beyond the draw.
        gruppe(24, "I./NJG 7");
        // Gruppe 9 flies on, withdrawn last week.
        gruppe(9, "III./NJG 2").Departure_Turn = 9;
        for (int draw = 0; draw < kDaylightDraws; ++draw) game.random().script_rolls({9});

        EXPECT_EQ(Daylight_Losses_Gruppe(game), c.struck);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    }
}

TEST_F(CommandPointsTest, WithNoGruppeInServiceNothingIsLostAndTheEventKeepsItsText) {
    game.Player_Side = core::kGerman;
    game.AI_Side = 0;
    game.Game_Mode = core::kModeHost;
    game.Current_Event = kDaylight20Event;
    core::Unit& withdrawn = gruppe(2, "II./NJG 1");
    withdrawn.Departure_Turn = 9;
    for (int draw = 0; draw < kDaylightDraws; ++draw) game.random().script_rolls({2});

    Apply_Week_Event(game);

    EXPECT_EQ(withdrawn.AC_Ready[1], 12);
    EXPECT_EQ(withdrawn.Status, 0);
    EXPECT_TRUE(views().sent.empty());
    EXPECT_EQ(game.Week_Event_Text, game.Week_Events[kDaylight20Event].Message);
}

TEST_F(CommandPointsTest, EachEffectActsOnlyForThePlayerOfItsSide) {
    const struct {
        const char* name;
        int player, event;
        bool losses, research;
    } cases[] = {
        {"British player, daylight event", core::kBritish, kDaylight20Event, false, false},
        {"German player, daylight event", core::kGerman, kDaylight30Event, true, false},
        {"British player, research event", core::kBritish, kIntelligenceEvent, false, true},
        {"German player, research event", core::kGerman, kIntelligenceEvent, false, false},
        {"British player, directive", core::kBritish, kDirectiveEvent, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        views().sent.clear();
        game.Player_Side = static_cast<int16_t>(c.player);
        game.Game_Mode = core::kModeHost;
        game.Current_Event = static_cast<int16_t>(c.event);
        game.Intel_Coup = 0;
        game.Research_Level[kBritishAirborneRadarCM] = 1;
        game.Research_Points[kBritishAirborneRadarCM] = 5;
        core::Unit& unit = gruppe(3);
        game.random().script_rolls({3});

        Apply_Week_Event(game);

        EXPECT_EQ(unit.AC_Ready[1] < 12, c.losses);
        EXPECT_EQ(game.Research_Level[kBritishAirborneRadarCM], c.research ? 2 : 1);
        EXPECT_EQ(game.Intel_Coup, c.research ? 1 : 0);
        std::vector<Sent> expected;
        if (c.losses)
            expected.emplace_back(core::kKindMessage, core::Daylight_Losses_Message(3, 70));
        if (c.research) {
            expected.emplace_back(core::kKindMessage,
                                  core::Research_Result_Message(kBritishAirborneRadarCM, 2, 5));
            expected.emplace_back(core::kKindJournalled, core::Intel_Coup_Message());
        }
        EXPECT_EQ(views().sent, expected);
        if (!c.losses) {
            EXPECT_EQ(game.Week_Event_Text, game.Week_Events[c.event].Message);
        }
        drop_rolls();
    }
}

TEST(DirectiveCity, TheDrawnCityUnlessRuinedOrLate) {
    const struct {
        int roll, week, damage;
        int city;
    } cases[] = {
        {8, 2, 0, 28}, {10, 2, 0, 29},  {11, 2, 0, 31}, {1, 2, 80, 7},
        {1, 2, 81, 3}, {20, 38, 0, 31}, {20, 39, 0, 3}, {3, 44, 100, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "d20 " << c.roll << ", week " << c.week << ", " << c.damage << " %");
        EXPECT_EQ(Directive_City(c.roll, c.week, c.damage), c.city);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
