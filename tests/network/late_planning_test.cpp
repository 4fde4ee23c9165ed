// One network player leaves planning first and the other plans on: the late orders (a squadron
// onto a raid, flak moved, an airfield partly repaired, a Gruppe moved and stood down, research)
// go through the real sessions to the computer whose player waits, which takes them, and both
// computers hold the same game when the night starts. Once the night has started, an order of
// the same kind from the other computer is refused and changes nothing. The German host waits
// for the week's event before it starts the night. A player who has left planning gives no more
// orders: what a hostile program sends after its Exit is refused, in either seat.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/computer_campaign.h"
#include "../support/game_in_step.h"
#include "../support/network_week.h"
#include "../support/rules_harness.h"
#include "campaign/command_points.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/records.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "core/utilities.h"
#include "game/new_game_setup.h"
#include "game/night_start.h"
#include "network/leave_game.h"
#include "network/receive_message.h"
#include "panels/logic/flak_and_repair.h"
#include "panels/logic/replacement_orders.h"
#include "panels/logic/research_window.h"
#include "panels/logic/unit_orders.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::In_Step_Moment;
using test_support::WeekPair;

// The research window of `side`'s player: one point into the side's first category, then the
// research made.
void Research_One_Point(core::Game& game, int side) {
    panels::Research_Window_Model window(game);
    window.Raise(side == core::kBritish ? 4 : 0);
    window.Complete();
    window.Exit();
}

// Every research figure of the game: level and points of each category, what each side put in.
std::vector<int> Research_Of(const core::Game& game) {
    std::vector<int> figures;
    for (int category : core::kResearchCategories) {
        figures.push_back(game.Research_Level[category]);
        figures.push_back(game.Research_Points[category]);
    }
    figures.push_back(game.British_RD_Investment);
    figures.push_back(game.German_RD_Investment);
    return figures;
}

int First_Airfield(const core::Game& game) {
    for (int t : core::kLocations) {
        if (game.Targets[t].Kind == core::kKindAirfield) return t;
    }
    return 0;
}

// The British player leaves planning first; the German player, on the host, plans on: flak into
// a city, a damaged airfield repaired one step (still damaged), a Gruppe moved and another stood
// down, research. The client takes each while it waits for the night.
TEST(LatePlanning, TheGermanHostPlansOnAfterTheBritishClientHasLeftPlanning) {
    WeekPair pair;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    // An airfield bombed to 40 % last night, on both computers.
    const int airfield = First_Airfield(host);
    ASSERT_NE(airfield, 0);
    for (core::Game* game : {&host, &client}) game->Targets[airfield].Status = 40;
    // The British player plans a raid, so that there is a night to fly, and leaves planning.
    ASSERT_NE(test_support::Plan_Raid(client, core::kMissionMainForce,
                                      test_support::Nth_Location(client, core::kKindCity, 2), 3),
              0);
    pair.carry_all();

    pair.client_exits();
    pair.carry_all();
    ASSERT_EQ(client.Network_Moment, core::NetworkMoment::Planned);
    ASSERT_EQ(host.Network_Moment, core::NetworkMoment::Planning);
    const std::string client_waiting = core::Game_File_Text(client.state(), "x");

    const int city = test_support::Nth_Location(host, core::kKindCity, 1);
    host.Selected_Target = static_cast<int16_t>(city);
    panels::imgChangeFlak_Click(host, panels::kAddFlak);
    panels::imgChangeFlak_Click(host, panels::kAddFlak);
    host.Selected_Target = static_cast<int16_t>(airfield);
    panels::imgRepair_MouseUp(host);
    ASSERT_EQ(host.Targets[airfield].Status, 40 + panels::kRepairStep) << "a partial repair";
    std::vector<int> gruppen;
    for (int unit : core::kGermanUnits) {
        if (core::Unit_Available(host, unit, core::kGerman) &&
            host.Units[unit].Status == core::kStatusAlert && !core::Has_SingleEngine(host, unit)) {
            gruppen.push_back(unit);
        }
    }
    ASSERT_GE(gruppen.size(), 2u);
    host.Current_Unit = static_cast<int16_t>(gruppen[0]);
    const std::vector<std::string> free = panels::Free_Airfields(host.state());
    ASSERT_FALSE(free.empty());
    panels::cboAirfield_Click(host, 0, free.front());
    host.Units[gruppen[1]].Status = core::kStatusRest;
    panels::Change_Alert(host, gruppen[1]);
    Research_One_Point(host, core::kGerman);
    pair.carry_all();

    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
    EXPECT_FALSE(core::Game_File_Text(client.state(), "x") == client_waiting)
        << "the waiting client took none of the late orders";
    EXPECT_EQ(client.Targets[city].Flak_Strength, host.Targets[city].Flak_Strength);
    EXPECT_EQ(client.Targets[airfield].Status, 40 + panels::kRepairStep);
    EXPECT_EQ(client.Units[gruppen[0]].Airfield, host.Units[gruppen[0]].Airfield);
    EXPECT_EQ(client.Units[gruppen[1]].Status, core::kStatusRest);
    EXPECT_EQ(Research_Of(client), Research_Of(host));
    EXPECT_EQ(client.German_Command_Points, host.German_Command_Points);
    EXPECT_TRUE(test_support::Games_In_Step(host, client, In_Step_Moment::After_Planning,
                                            "the German player's late planning"));

    pair.host_exits();
    pair.carry_all();
    EXPECT_NE(host.Game_State, core::kStatePlanning) << "the night did not start";
    EXPECT_EQ(client.Network_Moment, core::NetworkMoment::Night);
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
}

// The German host leaves planning first; the British player, on the client, plans on: a raid
// with its squadrons, research. The host takes each while it waits, and starts the night when the
// client has finished; a squadron the client puts onto the raid once the night has started is
// refused there and changes nothing.
TEST(LatePlanning, TheBritishClientPlansOnAfterTheGermanHostHasLeftPlanning) {
    WeekPair pair;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    core::Game& host = pair.host();
    core::Game& client = pair.client();

    pair.host_exits();
    pair.carry_all();
    ASSERT_EQ(host.Network_Moment, core::NetworkMoment::Planned);
    ASSERT_EQ(client.Network_Moment, core::NetworkMoment::Planning);

    const int raid = test_support::Plan_Raid(
        client, core::kMissionMainForce, test_support::Nth_Location(client, core::kKindCity, 2), 3);
    ASSERT_NE(raid, 0);
    Research_One_Point(client, core::kBritish);
    pair.carry_all();

    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
    EXPECT_EQ(test_support::Squadrons_Of(host, raid), test_support::Squadrons_Of(client, raid));
    EXPECT_FALSE(test_support::Squadrons_Of(host, raid).empty());
    EXPECT_EQ(host.Missions[raid].Aircraft, client.Missions[raid].Aircraft);
    EXPECT_EQ(Research_Of(host), Research_Of(client));
    EXPECT_EQ(host.British_Command_Points, client.British_Command_Points);
    EXPECT_TRUE(test_support::Games_In_Step(host, client, In_Step_Moment::After_Planning,
                                            "the British player's late planning"));

    pair.client_exits();
    pair.carry_all();
    ASSERT_NE(host.Game_State, core::kStatePlanning) << "the night did not start";
    ASSERT_EQ(pair.refusals(), std::vector<std::string>{});

    // A squadron the British player could not put onto a raid once he had finished.
    int spare = 0;
    for (int unit : core::kBritishUnits) {
        if (core::Unit_Available(host, unit, core::kBritish) &&
            host.Units[unit].Assigned_Mission == 0) {
            spare = unit;
            break;
        }
    }
    ASSERT_NE(spare, 0);
    const int aircraft = host.Missions[raid].Aircraft;
    const std::string before = core::Game_File_Text(host.state(), "x");
    core::Send_Message(client, core::kKindMessage, core::Unit_Assigned_Message(raid, spare));
    pair.carry_all();
    EXPECT_EQ(host.Missions[raid].Aircraft, aircraft);
    EXPECT_EQ(host.Units[spare].Assigned_Mission, 0);
    EXPECT_TRUE(core::Game_File_Text(host.state(), "x") == before) << "the host's game changed";
    const std::vector<std::string> refused = pair.refusals();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("44 Unit_Assigned: it comes only while setting up the game or "
                              "planning or waiting for the night"),
              std::string::npos)
        << refused[0];
}

// What one computer's player sends once he has left planning, from a hostile program: each
// refused on the other computer with one log line, its game unchanged.
struct Order_Sent {
    Order_Sent(std::string t, int32_t k = core::kKindMessage) : text(std::move(t)), kind(k) {}
    std::string text;
    int32_t kind;
};
void Expect_Refused_After_Exit(WeekPair& pair, core::Game& sender, core::Game& receiver,
                               const std::vector<Order_Sent>& orders) {
    const std::string before = core::Game_File_Text(receiver.state(), "x");
    const std::size_t refused_before = pair.refusals().size();
    for (const Order_Sent& order : orders) core::Send_Message(sender, order.kind, order.text);
    pair.carry_all();
    EXPECT_TRUE(core::Game_File_Text(receiver.state(), "x") == before) << "the game changed";
    const std::vector<std::string> refused = pair.refusals();
    ASSERT_EQ(refused.size(), refused_before + orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE(orders[i].text);
        EXPECT_NE(
            refused[refused_before + i].find(": the other player has left planning this week"),
            std::string::npos)
            << refused[refused_before + i];
    }
}

// A squadron of `game` in service and on no raid.
int Spare_Squadron(const core::Game& game) {
    for (int unit : core::kBritishUnits) {
        if (core::Unit_Available(game, unit, core::kBritish) &&
            game.Units[unit].Assigned_Mission == 0) {
            return unit;
        }
    }
    return 0;
}

// After his own Exit a player plans no more, in either seat: the British client that has left
// planning retargets its raid, adds a squadron, re-equips and refits one (what a hostile program
// sends), and the German host refuses each while its own player plans on; the German host that
// has left planning puts flak into a city, moves and stands down a Gruppe and repairs an
// airfield, and the British client refuses each while its own player's orders still reach the
// host. A client whose Exit left the host waiting for the week's event plans no more either.
TEST(LatePlanning, AfterItsOwnExitAPlayerPlansNoMoreInEitherSeat) {
    {
        SCOPED_TRACE("the British client leaves first");
        WeekPair pair;
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        core::Game& host = pair.host();
        core::Game& client = pair.client();
        const int raid =
            test_support::Plan_Raid(client, core::kMissionMainForce,
                                    test_support::Nth_Location(client, core::kKindCity, 2), 3);
        ASSERT_NE(raid, 0);
        pair.carry_all();
        pair.client_exits();
        pair.carry_all();
        const int spare = Spare_Squadron(client);
        ASSERT_NE(spare, 0);
        core::Equipment_Change one;
        one.unit = spare;
        one.group = 1;
        one.paying_base = core::base_type_of(client, client.Units[spare].AC_Type[1]);
        const panels::Crew crew = panels::Crew_After_Replacement(
            core::kBritish, {client.Units[spare].Experience, client.Units[spare].Morale}, false);
        one.experience = crew.experience;
        one.morale = crew.morale;
        one.count = 1;
        Expect_Refused_After_Exit(
            pair, client, host,
            {core::Mission_Target_Message(raid,
                                          test_support::Nth_Location(client, core::kKindCity, 4)),
             core::Unit_Assigned_Message(raid, spare),
             core::Unit_Equipment_Message(one, core::Equipment_Sender::Order_Panel),
             core::Unit_Refit_Message(spare)});
        // The German player plans on: his flak reaches the waiting client.
        const int city = test_support::Nth_Location(host, core::kKindCity, 1);
        host.Selected_Target = static_cast<int16_t>(city);
        panels::imgChangeFlak_Click(host, panels::kAddFlak);
        pair.carry_all();
        EXPECT_EQ(client.Targets[city].Flak_Strength, host.Targets[city].Flak_Strength);
        EXPECT_EQ(pair.refusals().size(), 4u);
    }
    {
        SCOPED_TRACE("the German host leaves first");
        WeekPair pair;
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        core::Game& host = pair.host();
        core::Game& client = pair.client();
        pair.host_exits();
        pair.carry_all();
        int gruppe = 0;
        for (int unit : core::kGermanUnits) {
            if (core::Unit_Available(host, unit, core::kGerman) &&
                core::kLocations.contains(host.Units[unit].Airfield)) {
                gruppe = unit;
                break;
            }
        }
        ASSERT_NE(gruppe, 0);
        int free_airfield = 0;
        for (int t : core::kLocations) {
            if (host.Targets[t].Kind == core::kKindAirfield && host.Targets[t].Based_Unit == 0) {
                free_airfield = t;
                break;
            }
        }
        ASSERT_NE(free_airfield, 0);
        Expect_Refused_After_Exit(
            pair, host, client,
            {core::Flak_Added_Message(test_support::Nth_Location(host, core::kKindCity, 1)),
             core::Airfield_Assign_Message(gruppe, free_airfield),
             core::Unit_Status_Message(gruppe, core::kStatusRest),
             {core::Airfield_Repair_Message(host.Units[gruppe].Airfield, 100),
              core::kKindJournalled}});
        // The British player plans on: his raid reaches the waiting host.
        const int raid =
            test_support::Plan_Raid(client, core::kMissionMainForce,
                                    test_support::Nth_Location(client, core::kKindCity, 2), 3);
        ASSERT_NE(raid, 0);
        pair.carry_all();
        EXPECT_EQ(test_support::Squadrons_Of(host, raid), test_support::Squadrons_Of(client, raid));
        EXPECT_EQ(pair.refusals().size(), 4u);

        SCOPED_TRACE("the client's Exit leaves the host waiting for the week's event");
        host.Week_Events_Awaited = campaign::Drawable_Week_Events(host.state());
        pair.client_exits();
        pair.carry_all();
        ASSERT_EQ(host.Game_State, core::kStatePlanning) << "the night started without the event";
        Expect_Refused_After_Exit(pair, client, host, {core::Mission_Takeoff_Message(raid, 20)});
    }
}

// The host's own rules place the Gruppen a player-directed first week left without an airfield
// as the night starts, after its player has left planning, and send each placing twice: the
// client takes both.
TEST(LatePlanning, TheHostPlacesTheGruppenLeftWithoutAnAirfieldAfterItsExit) {
    WeekPair pair;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    ASSERT_EQ(host.Current_Week, 1);
    int gruppe = 0;
    for (int unit : core::kGermanUnits) {
        if (core::Unit_Available(host, unit, core::kGerman) &&
            core::kLocations.contains(host.Units[unit].Airfield)) {
            gruppe = unit;
            break;
        }
    }
    ASSERT_NE(gruppe, 0);
    const int airfield = host.Units[gruppe].Airfield;
    for (core::Game* game : {&host, &client}) {
        game->German_Setup = core::kSetupPlayerDirected;
        game->Units[gruppe].Airfield = 0;
        game->Targets[airfield].Based_Unit = 0;
    }
    ASSERT_NE(test_support::Plan_Raid(client, core::kMissionMainForce,
                                      test_support::Nth_Location(client, core::kKindCity, 2), 3),
              0);
    pair.carry_all();

    pair.host_exits();
    pair.carry_all();
    pair.client_exits();
    pair.carry_all();
    ASSERT_NE(host.Game_State, core::kStatePlanning) << "the night did not start";
    EXPECT_NE(host.Units[gruppe].Airfield, 0);
    EXPECT_EQ(client.Units[gruppe].Airfield, host.Units[gruppe].Airfield);
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
}

// A game left while the other player had finished planning leaves nothing of it behind: in the
// next game hosted the other player plans, and the host's own Exit waits for him.
TEST(LatePlanning, AGameLeftWithTheOtherPlayerReadyLeavesNobodyReadyInTheNext) {
    test_support::HarnessOptions options;
    options.scripted_answers = true;
    test_support::RulesHarness side(options);
    core::Game& host = side.game;
    game::Initialize_Game_Data(host);
    game::Start_New_Game(host);
    const auto host_plans = [&host] {
        host.Game_Mode = core::kModeHost;
        host.Player_Side = core::kGerman;
        host.Network_Moment = core::NetworkMoment::Planning;
    };
    host_plans();
    ASSERT_TRUE(Process_Message(host, core::Session_Message(core::SessionCode::Client_Ready),
                                Origin::network(core::kKindMessage)));
    ASSERT_TRUE(game::Other_Player_Left_Planning(host.state()));

    Leave_Network_Game(host, false);
    host_plans();
    EXPECT_FALSE(game::Other_Player_Left_Planning(host.state()));
    EXPECT_TRUE(Process_Message(host, core::Mission_Type_Message(35, core::kMissionMainForce, "K"),
                                Origin::network(core::kKindMessage)))
        << host.program_log().lines().back();
    side.scripted.answers = {core::kAnswerYes};
    game::Exit_Planning(host);
    EXPECT_EQ(host.Game_State, core::kStatePlanning) << "the night started without the client";
    EXPECT_EQ(host.Network_Moment, core::NetworkMoment::Planned);
}

// The German host whose week's event has not come from the British client starts no night when
// both players have finished: its status line says what it waits for, and the night starts
// once the event has come.
TEST(LatePlanning, TheGermanHostStartsNoNightUntilTheWeeksEventHasCome) {
    WeekPair pair;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    test_support::Prepare_For_Computers(pair);
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    host.Week_Events_Awaited = campaign::Drawable_Week_Events(host.state());
    int event = 0;
    for (int e : core::kWeekEvents) {
        if (e != campaign::kDirectiveEvent && (host.Week_Events_Awaited & (1U << e)) != 0) {
            event = e;
            break;
        }
    }
    ASSERT_NE(event, 0);
    ASSERT_NE(test_support::Plan_Raid(client, core::kMissionMainForce,
                                      test_support::Nth_Location(client, core::kKindCity, 2), 3),
              0);
    pair.carry_all();

    pair.client_exits();
    pair.carry_all();
    pair.host_exits();
    pair.carry_all();
    EXPECT_EQ(host.Game_State, core::kStatePlanning) << "the night started without the event";
    EXPECT_EQ(host.Network_Moment, core::NetworkMoment::Planned);
    EXPECT_EQ(client.Network_Moment, core::NetworkMoment::Planned);
    EXPECT_EQ(
        pair.host_peer.of("set_network_status").back(),
        std::string(game::kWaitingForWeekEvent) + " " + std::to_string(game::kWaitingStatusColor));

    core::Send_Message(client, core::kKindMessage, core::Week_Event_Message(event));
    pair.carry_all();
    EXPECT_EQ(host.Current_Event, event);
    EXPECT_NE(host.Game_State, core::kStatePlanning) << "the night did not start";
    EXPECT_EQ(client.Network_Moment, core::NetworkMoment::Night);
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
