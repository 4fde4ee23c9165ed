// The raid planner's rules with no window: raids created, lettered and cancelled, their type,
// target lists, squadrons, take-off limits and route points, the messages they send and the
// closing check.
#include "map/orders/raid_planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "map/orders/raid_selection.h"
#include "simulation/clock.h"
#include "simulation/routes.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

const std::string kSep(core::kFieldSeparatorText);

// "40¦ 33¦" from {"40", " 33"}.
std::string msg(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& f : fields) text += f + kSep;
    return text;
}

// The peer link of a network game, which keeps every message with what squadron `watched`'s
// Assigned_Mission and the watched raid's target were when it went out.
class WatchingPeer : public core::PeerLinkView {
public:
    explicit WatchingPeer(const core::Game& game) : m_game(game) {}
    void send_to_peer(int32_t /*kind*/, const std::string& text) override {
        sent.push_back(text);
        assigned_when_sent.push_back(m_game.Units[watched_unit].Assigned_Mission);
        target_when_sent.push_back(m_game.Missions[watched_slot].Target);
    }
    // The messages of type `type`, in order.
    std::vector<std::string> of(int type) const {
        std::vector<std::string> found;
        const std::string head = std::to_string(type) + kSep;
        for (const std::string& s : sent) {
            if (s.rfind(head, 0) == 0) found.push_back(s);
        }
        return found;
    }

    void clear() {
        sent.clear();
        assigned_when_sent.clear();
        target_when_sent.clear();
    }

    int watched_unit = 0;
    int watched_slot = 31;
    std::vector<std::string> sent;
    std::vector<int> assigned_when_sent;
    std::vector<int> target_when_sent;

private:
    const core::Game& m_game;
};

class RaidPlanner : public ::testing::Test {
protected:
    RaidPlanner() {
        test_support::Start_Without_Windows(game);
        game.Game_Mode = core::kModeHost;
        game.Player_Side = core::kBritish;
        game.AI_Side = 0;
        game.Game_State = core::kStateRaidPlanner;
        game.British_Command_Points = 10;
        game.views().install(peer);
        Start_Planning(game);
    }

    // A raid created and given `type` and the first location of its kind as target.
    int planned_raid(int type = core::kMissionMainForce) {
        EXPECT_EQ(Create_Raid(game), Create_Result::Created);
        const int slot = game.Current_Mission;
        Set_Mission_Type(game, slot, type);
        Choose_Target(game, slot, test_support::Nth_Location(game, Target_Kind_Of(type), 1));
        return slot;
    }

    // Squadron `unit` made a free British squadron of type `type` with `ready` aircraft.
    void make_squadron(int unit, int type, int ready = 20) {
        core::Unit& u = game.Units[unit];
        u.In_Use = 1;
        u.Side = core::kBritish;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Status = core::kStatusAlert;
        u.Assigned_Mission = 0;
        u.AC_Type[1] = static_cast<int16_t>(type);
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.Name = "Sqdn " + std::to_string(unit);
    }

    test_support::RulesHarness harness;
    core::Game& game = harness.game;
    WatchingPeer peer{game};
};

TEST_F(RaidPlanner, TwoPointsExactlyMakeARaidAndClearThePendingOrder) {
    game.British_Command_Points = 2;
    game.Pending_Action = 90;
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    EXPECT_EQ(game.Current_Mission, 31);
    EXPECT_EQ(game.Missions[31].Activity, core::kActivityOrdered);
    EXPECT_EQ(game.Missions[31].Name.size(), 1u);
    EXPECT_EQ(game.British_Command_Points, 0);
    EXPECT_EQ(game.Pending_Action, 0);
    EXPECT_FALSE(game.Raid_Planning_Complete);
}

// What the status line says of a press on a location that the planner cannot take as the shown
// raid's target, step by step.
TEST_F(RaidPlanner, APressTheTargetStepCannotTakeGetsAWord) {
    core::GameState& state = game;
    const int city = test_support::Nth_Location(game, core::kKindCity, 1);
    const int airfield = test_support::Nth_Location(game, core::kKindAirfield, 1);
    EXPECT_EQ(Planner_Target_Word(state, city), "Create a Raid first");
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    const int slot = game.Current_Mission;
    EXPECT_EQ(Planner_Target_Word(state, city), "Choose the mission type first");
    struct Case {
        int type, location;
        const char* word;
    };
    const Case cases[] = {
        {core::kMissionMainForce, city, ""},
        {core::kMissionMainForce, airfield, "This raid needs a city"},
        {core::kMissionSpoof, airfield, "This raid needs a city"},
        {core::kMissionIntruder, city, "This raid needs an airfield"},
        {core::kMissionNightfighter, airfield, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        game.Missions[slot].Mission_Type = static_cast<int16_t>(c.type);
        EXPECT_EQ(Planner_Target_Word(state, c.location), c.word);
    }
}

TEST_F(RaidPlanner, CreatingTwiceInARowCancelsTheEmptyRaidAndRefundsIt) {
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    game.Plane_Type_Filter = 4;
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    EXPECT_EQ(game.Plane_Type_Filter, 0) << "the planner's reset";
    int raids = 0;
    for (int slot : core::kBritishRaids) raids += game.Missions[slot].Activity > 0;
    EXPECT_EQ(raids, 1);
    EXPECT_EQ(game.British_Command_Points, 8);
    EXPECT_EQ(peer.of(46), std::vector<std::string>{msg({"46", " 31"})});
}

// A raid given its type, target and route but no squadron yet is dropped by "Create a Raid", as
// the planner's rules have it; the player is told which raid went and that its points are back.
TEST_F(RaidPlanner, CreatingOverARaidWithoutSquadronsTellsThePlayerItWasDropped) {
    test_support::ScriptedQuestionView questions;
    questions.install(game);
    const int first = planned_raid();
    const std::string letter = core::Trim(game.Missions[first].Name);
    ASSERT_EQ(game.British_Command_Points, 8);
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    ASSERT_EQ(questions.asked.size(), 1u) << "the raid vanished without a word";
    EXPECT_EQ(questions.asked[0], "Raid " + letter +
                                      " had no squadrons and is cancelled. Its 2 command points "
                                      "are given back.");
    EXPECT_EQ(game.Answer_Title, "  Command Message");
    EXPECT_EQ(game.Answer_Buttons, "OK");
    EXPECT_EQ(game.British_Command_Points, 8) << "two back, two spent on the new raid";
    EXPECT_EQ(peer.of(46), std::vector<std::string>{msg({"46", " " + std::to_string(first)})});
}

TEST_F(RaidPlanner, AMannedRaidStaysWhenAnotherIsCreated) {
    test_support::ScriptedQuestionView questions;
    questions.install(game);
    const int first = planned_raid();
    Assign_All(game, first);
    ASSERT_GT(game.Missions[first].Aircraft, 0);
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    EXPECT_TRUE(questions.asked.empty()) << "nothing to tell of a raid that stays";
    EXPECT_EQ(game.Current_Mission, first + 1);
    EXPECT_EQ(game.Missions[first].Activity, core::kActivityOrdered);
    EXPECT_FALSE(game.Raid_Planning_Complete);
    EXPECT_TRUE(peer.of(46).empty());
}

TEST_F(RaidPlanner, TooFewPointsOrNoFreeSlotCreatesNothing) {
    game.British_Command_Points = 1;
    EXPECT_EQ(Create_Raid(game), Create_Result::No_Points);
    EXPECT_EQ(game.Answer_Text, "You do not have enough command points!");
    EXPECT_EQ(game.Answer_Title, "  Command Message");
    EXPECT_TRUE(game.Raid_Planning_Complete);
    EXPECT_EQ(RaidExists(game), 0);
    EXPECT_EQ(game.British_Command_Points, 1);

    game.British_Command_Points = 10;
    for (int slot : core::kBritishRaids) game.Missions[slot].Activity = core::kActivityOrdered;
    game.Current_Mission = 0;
    EXPECT_EQ(Create_Raid(game), Create_Result::No_Slot);
    EXPECT_EQ(game.Current_Mission, 0);
    EXPECT_EQ(game.British_Command_Points, 10);
    EXPECT_TRUE(peer.sent.empty());
}

// A slot left with its activity but no type is in use: "Create a Raid" takes the next one.
TEST_F(RaidPlanner, ASlotInUseWithoutATypeIsNotTakenAgain) {
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    game.Current_Mission = 0;  // the planner closed and opened again
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    EXPECT_EQ(game.Current_Mission, 32);
    EXPECT_EQ(Incomplete_Raids(game), (std::vector<int>{31, 32}));
}

TEST_F(RaidPlanner, RaidLettersAreUniqueEvenWhenTheDrawsKeepRepeating) {
    const struct {
        const char* name;
        std::string held;  // letters of raids 32.. already in use
        std::vector<int> rolls;
        char expected;
    } cases[] = {
        {"first draw free", "", {3}, 'C'},
        {"a repeat, then a free letter", "C", {3, 4}, 'D'},
        {"ten repeats: the first free letter", "ABCDE", {1, 2, 3, 1, 2, 3, 1, 2, 3, 1}, 'F'},
        {"ten repeats of a middle letter", "Q", {17, 17, 17, 17, 17, 17, 17, 17, 17, 17}, 'A'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot : core::kBritishRaids) game.Missions[slot].Name.clear();
        int slot = 32;
        for (char letter : c.held) game.Missions[slot++].Name = std::string(1, letter);
        for (int roll : c.rolls) game.random().script_rolls({roll});
        EXPECT_EQ(Raid_Letter(game, 31), c.expected);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    }
}

TEST_F(RaidPlanner, TheMissionTypeListGivesTypesAndTargetKinds) {
    const struct {
        int index, type, kind;
    } cases[] = {
        {0, core::kMissionMainForce, core::kKindCity},
        {1, core::kMissionSpoof, core::kKindCity},
        {2, core::kMissionIntruder, core::kKindAirfield},
        {3, core::kMissionNightfighter, core::kKindAirfield},
        {4, 0, core::kKindCity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Mission_Type_Of_Index(c.index), c.type);
        EXPECT_EQ(Target_Kind_Of(c.type), c.kind);
    }
}

TEST_F(RaidPlanner, ChoosingTheTypeSendsMessage40AndWaitsForATarget) {
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    game.Missions[31].Name = "K";
    Set_Mission_Type(game, 31, core::kMissionSpoof);
    EXPECT_EQ(game.Missions[31].Mission_Type, core::kMissionSpoof);
    EXPECT_EQ(game.Pending_Action, kPickTargetAction);
    EXPECT_EQ(peer.of(40), std::vector<std::string>{msg({"40", " 31", " 3", "0", "0", "0", "0", "0",
                                                         "0", "0", "0", "0", "0", "K"})});
}

TEST_F(RaidPlanner, TheIndustryListNamesACityOnceHoweverManySlotsHoldTheIndustry) {
    for (int t : core::kLocations) {
        for (int i : core::kIndustrySlots) game.Targets[t].Industries[i].Industry_Type = 0;
    }
    game.Targets[5].Industries[1].Industry_Type = 7;
    game.Targets[5].Industries[4].Industry_Type = 7;
    game.Targets[9].Industries[8].Industry_Type = 7;
    game.Targets[9].Industries[2].Industry_Type = 3;
    const std::vector<core::List_Row> rows = Locations_With_Industry(game, 7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].record, 5);
    EXPECT_EQ(rows[0].name, game.Targets[5].Name.trimmed());
    EXPECT_EQ(rows[1].record, 9);
    EXPECT_TRUE(Locations_With_Industry(game, 13).empty());
    ASSERT_EQ(Industry_Names().size(), 13u);
    EXPECT_EQ(Industry_Names()[6], "Railyards");
}

TEST_F(RaidPlanner, TheSquadronRuleByTypeFilterRangeWeeksStatusAndRaid) {
    constexpr int kSlot = 33;
    constexpr int kRange = 30;
    for (int type = 1; type <= 9; ++type) game.Aircraft_Types[type].Max_Range = kRange;
    const struct {
        const char* name;
        int mission_type;
        int filter;
        int unit;
        int aircraft;
        int fuel;
        bool expected;
        void (*change)(core::Unit&);
    } cases[] = {
        {"main force, all", 1, 0, 60, 4, kRange, true, nullptr},
        {"main force, filter of its type", 1, 4, 60, 4, kRange, true, nullptr},
        {"main force, filter of another type", 1, 3, 60, 4, kRange, false, nullptr},
        {"main force, Pathfinders, unit 93", 1, 6, 93, 4, kRange, false, nullptr},
        {"main force, Pathfinders, unit 94", 1, 6, 94, 4, kRange, true, nullptr},
        {"main force, Pathfinders, unit 105", 1, 6, 105, 4, kRange, true, nullptr},
        {"main force, Pathfinders, unit 106", 1, 6, 106, 4, kRange, false, nullptr},
        {"main force, all, a Pathfinder unit", 1, 0, 100, 4, kRange, true, nullptr},
        {"pathfinder raid, unit 94", 2, 0, 94, 4, kRange, true, nullptr},
        {"pathfinder raid, unit 60", 2, 0, 60, 4, kRange, false, nullptr},
        {"spoof, Mosquito bomber", 3, 0, 60, 5, kRange, true, nullptr},
        {"spoof ignores the filter", 3, 4, 60, 5, kRange, true, nullptr},
        {"spoof, Lancaster", 3, 0, 60, 4, kRange, false, nullptr},
        {"intruder, Mosquito bomber", 4, 0, 60, 5, kRange, true, nullptr},
        {"nightfighter, type 6", 5, 0, 60, 6, kRange, true, nullptr},
        {"nightfighter, type 8", 5, 0, 60, 8, kRange, true, nullptr},
        {"nightfighter, type 5", 5, 0, 60, 5, kRange, false, nullptr},
        {"nightfighter, type 9", 5, 0, 60, 9, kRange, false, nullptr},
        {"no mission type", 0, 0, 60, 4, kRange, false, nullptr},
        {"range equal to Fuel", 1, 0, 60, 4, kRange, true, nullptr},
        {"range one less than Fuel", 1, 0, 60, 4, kRange + 1, false, nullptr},
        {"not yet arrived", 1, 0, 60, 4, kRange, false, [](core::Unit& u) { u.Arrival_Turn = 2; }},
        {"withdrawn", 1, 0, 60, 4, kRange, false, [](core::Unit& u) { u.Departure_Turn = 0; }},
        {"on Rest", 1, 0, 60, 4, kRange, false, [](core::Unit& u) { u.Status = 2; }},
        {"in another raid", 1, 0, 60, 4, kRange, false,
         [](core::Unit& u) { u.Assigned_Mission = 34; }},
        {"German", 1, 0, 60, 4, kRange, false, [](core::Unit& u) { u.Side = core::kGerman; }},
        {"not in use", 1, 0, 60, 4, kRange, false, [](core::Unit& u) { u.In_Use = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make_squadron(c.unit, c.aircraft);
        if (c.change) c.change(game.Units[c.unit]);
        game.Missions[kSlot].Mission_Type = static_cast<int16_t>(c.mission_type);
        game.Missions[kSlot].Fuel = static_cast<int16_t>(c.fuel);
        game.Plane_Type_Filter = static_cast<int16_t>(c.filter);
        EXPECT_EQ(Squadron_Eligible(game, c.unit, kSlot), c.expected);
    }
}

TEST_F(RaidPlanner, AChosenTargetTakesOffAtSunsetAndTheLimitsHold) {
    game.Sunset_Pulse = 4;
    const int slot = planned_raid();
    core::Mission& m = game.Missions[slot];
    EXPECT_EQ(m.Takeoff_Pulse, game.Sunset_Pulse);
    ASSERT_GT(m.Fuel, 0);
    // Message 41 goes out before the route: the raid had no target when it was sent.
    ASSERT_EQ(peer.of(41).size(), 1u);
    EXPECT_EQ(peer.of(41)[0], msg({"41", core::Str(slot), core::Str(m.Target)}));
    for (std::size_t i = 0; i < peer.sent.size(); ++i) {
        if (peer.sent[i].rfind("41" + kSep, 0) == 0) {
            EXPECT_EQ(peer.target_when_sent[i], 0);
        }
    }
    EXPECT_EQ(peer.of(42), std::vector<std::string>{msg(
                               {"42", core::Str(slot), " 0", " 0", core::Str(game.Sunset_Pulse)})});

    const struct {
        const char* name;
        bool later;
        int takeoff;  // before the step; the route's Fuel stays as planned
        int expected;
        bool message;
    } cases[] = {
        {"earlier at sunset", false, 4, 4, false},
        {"earlier after sunset", false, 6, 5, true},
        {"later with take-off + Fuel 94", true, 94, 95, true},
        {"later with take-off + Fuel 95", true, 95, 95, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int base = c.later ? c.takeoff - m.Fuel : c.takeoff;
        m.Takeoff_Pulse = static_cast<int16_t>(base);
        peer.sent.clear();
        if (c.later) {
            Takeoff_Later(game, slot);
        } else {
            Takeoff_Earlier(game, slot);
        }
        const int expected = c.later ? c.expected - m.Fuel : c.expected;
        EXPECT_EQ(m.Takeoff_Pulse, expected);
        EXPECT_EQ(peer.of(42).size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(peer.of(42)[0],
                      msg({"42", core::Str(slot), " 0", " 0", core::Str(expected)}));
        }
    }
}

TEST_F(RaidPlanner, SetRoutePointStoresAWaypointAndSendsMessage43) {
    const int slot = planned_raid();
    peer.sent.clear();
    game.Pending_Action = 90;
    Set_Route_Point(game, slot, 12, 412.5f, 300);
    // Held in the whole map units the message carries, as the other computer holds it.
    EXPECT_EQ(game.Missions[slot].Waypoint3_X, 412.0f);
    EXPECT_EQ(game.Missions[slot].Waypoint3_Y, 300.0f);
    EXPECT_EQ(game.Pending_Action, 0);
    EXPECT_EQ(peer.of(43),
              std::vector<std::string>{msg({"43", " 12", " 412.5", " 300", core::Str(slot)})});
}

TEST_F(RaidPlanner, SetRoutePointStoresNothingOutsideThePlannerOrItsRanges) {
    const int slot = planned_raid();
    const core::Mission before = game.Missions[slot];
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        int state, slot, code;
        float x, y;
    } cases[] = {
        {"planning state 10", core::kStatePlanning, slot, 12, 400, 300},
        {"night state 30", core::kStateNightRunning, slot, 12, 400, 300},
        {"slot 0", core::kStateRaidPlanner, 0, 12, 400, 300},
        {"slot 46", core::kStateRaidPlanner, 46, 12, 400, 300},
        {"code 9", core::kStateRaidPlanner, slot, 9, 400, 300},
        {"code 16", core::kStateRaidPlanner, slot, 16, 400, 300},
        {"x not a number", core::kStateRaidPlanner, slot, 12, nan, 300},
        {"y infinite", core::kStateRaidPlanner, slot, 12, 400, inf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Pending_Action = 90;
        peer.sent.clear();
        Set_Route_Point(game, c.slot, c.code, c.x, c.y);
        EXPECT_EQ(game.Missions[slot], before);
        EXPECT_EQ(game.Pending_Action, 0);
        EXPECT_TRUE(peer.sent.empty());
    }
}

TEST_F(RaidPlanner, SquadronMessagesGoOutBeforeTheFieldsChangeAndAddAllsAfter) {
    const int slot = planned_raid();
    const int unit = Get_Available_Units(game, slot).available.at(0).record;
    peer.watched_unit = unit;
    peer.clear();
    ASSERT_TRUE(Assign_Squadron(game, slot, unit));
    ASSERT_TRUE(Remove_Squadron(game, slot, unit));
    Assign_All(game, slot);
    ASSERT_EQ(peer.sent.size(), peer.assigned_when_sent.size());
    ASSERT_GE(peer.sent.size(), 3u);
    EXPECT_EQ(peer.sent[0], msg({"44", core::Str(slot), " 0", " 0", core::Str(unit)}));
    EXPECT_EQ(peer.assigned_when_sent[0], 0);
    EXPECT_EQ(peer.sent[1], msg({"45", core::Str(slot), " 0", " 0", core::Str(unit)}));
    EXPECT_EQ(peer.assigned_when_sent[1], slot);
    EXPECT_EQ(peer.sent[2], msg({"44", core::Str(slot), "0", "0", core::Str(unit)}));
    EXPECT_EQ(peer.assigned_when_sent[2], slot);
}

TEST_F(RaidPlanner, CancellingAMannedRaidSendsOne45ASquadronThen46AndRefundsTwoPoints) {
    const int slot = planned_raid();
    Assign_All(game, slot);
    const int squadrons = game.Missions[slot].Unit_Count;
    ASSERT_GE(squadrons, 2);
    const int points = game.British_Command_Points;
    peer.sent.clear();
    Cancel_Raid(game, slot);
    // The points given back follow as the side's new total.
    ASSERT_EQ(static_cast<int>(peer.sent.size()), squadrons + 2);
    for (int i = 0; i < squadrons; ++i) EXPECT_TRUE(peer.sent[i].rfind("45" + kSep, 0) == 0);
    EXPECT_EQ(peer.sent[squadrons], msg({"46", core::Str(slot)}));
    EXPECT_EQ(game.British_Command_Points, points + 2);
    EXPECT_EQ(peer.sent.back(), msg({"28", " 1", core::Str(points + 2)}));
    EXPECT_EQ(game.Missions[slot].Activity, 0);
    for (int u : core::kUnits) EXPECT_NE(game.Units[u].Assigned_Mission, slot);

    // A free slot is not cancelled again: no second refund.
    Cancel_Raid(game, slot);
    EXPECT_EQ(game.British_Command_Points, points + 2);
}

// An empty list of squadrons says why: the aircraft the raid's type takes, and where those
// squadrons are. "Assign all" on the Main Force takes the Mosquitos a spoof needs.
TEST_F(RaidPlanner, AnEmptySquadronListSaysWhy) {
    for (int type = 1; type <= 9; ++type) game.Aircraft_Types[type].Max_Range = 40;
    for (int unit : core::kUnits) game.Units[unit].In_Use = 0;
    make_squadron(150, 4, 18);
    make_squadron(151, kMosquitoBomber, 12);
    make_squadron(152, kMosquitoBomber, 10);
    const int main_force = planned_raid();
    const std::string a = "Raid\xA0" + core::Trim(game.Missions[main_force].Name);
    Assign_All(game, main_force);
    ASSERT_EQ(game.Units[151].Assigned_Mission, main_force);
    EXPECT_EQ(Get_Available_Units(game, main_force).why_none, "All are in this raid.");
    const int spoof = planned_raid(core::kMissionSpoof);
    const std::string head = "Spoof raids take Mosquito bombers only. ";

    core::Squadron_Lists lists = Get_Available_Units(game, spoof);
    EXPECT_TRUE(lists.available.empty());
    EXPECT_EQ(lists.why_none, head + "All are in " + a + ".");

    Remove_Squadron(game, main_force, 152);
    game.Units[152].Status = core::kStatusRest;
    EXPECT_EQ(Get_Available_Units(game, spoof).why_none, head + a + " holds 1. 1 not on Alert.");

    game.Units[152].Status = core::kStatusAlert;
    game.Aircraft_Types[kMosquitoBomber].Max_Range = 1;
    Remove_Squadron(game, main_force, 151);
    EXPECT_EQ(Get_Available_Units(game, spoof).why_none, head + "2 lack the range.");

    game.Units[151].In_Use = 0;
    game.Units[152].In_Use = 0;
    EXPECT_EQ(Get_Available_Units(game, spoof).why_none, head + "None is in service.");

    // A list that is not empty needs no word.
    game.Aircraft_Types[kMosquitoBomber].Max_Range = 40;
    game.Units[152].In_Use = 1;
    lists = Get_Available_Units(game, spoof);
    EXPECT_EQ(lists.available.size(), 1u);
    EXPECT_EQ(lists.why_none, "");

    // A Main Force raid takes any type: only where the squadrons are is said.
    Assign_All(game, spoof);
    const std::string b = core::Trim(game.Missions[spoof].Name);
    const int third = planned_raid();
    EXPECT_EQ(Get_Available_Units(game, third).why_none,
              "All are in Raids\xA0" + core::Trim(game.Missions[main_force].Name) + ", " + b + ".");
}

// Two squadrons of one name: the row's record number decides, and a squadron of another raid is
// never taken off the shown one.
TEST_F(RaidPlanner, TakingASquadronOffActsOnlyOnTheShownRaidsOwn) {
    for (int type = 1; type <= 9; ++type) game.Aircraft_Types[type].Max_Range = 40;
    make_squadron(150, 4, 18);
    make_squadron(151, 4, 12);
    game.Units[150].Name = "No. 7 Squadron RAF Pathfinder Force";
    game.Units[151].Name = game.Units[150].Name;
    const int a = planned_raid();
    ASSERT_TRUE(Assign_Squadron(game, a, 150));
    const int b = planned_raid();
    ASSERT_TRUE(Assign_Squadron(game, b, 151));
    ASSERT_NE(a, b);
    const int b_aircraft = game.Missions[b].Aircraft;
    EXPECT_FALSE(Remove_Squadron(game, a, 151));
    EXPECT_EQ(game.Units[151].Assigned_Mission, b);
    EXPECT_EQ(game.Missions[b].Aircraft, b_aircraft);
    EXPECT_TRUE(Remove_Squadron(game, a, 150));
    EXPECT_EQ(game.Units[150].Assigned_Mission, 0);
}

TEST_F(RaidPlanner, ASquadronOutOfRangeLeavesTheRaidAndTheCountOnceWithMessage45) {
    for (int unit : core::kBritishUnits) game.Units[unit].In_Use = 0;
    make_squadron(150, 4, 18);
    make_squadron(151, 3, 12);
    const int slot = planned_raid();
    const int fuel = game.Missions[slot].Fuel;
    game.Aircraft_Types[4].Max_Range = static_cast<int16_t>(fuel);
    game.Aircraft_Types[3].Max_Range = static_cast<int16_t>(fuel + 40);
    Assign_All(game, slot);
    ASSERT_EQ(game.Missions[slot].Aircraft, 30);
    peer.sent.clear();
    harness.recorder.squadron_lists.clear();
    harness.recorder.install(game);
    game.views().install(peer);

    // The third waypoint far off the line: the Lancasters no longer reach, the Halifaxes do.
    Set_Route_Point(game, slot, 12, game.Missions[slot].Waypoint3_X,
                    game.Missions[slot].Waypoint3_Y + 150);
    ASSERT_GT(game.Missions[slot].Fuel, fuel);
    ASSERT_LE(game.Missions[slot].Fuel, fuel + 40);
    EXPECT_EQ(game.Missions[slot].Aircraft, 12);
    EXPECT_EQ(game.Missions[slot].Unit_Count, 1);
    EXPECT_EQ(game.Units[150].Assigned_Mission, 0);
    EXPECT_EQ(game.Units[150].Status, core::kStatusAlert);
    EXPECT_EQ(peer.of(45),
              std::vector<std::string>{msg({"45", core::Str(slot), " 0", " 0", " 150"})});
    ASSERT_FALSE(harness.recorder.squadron_lists.empty());
    const core::Squadron_Lists& lists = harness.recorder.squadron_lists.back();
    EXPECT_EQ(lists.lblACTotal, "Number of Planes:  12");
    EXPECT_EQ(lists.assigned, (std::vector<core::List_Row>{{"Sqdn 151", 151}}));

    // Measured again, nothing more leaves.
    map::Calc_Raid_Distance(game, slot);
    EXPECT_EQ(game.Missions[slot].Aircraft, 12);
    EXPECT_EQ(peer.of(45).size(), 1u);
}

TEST_F(RaidPlanner, TheMarkersTooltipsShowTheClockTimeAtEachPoint) {
    const int slot = planned_raid();
    game.Current_Mission = static_cast<int16_t>(slot);
    for (int point = 1; point <= 8; ++point) {
        SCOPED_TRACE(point);
        const float pulse = simulation::Route_Distance(game, slot, point);
        EXPECT_EQ(Route_Point_Tooltip(game, point),
                  simulation::Pulse_To_Time(static_cast<int>(pulse)) + " Hrs");
    }
    // Waypoint 1: take-off, three pulses of forming up, then the first leg.
    const core::Mission& m = game.Missions[slot];
    const double leg =
        core::Get_Distance(game.UK_Base_X, game.UK_Base_Y, m.Waypoint1_X, m.Waypoint1_Y);
    const int flight =
        static_cast<int>(std::ceil(core::CInt(leg) / simulation::Pulse_Distance(170)));
    EXPECT_EQ(Route_Point_Tooltip(game, 1),
              simulation::Pulse_To_Time(m.Takeoff_Pulse + 3 + flight) + " Hrs");
    game.Current_Mission = 0;
    EXPECT_EQ(Route_Point_Tooltip(game, 1), "");
}

TEST_F(RaidPlanner, LeavingCancelsEveryRaidInUseWithoutAircraft) {
    const int manned = planned_raid();
    Assign_All(game, manned);
    const int typed = planned_raid(core::kMissionSpoof);
    Start_Planning(game);  // closed and opened again: no raid shown
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    const int untyped = game.Current_Mission;
    EXPECT_EQ(Incomplete_Raids(game), (std::vector<int>{typed, untyped}));
    const int points = game.British_Command_Points;
    peer.sent.clear();
    Cancel_Incomplete_Raids(game);
    EXPECT_EQ(game.British_Command_Points, points + 4);
    EXPECT_EQ(peer.sent,
              (std::vector<std::string>{
                  msg({"46", core::Str(typed)}), msg({"28", " 1", core::Str(points + 2)}),
                  msg({"46", core::Str(untyped)}), msg({"28", " 1", core::Str(points + 4)})}));
    EXPECT_EQ(game.Missions[manned].Activity, core::kActivityOrdered);
    EXPECT_EQ(RaidExists(game), manned);
    EXPECT_TRUE(Incomplete_Raids(game).empty());

    End_MissionPlanning(game);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(game.Pending_Action, 0);
}

// A raid whose only squadron has no aircraft ready counts no aircraft: "Create a Raid" over it
// and leaving the planner with it both cancel it, and its squadron goes back on Alert with its
// 45 before the raid's 46, as "Cancel Raid" does it.
TEST_F(RaidPlanner, CancellingARaidWithoutAircraftFreesItsSquadrons) {
    for (int type = 1; type <= 9; ++type) game.Aircraft_Types[type].Max_Range = 3000;
    const std::string road[] = {"Create a Raid over it", "Exit Raid Planning, Yes"};
    for (const std::string& how : road) {
        SCOPED_TRACE(how);
        make_squadron(150, 4, 0);
        const int slot = planned_raid();
        ASSERT_TRUE(Assign_Squadron(game, slot, 150));
        ASSERT_EQ(game.Missions[slot].Aircraft, 0);
        ASSERT_EQ(game.Units[150].Status, core::kStatusCommitted);
        peer.clear();
        peer.watched_unit = 150;
        if (how == road[0]) {
            ASSERT_EQ(Create_Raid(game), Create_Result::Created);
        } else {
            Cancel_Incomplete_Raids(game);
        }
        EXPECT_EQ(game.Units[150].Assigned_Mission, 0);
        EXPECT_EQ(game.Units[150].Status, core::kStatusAlert);
        EXPECT_EQ(peer.of(45),
                  std::vector<std::string>{msg({"45", core::Str(slot), " 0", " 0", " 150"})});
        ASSERT_GE(peer.sent.size(), 2u);
        EXPECT_EQ(peer.sent[0].rfind("45" + kSep, 0), 0u) << "the squadron leaves first";
        EXPECT_EQ(peer.sent[1], msg({"46", core::Str(slot)}));
        for (int s : core::kBritishRaids) {
            if (game.Missions[s].Activity > 0) Cancel_Raid(game, s);
        }
    }
}

// Against the computer no planning message goes out, but the cancel's 46 still reaches
// Send_Message, which drops it.
TEST_F(RaidPlanner, AgainstTheComputerNothingGoesToThePeer) {
    game.Game_Mode = core::kModeComputer;
    const int slot = planned_raid();
    Assign_All(game, slot);
    Set_Route_Point(game, slot, 10, 300, 400);
    Cancel_Raid(game, slot);
    EXPECT_TRUE(peer.sent.empty());
}

// Stepping from raid to raid shows each raid's route as measured now without writing the
// target's flight time, which the last change of a route set on both computers; the raid's time
// over target, which a saved game does not keep, is set for its report.
TEST_F(RaidPlanner, SteppingToARaidKeepsItsTargetsFlightTimeAndSetsItsTimeOverTarget) {
    const int first = planned_raid();
    Assign_All(game, first);
    const int second = planned_raid();
    ASSERT_NE(first, second);
    core::Mission& shown = game.Missions[first];
    ASSERT_EQ(shown.Target, game.Missions[second].Target);
    // The first raid's route lies elsewhere than when it was measured, and a load left its
    // time over target blank.
    shown.Waypoint1_Y = static_cast<float>(shown.Waypoint1_Y + 200);
    shown.Time_Over_Target = "0";
    const int16_t flight_time = game.Targets[shown.Target].Pulses_To_Target;
    const int16_t fuel = shown.Fuel;

    game.Current_Mission = static_cast<int16_t>(second);
    for (int step = 0; step < 2 && game.Current_Mission != first; ++step) Previous_Raid(game);
    ASSERT_EQ(game.Current_Mission, first);

    EXPECT_EQ(game.Targets[shown.Target].Pulses_To_Target, flight_time);
    EXPECT_EQ(shown.Fuel, fuel);
    const std::optional<simulation::Raid_Route_Measure> now =
        simulation::Raid_Route_Measure_Of(game, first);
    ASSERT_TRUE(now.has_value());
    EXPECT_NE(now->Fuel, fuel) << "the route moved far enough to measure otherwise";
    EXPECT_EQ(shown.Time_Over_Target, now->Time_Over_Target);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
