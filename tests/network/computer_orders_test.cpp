// Two headless computers of one network game, each side played by the computer opponent through
// the player's own procedures (tests/support/computer_orders.h): the British computer plans its
// raids in the raid planner, the German computer its repairs, transfers and flak, each side its
// research, readiness, refits and new aircraft, the German computer gives its night orders
// before every pulse, and the week turns; twice, with the host German and with the host British.
// After each planning phase the other computer holds what the planning changed, every night
// order arrives as the other computer's message, the two agree again after the roll-over,
// nothing is refused on either side, and the computer planned and flew something real.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/computer_campaign.h"
#include "../support/computer_orders.h"
#include "../support/network_week.h"
#include "core/game.h"
#include "core/target_damage.h"
#include "map/logic/map_regions.h"
#include "opponent/ai_game_turn.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::Computer_Player;
using test_support::Night_Given;
using test_support::Night_Order;
using test_support::Planning_Given;
using test_support::WeekPair;

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Collects the fields in which two computers differ, each as "what: this / other".
class Differences {
public:
    template <typename T>
    void check(const std::string& what, const T& a, const T& b) {
        if (!(a == b)) m_found.push_back(what + ": " + text(a) + " / " + text(b));
    }
    std::string lines() const { return Lines(m_found); }

private:
    template <typename T>
    static std::string text(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else {
            return std::to_string(value);
        }
    }
    std::vector<std::string> m_found;
};

// The waypoints of a raid, codes 10..15.
std::vector<float> Route_Of(const core::Mission& m) {
    return {m.Waypoint1_X, m.Waypoint1_Y, m.Waypoint2_X, m.Waypoint2_Y,
            m.Waypoint3_X, m.Waypoint3_Y, m.Waypoint4_X, m.Waypoint4_Y,
            m.Waypoint5_X, m.Waypoint5_Y, m.Waypoint6_X, m.Waypoint6_Y};
}

// Every field a planning order of either side changes, on the two computers: the raids, the
// units, the locations, the flak, the pools and the research.
std::string Planning_Differences(const core::Game& a, const core::Game& b) {
    Differences d;
    for (int slot : core::kBritishRaids) {
        const core::Mission& x = a.Missions[slot];
        const core::Mission& y = b.Missions[slot];
        const std::string raid = "raid " + std::to_string(slot) + " ";
        d.check(raid + "Mission_Type", x.Mission_Type, y.Mission_Type);
        d.check(raid + "Name", x.Name, y.Name);
        d.check(raid + "Activity", x.Activity, y.Activity);
        d.check(raid + "Target", x.Target, y.Target);
        d.check(raid + "Takeoff_Pulse", x.Takeoff_Pulse, y.Takeoff_Pulse);
        d.check(raid + "Aircraft", x.Aircraft, y.Aircraft);
        d.check(raid + "Unit_Count", x.Unit_Count, y.Unit_Count);
        d.check(raid + "Fuel", x.Fuel, y.Fuel);
        // A route point travels in whole map units (message 43), so a computer's spoof route,
        // moved by fractions, arrives rounded.
        const std::vector<float> rx = Route_Of(x);
        const std::vector<float> ry = Route_Of(y);
        for (std::size_t i = 0; i < rx.size(); ++i) {
            d.check(raid + "waypoint coordinate " + std::to_string(i + 1),
                    std::abs(rx[i] - ry[i]) <= 0.5F, true);
        }
    }
    for (int unit : core::kUnits) {
        const core::Unit& x = a.Units[unit];
        const core::Unit& y = b.Units[unit];
        const std::string u = "unit " + std::to_string(unit) + " ";
        d.check(u + "Status", x.Status, y.Status);
        d.check(u + "Airfield", x.Airfield, y.Airfield);
        d.check(u + "Assigned_Mission", x.Assigned_Mission, y.Assigned_Mission);
        d.check(u + "Experience", x.Experience, y.Experience);
        d.check(u + "Morale", x.Morale, y.Morale);
        for (int g : core::kGroups) {
            const std::string group = u + "group " + std::to_string(g) + " ";
            d.check(group + "AC_Type", x.AC_Type[g], y.AC_Type[g]);
            d.check(group + "AC_Ready", x.AC_Ready[g], y.AC_Ready[g]);
            d.check(group + "AC_In_Repair", x.AC_In_Repair[g], y.AC_In_Repair[g]);
        }
    }
    for (int t : core::kLocations) {
        const core::Target& x = a.Targets[t];
        const core::Target& y = b.Targets[t];
        const std::string l = "location " + std::to_string(t) + " ";
        d.check(l + "Flak_Strength", x.Flak_Strength, y.Flak_Strength);
        d.check(l + "Flak_Max", x.Flak_Max, y.Flak_Max);
        d.check(l + "Based_Unit", x.Based_Unit, y.Based_Unit);
        d.check(l + "Status", x.Status, y.Status);
    }
    d.check("Flak_Reserves", a.Flak_Reserves, b.Flak_Reserves);
    d.check("Flak_In_Transit", a.Flak_In_Transit, b.Flak_In_Transit);
    for (int base : core::kBaseTypes) {
        d.check("Replacement_Pool " + std::to_string(base), a.Replacement_Pool[base],
                b.Replacement_Pool[base]);
    }
    for (int category : core::kResearchCategories) {
        const std::string c = "research " + std::to_string(category) + " ";
        d.check(c + "level", a.Research_Level[category], b.Research_Level[category]);
        d.check(c + "points", a.Research_Points[category], b.Research_Points[category]);
    }
    return d.lines();
}

// What a night order of Gruppe `unit` changed, on the two computers once it has arrived. The
// new sortie's place, take-off pulse and speed, a Wilde Sau sortie's kind, the activity of a
// sortie sent after another raid and the order of one sent to a point are not compared:
// messages 50, 51 and 52 do not carry them as the order sets them, and the next pulse's
// positions bring the place and the activity.
std::string Order_Differences(const core::Game& a, const core::Game& b, int unit,
                              Night_Order order) {
    Differences d;
    const core::Mission& x = a.Missions[unit];
    const core::Mission& y = b.Missions[unit];
    const std::string s = "sortie " + std::to_string(unit) + " ";
    d.check(s + "Target_Mission", x.Target_Mission, y.Target_Mission);
    if (order != Night_Order::Wilde_Sau)
        d.check(s + "Mission_Type", x.Mission_Type, y.Mission_Type);
    // The point travels in whole map units.
    d.check(s + "destination",
            std::abs(x.Dest_X - y.Dest_X) < 1 && std::abs(x.Dest_Y - y.Dest_Y) < 1, true);
    if (order != Night_Order::Move) d.check(s + "Order", x.Order, y.Order);
    if (order != Night_Order::Retask) d.check(s + "Activity", x.Activity, y.Activity);
    d.check(s + "unit Status", a.Units[unit].Status, b.Units[unit].Status);
    d.check(s + "unit Assigned_Mission", a.Units[unit].Assigned_Mission,
            b.Units[unit].Assigned_Mission);
    return d.lines();
}

// The night orders among the messages `peer` sent from entry `from` on.
int Night_Orders_Sent(const test_support::RecordingPeer& peer, std::size_t from) {
    int orders = 0;
    for (std::size_t i = from; i < peer.sent.size(); ++i) {
        const int type = test_support::network_week_detail::type_of(peer.sent[i].second);
        if (type >= 50 && type <= 52) ++orders;
    }
    return orders;
}

struct Sides {
    const char* name;
    bool host_german;
};

class ComputerCampaign : public ::testing::TestWithParam<Sides> {
protected:
    void SetUp() override {
        test_support::Prepare_For_Computers(pair);
        if (!GetParam().host_german) {
            // A game the British player hosts, as a saved game sent by the host may be.
            pair.host().Player_Side = core::kBritish;
            pair.client().Player_Side = core::kGerman;
        }
    }

    core::Game& german() { return GetParam().host_german ? pair.host() : pair.client(); }
    core::Game& british() { return GetParam().host_german ? pair.client() : pair.host(); }
    test_support::RecordingPeer& german_peer() {
        return GetParam().host_german ? pair.host_peer : pair.client_peer;
    }

    WeekPair pair;
    Computer_Player german_computer{core::kGerman, 11};
    Computer_Player british_computer{core::kBritish, 12};
};

TEST_P(ComputerCampaign, BothComputersPlanAndFlyTwoWeeksThroughThePlayersOrders) {
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    for (int week = 1; week <= 2; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        ASSERT_EQ(host.Current_Week, week);

        test_support::Computer_Week_Hooks hooks;
        hooks.planned = [&](const Planning_Given& british_given,
                            const Planning_Given& german_given) {
            EXPECT_EQ(Planning_Differences(host, client), "") << "after planning";
            EXPECT_GT(british_given.raids, 0);
            EXPECT_GT(british_given.squadrons, british_given.raids);
            EXPECT_GT(german_given.statuses + german_given.flak_added + german_given.transfers, 0);
            EXPECT_GT(british_given.research_points + german_given.research_points, 0);
        };
        int checks = 0;
        const std::size_t sent_before = german_peer().sent.size();
        hooks.orders_given = [&](const Night_Given& given) {
            for (const auto& [unit, order] : given.orders) {
                SCOPED_TRACE("pulse " + std::to_string(host.Current_Pulse));
                EXPECT_EQ(Order_Differences(host, client, unit, order), "");
            }
            for (int raid : core::kBritishRaids) {
                checks = std::max<int>(checks, host.Missions[raid].Intercept_Checks);
            }
        };
        const test_support::Computer_Week computers =
            test_support::Play_Computer_Week(pair, german_computer, british_computer, hooks);
        ASSERT_TRUE(computers.night_started) << "the host's night did not start";
        const test_support::Week_Played& played = computers.played;
        const Night_Given& night = computers.night;

        EXPECT_GT(played.sorties, 0) << "no raid flew";
        EXPECT_GT(night.count(Night_Order::Intercept), 0) << "no Gruppe was sent against a raid";
        EXPECT_GT(checks, 0) << "no Gruppe came near a raid";
        EXPECT_EQ(Night_Orders_Sent(german_peer(), sent_before),
                  static_cast<int>(night.orders.size()));
        EXPECT_EQ(played.next_week, week + 1);
        EXPECT_EQ(client.Current_Week, host.Current_Week);
        EXPECT_EQ(Planning_Differences(host, client), "") << "after the roll-over";
    }
    EXPECT_EQ(Lines(pair.refusals()), "");
}

// The British computer's raids as its own turn makes them on a copy of the game, against the
// raids the planner holds after the adapter gave them: the same kinds, targets, routes and
// take-offs, and every squadron of the computer's that the planner did not take is one whose
// range falls short of the route (the computer does not look at range, the planner does).
TEST(ComputerOrders, ThePlannerHoldsTheComputersRaids) {
    WeekPair pair;
    core::Game& british = pair.client();
    map::Build_Map_Regions(british);
    constexpr uint64_t kSeed = 12;
    std::unique_ptr<core::Game> turn =
        test_support::Computer_Scratch(british, core::kBritish, core::RandomSource(kSeed).state());
    opponent::AI_Game_Turn(*turn);

    Computer_Player computer(core::kBritish, kSeed);
    const Planning_Given given = computer.plan(british);
    int planned = 0;
    int refused_squadrons = 0;
    for (int slot : core::kBritishRaids) {
        SCOPED_TRACE("raid " + std::to_string(slot));
        const core::Mission& want = turn->Missions[slot];
        const core::Mission& got = british.Missions[slot];
        EXPECT_EQ(got.Mission_Type, want.Mission_Type);
        if (want.Mission_Type == 0) continue;
        ++planned;
        EXPECT_EQ(got.Target, want.Target);
        EXPECT_EQ(got.Takeoff_Pulse, want.Takeoff_Pulse);
        EXPECT_EQ(Route_Of(got), Route_Of(want));
        EXPECT_EQ(got.Fuel, want.Fuel);
        for (int unit : core::kUnits) {
            if (turn->Units[unit].Assigned_Mission != slot) continue;
            if (british.Units[unit].Assigned_Mission == slot) continue;
            ++refused_squadrons;
            const core::Unit& u = british.Units[unit];
            EXPECT_LT(british.Aircraft_Types[u.AC_Type[1]].Max_Range, got.Fuel) << "unit " << unit;
        }
    }
    EXPECT_GT(planned, 1);
    EXPECT_EQ(given.raids, planned);
    EXPECT_EQ(static_cast<int>(given.refused.size()), refused_squadrons);
    EXPECT_EQ(british.Game_State, core::kStatePlanning);
}

// Airfield repairs and flak taken from a city almost destroyed, which the first weeks of the
// campaign do not call for: the German computer repairs the damaged airfield and withdraws a
// point from the ruined city, and the other computer holds both.
TEST(ComputerOrders, RepairsAndFlakWithdrawalsReachTheOtherComputer) {
    WeekPair pair;
    const int airfield = test_support::Nth_Location(pair.host(), core::kKindAirfield, 3);
    const int city = test_support::Nth_Location(pair.host(), core::kKindCity, 7);
    for (core::Game* game : {&pair.host(), &pair.client()}) {
        map::Build_Map_Regions(*game);
        game->Targets[airfield].Status = 40;
        core::Target& ruin = game->Targets[city];
        ruin.Intact_Acres = static_cast<int16_t>(ruin.Size_Acres / 20);
        ruin.Flak_Strength = 6;
        ruin.Flak_Max = 10;
        game->Flak_In_Transit = 0;
    }
    ASSERT_GT(core::Target_Damage(pair.host().Targets[city]), 90);
    ASSERT_GT(pair.host().Flak_Transit_Limit, 0);

    Computer_Player computer(core::kGerman, 3);
    const Planning_Given given = computer.plan(pair.host());
    pair.carry_all();
    EXPECT_EQ(given.repairs, 1);
    EXPECT_EQ(given.flak_removed, 1);
    EXPECT_EQ(pair.host().Targets[airfield].Status, 55);
    EXPECT_EQ(pair.host().Targets[city].Flak_Strength, 5);
    EXPECT_EQ(Planning_Differences(pair.host(), pair.client()), "");
    EXPECT_EQ(Lines(pair.refusals()), "");
}

INSTANTIATE_TEST_SUITE_P(Sides, ComputerCampaign,
                         ::testing::Values(Sides{"HostGerman", true}, Sides{"HostBritish", false}),
                         [](const ::testing::TestParamInfo<Sides>& sides) {
                             return std::string(sides.param.name);
                         });

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
