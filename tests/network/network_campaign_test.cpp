// A whole campaign over the network between two headless computers set up as two players set up
// a network game (support/peer_pair.h: each computer with its own dice, the host's new campaign
// and its scenario settings through the real exchange), each side played by the computer
// opponent through the player's own procedures (support/computer_campaign.h): the host plays the
// German side and the client the British, for 44 weeks and the campaign's end; and once more
// with the British side hosting a saved game, to week 12. After each side's planning, before
// every pulse (before and after the German computer's orders) and after every roll-over the two
// computers hold the same game in every field either player sees (support/game_in_step.h) and
// draw the same range ring for every Gruppe; nothing is refused on either side, and the
// campaign ends alike on both. Every kind of order a player gives goes over the link at least
// once, an airfield repaired only in part among them, and the player who receives orders is busy
// meanwhile: a city, a unit and a raid selected, the unit's replacement panel open. In every
// third week the British player leaves planning first and the German player plans on while the
// other computer waits for the night, and in the week after the German player leaves first and
// the British player plans his raids after him; an airfield is repaired in part before week 10.
// Each run prints what it counted.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../support/computer_campaign.h"
#include "../support/game_in_step.h"
#include "core/flight_marks.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "game/weekly_turn.h"
#include "map/logic/flight_map.h"
#include "map/orders/raid_planner.h"
#include "panels/logic/flak_and_repair.h"
#include "panels/logic/night_orders.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::Computer_Player;
using test_support::In_Step_Moment;
using test_support::WeekPair;
using Type = core::MessageType;

// The ring a Gruppe's range is drawn with on the German player's map, its centre in the whole
// map units a flight's position travels in.
std::string Ring_Text(const core::Game& game, int unit) {
    const std::optional<core::Range_Ring> ring = map::Range_Ring_Of(game, unit);
    if (!ring) return "none";
    return "radius " + std::to_string(ring->radius) + " at (" +
           std::to_string(core::CInt(ring->x)) + ", " + std::to_string(core::CInt(ring->y)) +
           ") colour " + std::to_string(ring->colour);
}

// Compares the pair at each moment it is asked to, counting the comparisons and the range rings
// drawn; the first difference fails the test with its week, pulse, record, field and both
// values, and later ones are counted without flooding the log.
class Step_Counter {
public:
    explicit Step_Counter(WeekPair& pair) : m_pair(pair) {}

    void operator()(In_Step_Moment moment, const std::string& when) {
        ++compared;
        const std::string where =
            "week " + std::to_string(m_pair.host().Current_Week) + ", " + when;
        compare_rings(where);
        const ::testing::AssertionResult in_step =
            test_support::Games_In_Step(m_pair.host(), m_pair.client(), moment, where);
        if (in_step) return;
        if (differences++ > 0) return;
        // The first difference, and every other field that differs at that moment.
        std::vector<test_support::In_Step_Difference> all;
        test_support::First_Difference(m_pair.host().state(), m_pair.client().state(), moment,
                                       &all);
        std::string others;
        for (const test_support::In_Step_Difference& d : all) {
            others +=
                "\n  " + d.record + "." + d.field + ": " + d.first_value + " / " + d.second_value;
        }
        ADD_FAILURE() << in_step.message() << "\nall that differ then:" << others;
    }

    int compared = 0;
    int differences = 0;
    // Rings drawn on either computer, and of those the rings of Gruppen in the air.
    int rings = 0;
    int rings_in_flight = 0;

private:
    void compare_rings(const std::string& where) {
        for (int unit : core::kGermanUnits) {
            const std::string host = Ring_Text(m_pair.host(), unit);
            const std::string client = Ring_Text(m_pair.client(), unit);
            if (host == "none" && client == "none") continue;
            ++rings;
            if (m_pair.host().Units[unit].Status == core::kStatusCommitted) ++rings_in_flight;
            if (host == client) continue;
            if (differences++ > 0) continue;
            ADD_FAILURE() << where << ": the range ring of Gruppe " << unit << ": host " << host
                          << ", client " << client;
        }
    }

    WeekPair& m_pair;
};

// What a campaign gave: the orders through the players' procedures, the pulses flown, the most
// flak in transit seen at once.
struct Campaign_Given {
    test_support::Planning_Given british, german;
    test_support::Night_Given night;
    int pulses = 0;
    int most_flak_in_transit = 0;
    // The first week whose planning carried a repair that left the airfield damaged, 0 none.
    int first_partial_repair_week = 0;
};

void Add_To(test_support::Planning_Given& sum, const test_support::Planning_Given& week) {
    sum.research_points += week.research_points;
    sum.repairs += week.repairs;
    sum.transfers += week.transfers;
    sum.flak_added += week.flak_added;
    sum.flak_removed += week.flak_removed;
    sum.statuses += week.statuses;
    sum.raids += week.raids;
    sum.squadrons += week.squadrons;
    sum.refits += week.refits;
}

// The orders the computer never gives in a campaign, given by its players every fourth week
// through the same procedures: the German player withdraws a point of flak from a city that can
// spare one, the British player plans a raid that he cancels before the computer plans and
// takes a squadron off one of the computer's raids after it,
// and by night the German player sends a sortie home once it has flown a few pulses.
struct Player_Extras {
    int flak_withdrawn = 0;
    int squadrons_off = 0;
    int raids_cancelled = 0;
    int sent_home = 0;
    int airfields_bombed = 0;

    static bool due(const core::Game& game) { return game.Current_Week % 4 == 3; }

    void british(core::Game& game) {
        if (!due(game)) return;
        map::Start_Planning(game);
        for (int slot : core::kBritishRaids) {
            const std::vector<int> squadrons = test_support::Squadrons_Of(game, slot);
            if (squadrons.size() < 2) continue;
            if (map::Remove_Squadron(game, slot, squadrons.back())) ++squadrons_off;
            break;
        }
        map::End_MissionPlanning(game);
    }

    // Before the computer plans, while the week's points are all there.
    void british_first(core::Game& game) {
        if (!due(game)) return;
        map::Start_Planning(game);
        if (map::Create_Raid(game) == map::Create_Result::Created) {
            map::Cancel_Raid(game, game.Current_Mission);
            ++raids_cancelled;
        }
        map::End_MissionPlanning(game);
    }

    void german(core::Game& game) {
        if (!due(game)) return;
        for (int t : core::kLocations) {
            const core::Target& city = game.Targets[t];
            if (city.Kind != core::kKindCity || city.Flak_Strength <= 1) continue;
            const int before = city.Flak_Strength;
            game.Selected_Target = static_cast<int16_t>(t);
            panels::imgChangeFlak_Click(game, panels::kRemoveFlak);
            if (game.Targets[t].Flak_Strength < before) {
                ++flak_withdrawn;
                return;
            }
        }
    }

    // The night's bombing as both computers count it: in two of the first weeks and in the
    // campaign's last weeks an airfield of a Gruppe is left at 40 %, more than one repair mends.
    void bomb_airfield(core::Game& host, core::Game& client) {
        const int week = host.Current_Week;
        const bool early = week == 3 || week == 5;
        if (!early && (week < 41 || week % 2 == 0)) return;
        const int airfields = test_support::Count_Locations(host, core::kKindAirfield, true);
        if (airfields == 0) return;
        const int field = test_support::Nth_Location(host, core::kKindAirfield,
                                                     host.Current_Week % airfields + 1, true);
        for (core::Game* game : {&host, &client}) game->Targets[field].Status = 40;
        ++airfields_bombed;
    }

    void german_night(core::Game& game) {
        if (!due(game) || m_home_week == game.Current_Week) return;
        for (int unit : core::kGermanUnits) {
            if (game.Missions[unit].Pulses_Flown < 3 || !panels::Can_Return_Gruppe(game, unit)) {
                continue;
            }
            panels::Return_To_Base(game, unit);
            ++sent_home;
            m_home_week = game.Current_Week;
            return;
        }
    }

private:
    int m_home_week = 0;
};

// Airfield repairs either computer sent that left the airfield damaged.
int Partial_Repairs_Sent(WeekPair& pair) {
    int sent = 0;
    for (const test_support::RecordingPeer* peer : {&pair.host_peer, &pair.client_peer}) {
        for (const auto& [kind, text] : peer->sent) {
            network::ParsedMessage parsed;
            if (network::Parse_Message(text, parsed)) continue;
            sent += parsed.type == static_cast<int>(Type::Airfield_Repair) &&
                    parsed.number(3) < panels::kAirfieldIntact;
        }
    }
    return sent;
}

// Plays the pair's weeks with both computers until the host is in week `last` + 1 (the
// campaign's end after week 44), comparing the two computers at every moment; stops at the
// first week whose night does not start or whose week does not turn.
Campaign_Given Play_Campaign(WeekPair& pair, int last, Step_Counter& check, Player_Extras& extras) {
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    Computer_Player german_computer{core::kGerman, 11};
    Computer_Player british_computer{core::kBritish, 12};
    Campaign_Given given;
    test_support::Computer_Week_Hooks hooks;
    hooks.busy_receivers = true;
    hooks.british_player_first = [&](core::Game& british) { extras.british_first(british); };
    hooks.british_player = [&](core::Game& british) { extras.british(british); };
    hooks.german_player = [&](core::Game& german) { extras.german(german); };
    hooks.german_night_player = [&](core::Game& german) { extras.german_night(german); };
    // In every third week the British player leaves planning first and the German player plans
    // on, the other computer waiting for the night meanwhile; in the week after, the German
    // player leaves first and the British player plans his raids after him.
    hooks.british_leaves_first = [](int week) { return week % 3 == 1; };
    hooks.german_leaves_first = [](int week) { return week % 3 == 2; };
    hooks.planned = [&](const test_support::Planning_Given&, const test_support::Planning_Given&) {
        check(In_Step_Moment::After_Planning, "planned");
    };
    hooks.before_orders = [&] {
        given.most_flak_in_transit =
            std::max<int>(given.most_flak_in_transit, pair.german().Flak_In_Transit);
        check(In_Step_Moment::Between_Pulses, "before pulse " + std::to_string(host.Current_Pulse));
    };
    hooks.orders_given = [&](const test_support::Night_Given&) {
        check(In_Step_Moment::Between_Pulses,
              "pulse " + std::to_string(host.Current_Pulse) + ", the orders given");
    };
    while (host.Current_Week <= last) {
        const int week = host.Current_Week;
        SCOPED_TRACE("week " + std::to_string(week));
        extras.bomb_airfield(host, client);
        const test_support::Computer_Week played =
            test_support::Play_Computer_Week(pair, german_computer, british_computer, hooks);
        Add_To(given.british, played.british);
        Add_To(given.german, played.german);
        if (given.first_partial_repair_week == 0 && Partial_Repairs_Sent(pair) > 0) {
            given.first_partial_repair_week = week;
        }
        given.night += played.night;
        given.pulses += played.pulses;
        if (!played.night_started) {
            ADD_FAILURE() << "the host's night did not start";
            return given;
        }
        if (played.played.next_week != week + 1) {
            ADD_FAILURE() << "the week did not turn";
            return given;
        }
        EXPECT_EQ(client.Current_Week, host.Current_Week);
        check(In_Step_Moment::After_Roll_Over, "after the roll-over");
    }
    return given;
}

// Messages of `type` either computer sent.
int Sent_Of(WeekPair& pair, Type type) {
    int sent = 0;
    for (const test_support::RecordingPeer* peer : {&pair.host_peer, &pair.client_peer}) {
        for (const auto& [kind, text] : peer->sent) {
            sent += test_support::network_week_detail::type_of(text) == static_cast<int>(type);
        }
    }
    return sent;
}

// Every kind of order a player gives, as it travels: each goes over the link at least once.
void Expect_Every_Order_Kind(WeekPair& pair) {
    const std::map<Type, const char*> kinds = {
        {Type::Flak_Added, "flak added"},
        {Type::Flak_Removed, "flak withdrawn"},
        {Type::Unit_Refit, "a refit"},
        {Type::Unit_Status, "a status order"},
        {Type::Airfield_Assignment, "a Gruppe moved"},
        {Type::Unit_Equipment, "new aircraft"},
        {Type::Command_Points, "points spent"},
        {Type::Gruppe_Strategy, "the German re-equipping strategy"},
        {Type::Mission_Type, "a raid planned"},
        {Type::Mission_Target, "a raid's target"},
        {Type::Mission_Takeoff, "a raid's take-off moved"},
        {Type::Route_Point, "a route point moved"},
        {Type::Unit_Assigned, "a squadron on a raid"},
        {Type::Unit_Removed, "a squadron off a raid"},
        {Type::Mission_Cancelled, "a raid cancelled"},
        {Type::Fighter_Sortie, "a sortie"},
        {Type::Intercept_Order, "a sortie sent after a raid"},
        {Type::Fighter_Move, "a sortie sent to a point"},
        {Type::Return_To_Base, "a sortie sent home"},
        {Type::Research_Result, "research"},
        {Type::Research_Investment, "research points put in"},
        {Type::Airfield_Repair, "an airfield repaired"},
    };
    for (const auto& [type, what] : kinds) {
        EXPECT_GT(Sent_Of(pair, type), 0) << what << " (" << static_cast<int>(type) << ")";
    }
}

TEST(NetworkCampaign, TheGermanHostAndTheBritishClientStayInStepToTheCampaignsEnd) {
    WeekPair pair;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    test_support::Prepare_For_Computers(pair);
    Step_Counter check(pair);
    Player_Extras extras;
    const Campaign_Given given = Play_Campaign(pair, game::kLastWeek, check, extras);

    core::Game& host = pair.host();
    core::Game& client = pair.client();
    EXPECT_TRUE(game::Campaign_Over(host));
    EXPECT_TRUE(game::Campaign_Over(client));
    EXPECT_EQ(client.Victory_Level, host.Victory_Level);
    EXPECT_EQ(client.Victory_Points, host.Victory_Points);
    EXPECT_EQ(client.Game_State, host.Game_State);
    EXPECT_EQ(pair.client_peer.of("end_of_game"), pair.host_peer.of("end_of_game"));
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
    EXPECT_EQ(check.differences, 0);

    Expect_Every_Order_Kind(pair);
    EXPECT_GT(extras.flak_withdrawn, 0);
    EXPECT_GT(extras.squadrons_off, 0);
    EXPECT_GT(extras.raids_cancelled, 0);
    EXPECT_GT(extras.sent_home, 0);
    EXPECT_GT(extras.airfields_bombed, 0);
    EXPECT_GT(Partial_Repairs_Sent(pair), 0) << "an airfield repaired in part";
    EXPECT_GT(Sent_Of(pair, Type::Unit_Withdrawal), 0) << "a squadron withdrawn";
    EXPECT_GT(given.first_partial_repair_week, 0);
    EXPECT_LT(given.first_partial_repair_week, 10) << "an airfield repaired in part early";
    EXPECT_GT(given.most_flak_in_transit, 0) << "flak in transit";
    EXPECT_GT(given.german.repairs, 0);
    EXPECT_GT(given.german.transfers, 0);
    EXPECT_GT(given.british.raids, 0);
    EXPECT_GT(given.night.count(test_support::Night_Order::Retask), 0);
    EXPECT_GT(given.night.count(test_support::Night_Order::Wilde_Sau), 0);
    EXPECT_GT(check.rings_in_flight, 0);
    std::cout << "campaign in step: " << game::kLastWeek << " weeks, " << given.pulses
              << " pulses and " << check.compared << " comparisons, " << check.differences
              << " differences\n";
}

TEST(NetworkCampaign, ABritishHostOfASavedGameAndTheGermanClientStayInStepToWeek12) {
    // The host hosts its saved game and takes the British side; the client loads what arrived.
    WeekPair pair(core::kBritish);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    ASSERT_EQ(host.Player_Side, core::kBritish);
    ASSERT_EQ(client.Current_Week, host.Current_Week);
    test_support::Prepare_For_Computers(pair);

    constexpr int kLastWeekPlayed = 12;
    Step_Counter check(pair);
    Player_Extras extras;
    const Campaign_Given given = Play_Campaign(pair, kLastWeekPlayed, check, extras);
    EXPECT_EQ(host.Current_Week, kLastWeekPlayed + 1);
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
    EXPECT_EQ(check.differences, 0);
    EXPECT_GT(given.first_partial_repair_week, 0) << "an airfield repaired in part";
    EXPECT_LT(given.first_partial_repair_week, 10);
    // The German player's rings are drawn on the client from what the host sends.
    EXPECT_GT(check.rings_in_flight, 0);
    std::cout << "campaign in step, the British host: " << kLastWeekPlayed << " weeks, "
              << given.pulses << " pulses and " << check.compared << " comparisons, " << check.rings
              << " range rings, " << check.differences << " differences\n";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
