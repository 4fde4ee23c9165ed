// The month's replacements by He 219 setting, event and month, week 1's starting pools, the
// production models issued each turn and after a load, arrivals by side with their airfields,
// the withdrawal weeks, and the unit-list notice.
#include "campaign/replacements.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "campaign/new_aircraft.h"
#include "core/game.h"
#include "core/questions.h"
#include "core/save_game.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/scenario_settings.h"
#include "core/send_message.h"
#include "game/load_game.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Game;
using Pools = std::array<int, 12>;  // kAircraftPools order
using Names = std::vector<std::string>;

constexpr int kPlainEvent = 1, kGermanWithheld = 4, kBritishWithheld = 5;

// Events 1..15 of kind 0 but for 4 and 5, which withhold a side's aircraft.
void fill_events(Game& game) {
    for (int e : core::kWeekEvents) game.Week_Events[e] = core::Week_Event{};
    game.Week_Events[kGermanWithheld].Kind = kEventGermanAircraftWithheld;
    game.Week_Events[kBritishWithheld].Kind = kEventBritishAircraftWithheld;
}

// Every aircraft pool at `each`, flak at 3 gathered, 2 in transit and 10 in reserve.
void fill_pools(Game& game, int each) {
    for (int base : kAircraftPools) game.Replacement_Pool[base] = static_cast<int16_t>(each);
    game.Flak_Replacements = 3;
    game.Flak_In_Transit = 2;
    game.Flak_Reserves = 10;
}

Pools pools_of(const Game& game) {
    Pools pools{};
    for (std::size_t i = 0; i < kAircraftPools.size(); ++i)
        pools[i] = game.Replacement_Pool[kAircraftPools[i]];
    return pools;
}

std::array<int, 6> models_of(const Game& game) {
    std::array<int, 6> models{};
    for (int p : core::kModelPositions) models[p - 1] = game.Current_Models[p];
    return models;
}

// A turn in `month` of `week` under the He 219 setting and research level, with `event`.
struct Turn {
    const char* name;
    const char* month;
    int week;
    int he219;
    int research;
    int event;
    Pools after;  // from 20 in every pool
    int reserves;
};

void run_turn(Game& game, const Turn& t) {
    fill_events(game);
    fill_pools(game, 20);
    game.Game_Month = t.month;
    game.Current_Week = static_cast<int16_t>(t.week);
    game.He219_Availability = static_cast<int16_t>(t.he219);
    game.Research_Level[core::kHe219Research] = static_cast<int16_t>(t.research);
    game.Current_Event = static_cast<int16_t>(t.event);
    Monthly_Replacements(game);
}

void expect_turn(const Turn& t) {
    SCOPED_TRACE(t.name);
    Game game;
    run_turn(game, t);
    EXPECT_EQ(pools_of(game), t.after);
    EXPECT_EQ(game.Flak_Reserves, t.reserves);
    EXPECT_EQ(game.Flak_Replacements, 0);
    EXPECT_EQ(game.Flak_In_Transit, 0);
}

constexpr int kHistorical = core::kLevelHistorical;
constexpr int kEarly = core::kAvailabilityEarly;
constexpr int kNone = core::kAvailabilityNone;

//                                  Bf110 Do217 Ju88 He219 Bf109 Fw190 Stir Well Hal Lanc Mosq Fort
TEST(MonthlyReplacements, TheMonthsAircraftByHe219Setting) {
    const Turn turns[] = {
        {"Aug, Historical",
         "Aug",
         3,
         kHistorical,
         0,
         kPlainEvent,
         {33, 21, 32, 21, 20, 20, 20, 25, 35, 38, 28, 20},
         16},
        // Every turn of April: 6 He 219s and the research level under the Historical setting.
        {"Apr, Historical, research 2",
         "Apr",
         37,
         kHistorical,
         2,
         kPlainEvent,
         {42, 24, 34, 28, 45, 24, 20, 20, 35, 45, 35, 21},
         17},
        {"Apr, Early, research 3",
         "Apr",
         37,
         kEarly,
         3,
         kPlainEvent,
         {42, 24, 30, 23, 45, 24, 20, 20, 35, 45, 35, 21},
         17},
        {"Apr, None, research 3",
         "Apr",
         37,
         kNone,
         3,
         kPlainEvent,
         {42, 24, 38, 0, 45, 24, 20, 20, 35, 45, 35, 21},
         17},
        {"Sep, Early, research 0",
         "Sep",
         7,
         kEarly,
         0,
         kPlainEvent,
         {32, 20, 20, 20, 25, 21, 20, 25, 35, 37, 28, 20},
         16},
        // No Wellingtons and no Fw 190s in November.
        {"Nov, Historical",
         "Nov",
         15,
         kHistorical,
         0,
         kPlainEvent,
         {42, 28, 25, 22, 23, 20, 20, 20, 35, 40, 30, 20},
         16},
        // The Fortress only from week 26 in January; from February every turn.
        {"Jan in week 25",
         "Jan",
         25,
         kHistorical,
         0,
         kPlainEvent,
         {42, 23, 32, 21, 21, 20, 20, 20, 35, 43, 33, 20},
         17},
        {"Jan in week 26",
         "Jan",
         26,
         kHistorical,
         0,
         kPlainEvent,
         {42, 23, 32, 21, 21, 20, 20, 20, 35, 43, 33, 21},
         17},
        {"Feb in week 28",
         "Feb",
         28,
         kHistorical,
         0,
         kPlainEvent,
         {28, 21, 29, 22, 25, 21, 20, 20, 35, 45, 33, 21},
         17},
        // Kind 4: no German aircraft at all, the He 219 left as it is even under None; the flak
        // still comes. Kind 5: no British aircraft.
        {"Apr, None, event kind 4",
         "Apr",
         37,
         kNone,
         3,
         kGermanWithheld,
         {20, 20, 20, 20, 20, 20, 20, 20, 35, 45, 35, 21},
         17},
        {"Apr, Historical, event kind 5",
         "Apr",
         37,
         kHistorical,
         0,
         kBritishWithheld,
         {42, 24, 34, 26, 45, 24, 20, 20, 20, 20, 20, 20},
         17},
        // Before the first event is drawn, event 1 stands in.
        {"Aug, no event yet",
         "Aug",
         3,
         kHistorical,
         0,
         0,
         {33, 21, 32, 21, 20, 20, 20, 25, 35, 38, 28, 20},
         16},
        // A month outside the table adds nothing; the flak gathered still moves to the reserve.
        {"Jun",
         "Jun",
         44,
         kHistorical,
         0,
         kPlainEvent,
         {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
         15},
        {"month text with a blank",
         "Aug ",
         3,
         kHistorical,
         0,
         kPlainEvent,
         {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
         15},
    };
    for (const Turn& t : turns) expect_turn(t);
}

TEST(MonthlyReplacements, NoEventYetBecomesEventOne) {
    Game game;
    run_turn(game, {"", "Aug", 3, kHistorical, 0, 0, {}, 0});
    EXPECT_EQ(game.Current_Event, kPlainEvent);
}

// Week 1 of a new campaign: the starting pools whatever the month, the setting or the event,
// and the reserve gains 1 besides the flak in transit.
TEST(MonthlyReplacements, WeekOneSetsTheStartingPools) {
    const Turn turns[] = {
        {"Historical",
         "Aug",
         1,
         kHistorical,
         0,
         kPlainEvent,
         {13, 1, 12, 1, 0, 0, 0, 5, 15, 18, 8, 0},
         13},
        {"Early, research 3",
         "Aug",
         1,
         kEarly,
         3,
         kPlainEvent,
         {13, 1, 12, 1, 0, 0, 0, 5, 15, 18, 8, 0},
         13},
        {"None", "Aug", 1, kNone, 0, kPlainEvent, {13, 1, 12, 1, 0, 0, 0, 5, 15, 18, 8, 0}, 13},
        {"German aircraft withheld",
         "Aug",
         1,
         kHistorical,
         0,
         kGermanWithheld,
         {13, 1, 12, 1, 0, 0, 0, 5, 15, 18, 8, 0},
         13},
        {"another month",
         "Apr",
         1,
         kHistorical,
         5,
         kPlainEvent,
         {13, 1, 12, 1, 0, 0, 0, 5, 15, 18, 8, 0},
         13},
    };
    for (const Turn& t : turns) {
        expect_turn(t);
        Game game;
        game.Current_Models.fill(0);
        run_turn(game, t);
        EXPECT_EQ(models_of(game), (std::array<int, 6>{12, 26, 34, 38, 47, 49})) << t.name;
    }
}

// A pool that would leave 16 bits is a rule error, not a wrapped count.
TEST(MonthlyReplacements, APoolLeavingSixteenBitsIsARuleError) {
    Game game;
    fill_events(game);
    game.Game_Month = "Aug";
    game.Current_Week = 2;
    game.Current_Event = kPlainEvent;
    game.Replacement_Pool[kBaseLancaster] = 32760;
    EXPECT_THROW(Monthly_Replacements(game), core::GameRuleError);
}

// The weeks at which a production model changes, the week before and the week itself: each
// turn's replacements issue the week's models, though nobody closed a report.
const struct {
    int week, position, model;
} kModelWeeks[] = {
    {3, 1, 12},  {4, 1, 14},  {5, 2, 26},  {6, 2, 29},  {9, 2, 29},  {10, 2, 30}, {9, 4, 38},
    {10, 4, 39}, {14, 2, 30}, {15, 2, 31}, {22, 3, 34}, {23, 3, 36}, {23, 5, 47}, {24, 5, 48},
    {23, 6, 49}, {24, 6, 50}, {27, 4, 39}, {28, 4, 42}, {35, 3, 36}, {36, 3, 37}, {44, 3, 37},
};

TEST(MonthlyReplacements, IssueTheWeeksProductionModels) {
    for (const auto& c : kModelWeeks) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " position " << c.position);
        Game game;
        fill_events(game);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Game_Month = "Jun";
        // Stale models, as a game in which nobody closed the command points report has them.
        game.Current_Models.fill(0);
        Monthly_Replacements(game);
        EXPECT_EQ(game.Current_Models[c.position], c.model);
    }
}

// The models are not saved: a game loaded over another issues the models of its own week.
TEST(SetCurrentModels, ALoadedGameIssuesTheModelsOfItsWeek) {
    for (const auto& c : kModelWeeks) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " position " << c.position);
        Game saved;
        core::Fill_Sample_Campaign(saved.state(), c.week, 0, 0, 11);
        Game game;
        game.Current_Week = 1;
        Set_Current_Models(game);
        ASSERT_TRUE(game::Load_Game_Text(game, core::Game_File_Text(saved.state(), "w.btl"), "w"));
        ASSERT_EQ(game.Current_Week, c.week);
        Set_Current_Models(game);
        EXPECT_EQ(game.Current_Models[c.position], c.model);
    }
}

// The new-aircraft notice stays; a game replaced while it is up keeps the models it has.
TEST(NewAircraft, KeepsItsNoticeAndLeavesAGameReplacedMeanwhile) {
    struct NoticeView : core::QuestionView {
        Game* replace = nullptr;
        int notices = 0;
        void new_aircraft_notice() override {
            ++notices;
            if (replace) replace->next_game_generation();
        }
    };
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "kept");
        NoticeView view;
        Game game;
        game.views().install(view);
        if (replaced) view.replace = &game;
        for (int code = 0; code <= 75; ++code) game.Aircraft_Types[code] = core::Aircraft_Type{};
        game.Aircraft_Types[30].Side = core::kGerman;
        game.Aircraft_Types[30].Available_Turn = 10;
        game.Current_Week = 10;
        game.Player_Side = core::kGerman;
        game.Current_Models.fill(0);
        New_Aircraft(game);
        EXPECT_EQ(view.notices, 1);
        EXPECT_EQ(game.Current_Models[2], replaced ? 0 : 30);
    }
}

// --- Arrivals and withdrawals

constexpr int kFreeField = 20, kTakenField = 30;

// Units in use: German Gruppen 6 (week 6, no field), 7 (week 6, already on kTakenField) and 8
// (week 7); British squadrons 40 (week 6) and 41 (not in use, week 6); squadrons 31..93 in
// service from week 1 unless set otherwise. Locations 20..29 are free airfields.
struct OrderOfBattle {
    test_support::ScriptedQuestionView questions;
    test_support::RecordingViews peer;
    Game game;

    OrderOfBattle() {
        questions.install(game);
        peer.install(game);
        game.Game_Mode = core::kModeComputer;
        game.AI_Side = core::kGerman;
        game.Player_Side = core::kBritish;
        for (int t : core::kLocations) game.Targets[t] = core::Target{};
        for (int t = kFreeField; t < kFreeField + 10; ++t)
            game.Targets[t].Kind = core::kKindAirfield;
        game.Targets[kTakenField].Kind = core::kKindAirfield;
        for (int u = 31; u <= 93; ++u) unit(u, core::kBritish, 1, "Sqn " + std::to_string(u));
        unit(6, core::kGerman, 6, "  II./NJG 2  ");
        unit(7, core::kGerman, 6, "III./NJG 2");
        unit(8, core::kGerman, 7, "I./NJG 6");
        unit(40, core::kBritish, 6, "No. 101 Sqn");
        unit(41, core::kBritish, 6, "No. 617 Sqn").In_Use = 0;
        game.Units[7].Airfield = kTakenField;
        game.Targets[kTakenField].Based_Unit = 7;
    }

    core::Unit& unit(int number, int side, int arrival, const std::string& name) {
        core::Unit& u = game.Units[number];
        u = core::Unit{};
        u.In_Use = 1;
        u.Side = static_cast<int16_t>(side);
        u.Arrival_Turn = static_cast<int16_t>(arrival);
        u.Departure_Turn = 44;
        u.Name = name;
        return u;
    }

    std::vector<Names> listed() const {
        std::vector<Names> lists;
        for (const auto& notice : questions.unit_list_notices) lists.push_back(notice.names);
        return lists;
    }
};

TEST(Reinforcements, ArrivalsAreListedForTheirSideAndEveryGruppeIsBased) {
    const struct {
        const char* name;
        int player;
        Names listed;
    } cases[] = {
        {"British player", core::kBritish, {"No. 101 Sqn"}},
        {"German player", core::kGerman, {"II./NJG 2", "III./NJG 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrderOfBattle oob;
        oob.game.Player_Side = static_cast<int16_t>(c.player);
        oob.game.Current_Week = 6;
        Reinforcements(oob.game, kArrivals);
        ASSERT_EQ(oob.questions.unit_list_notices.size(), 1u);
        const test_support::UnitListNotice& notice = oob.questions.unit_list_notices[0];
        EXPECT_EQ(notice.title, "  Varnmoor");
        EXPECT_EQ(notice.text, "The following units have been assigned to your command:");
        EXPECT_EQ(notice.style, 0);
        EXPECT_EQ(notice.names, c.listed);

        // The arriving Gruppe goes on a free field, whoever plays it; the one already based
        // keeps its field; the one of next week waits.
        const int field = oob.game.Units[6].Airfield;
        EXPECT_GE(field, kFreeField);
        EXPECT_LT(field, kFreeField + 10);
        EXPECT_EQ(oob.game.Targets[field].Based_Unit, 6);
        EXPECT_EQ(oob.game.Units[7].Airfield, kTakenField);
        EXPECT_EQ(oob.game.Targets[kTakenField].Based_Unit, 7);
        EXPECT_EQ(oob.game.Units[8].Airfield, 0);
        EXPECT_EQ(oob.game.Units[40].Airfield, 0);
    }
}

TEST(Reinforcements, AWeekWithoutArrivalsOfThePlayersSideShowsNothing) {
    OrderOfBattle oob;
    oob.game.Player_Side = core::kBritish;
    oob.game.Current_Week = 7;
    Reinforcements(oob.game, kArrivals);
    EXPECT_TRUE(oob.questions.unit_list_notices.empty());
    EXPECT_NE(oob.game.Units[8].Airfield, 0);
}

// Twelve Gruppen in one week: the notice lists all twelve, in unit order.
TEST(Reinforcements, TwelveArrivalsAreAllListed) {
    OrderOfBattle oob;
    oob.game.Player_Side = core::kGerman;
    oob.game.Current_Week = 12;
    for (int t = 40; t < 55; ++t) oob.game.Targets[t].Kind = core::kKindAirfield;
    Names expected;
    for (int u = 11; u <= 22; ++u) {
        const std::string name = std::to_string(u - 10) + "./NJG 9";
        oob.unit(u, core::kGerman, 12, name);
        expected.push_back(name);
    }
    Reinforcements(oob.game, kArrivals);
    EXPECT_EQ(oob.listed(), std::vector<Names>{expected});
    for (int u = 11; u <= 22; ++u) EXPECT_NE(oob.game.Units[u].Airfield, 0) << "unit " << u;
}

TEST(Reinforcements, OneSquadronDrawnInTheWithdrawalWeeks) {
    // Squadron 35 left in week 16; 40 arrives in week 6; 41 is an empty slot.
    const struct {
        const char* name;
        int week, player, mode;
        int drawn;   // the squadron the scripted draw names
        int leaves;  // the squadron that leaves, 0 none
        bool draws;
    } cases[] = {
        {"week 5", 5, core::kBritish, core::kModeComputer, 36, 36, true},
        {"week 17, the first squadron", 17, core::kBritish, core::kModeComputer, 31, 31, true},
        {"week 18, the last squadron", 18, core::kBritish, core::kModeEmail, 93, 93, true},
        {"week 24 on the client", 24, core::kBritish, core::kModeClient, 40, 40, true},
        {"week 6: no draw", 6, core::kBritish, core::kModeComputer, 36, 0, false},
        {"week 23: no draw", 23, core::kBritish, core::kModeComputer, 36, 0, false},
        {"German player", 5, core::kGerman, core::kModeComputer, 36, 0, false},
        {"network host", 5, core::kBritish, core::kModeHost, 36, 0, false},
        // One draw only: a squadron out of service or an empty slot means nobody leaves.
        {"squadron gone", 17, core::kBritish, core::kModeComputer, 35, 0, true},
        {"squadron not yet arrived", 5, core::kBritish, core::kModeComputer, 40, 0, true},
        {"empty slot", 5, core::kBritish, core::kModeComputer, 41, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrderOfBattle oob;
        oob.game.Current_Week = static_cast<int16_t>(c.week);
        oob.game.Player_Side = static_cast<int16_t>(c.player);
        oob.game.Game_Mode = static_cast<int16_t>(c.mode);
        oob.game.Units[35].Departure_Turn = 16;
        const std::vector<int16_t> before = [&] {
            std::vector<int16_t> departures;
            for (int u : core::kUnits) departures.push_back(oob.game.Units[u].Departure_Turn);
            return departures;
        }();
        oob.game.random().script_rolls({c.drawn - kFirstWithdrawnSquadron + 1});
        Reinforcements(oob.game, kWithdrawals);
        EXPECT_EQ(oob.game.random().scripted_rolls_left(), c.draws ? 0u : 1u);
        for (int u : core::kUnits) {
            const int expected = u == c.leaves ? c.week - 1 : before[u - core::kUnits.first];
            EXPECT_EQ(oob.game.Units[u].Departure_Turn, expected) << "unit " << u;
        }
        if (c.leaves == 0) {
            EXPECT_TRUE(oob.questions.unit_list_notices.empty());
            EXPECT_TRUE(oob.peer.sent.empty());
            continue;
        }
        ASSERT_EQ(oob.questions.unit_list_notices.size(), 1u);
        EXPECT_EQ(oob.questions.unit_list_notices[0].text,
                  "The following units have been transferred from your command:");
        EXPECT_EQ(oob.listed()[0], Names{oob.game.Units[c.leaves].Name.trimmed()});
        // Only a network game tells the other computer.
        if (c.mode == core::kModeClient) {
            const std::string message = "26\xA6 " + std::to_string(c.leaves) + "\xA6 " +
                                        std::to_string(c.week - 1) + "\xA6";
            EXPECT_EQ(
                oob.peer.sent,
                (std::vector<std::pair<int32_t, std::string>>{{core::kKindMessage, message}}));
        } else {
            EXPECT_TRUE(oob.peer.sent.empty());
        }
    }
}

// Arrivals and a withdrawal in one week: the withdrawal's notice comes second and takes the
// arrival's place. With the computer on both sides nothing is shown, and the changes happen.
TEST(Reinforcements, BothModesInOneWeekAndSilenceWithTheComputerOnBothSides) {
    for (const int ai_side : {core::kGerman, core::kBothSides}) {
        SCOPED_TRACE(::testing::Message() << "AI_Side " << ai_side);
        OrderOfBattle oob;
        oob.game.AI_Side = static_cast<int16_t>(ai_side);
        oob.game.Current_Week = 5;
        oob.unit(50, core::kBritish, 5, "No. 7 Sqn");
        oob.game.random().script_rolls({37 - kFirstWithdrawnSquadron + 1});
        Reinforcements(oob.game, kArrivals);
        Reinforcements(oob.game, kWithdrawals);
        Reinforcements(oob.game, 3);
        Reinforcements(oob.game, 0);
        EXPECT_EQ(oob.game.Units[37].Departure_Turn, 4);
        if (ai_side == core::kBothSides) {
            EXPECT_TRUE(oob.questions.unit_list_notices.empty());
            continue;
        }
        EXPECT_EQ(oob.listed(), (std::vector<Names>{{"No. 7 Sqn"}, {"Sqn 37"}}));
        ASSERT_EQ(oob.questions.unit_list_notices.size(), 2u);
        EXPECT_EQ(oob.questions.unit_list_notices[1].text,
                  "The following units have been transferred from your command:");
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
