// Each message from the other computer is taken only at its moment of the game's week. A hostile
// host or client sends messages where they do not belong: the set-up's in the middle of the
// game, the night's and its results in planning, a second week's event, a directive the rules do
// not give, a weekly turn with no night behind it, a diary line from the computer that does not
// write the diary, more files or bytes than a session may make, the other player's planning
// orders (re-equipping among them) once the night has started, the German player's night orders
// and the host's combat reports in planning, a squadron withdrawn outside the British computer's
// weekly turn or not as it withdraws one, the weather in planning, the week's event and directive
// in the night and the night's start without them. Each is refused with its reason in one log
// line and the saved game unchanged byte for byte; the honest messages at their moments are taken
// and move this computer on, and a game file sent whole stays out of the game in play.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../support/network_week.h"
#include "campaign/checks.h"
#include "campaign/command_points.h"
#include "case_fixture.h"
#include "core/data_files.h"
#include "core/game_messages.h"
#include "core/records.h"
#include "core/save_game_text.h"
#include "core/utilities.h"
#include "network/game_transfer.h"
#include "network/message_moments.h"
#include "network/network_session.h"
#include "platform/files/text_file.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using Moment = core::NetworkMoment;

// This computer's place in the network game.
struct Seat {
    int mode;
    int side;
};
constexpr Seat kBritishClient{core::kModeClient, core::kBritish};
constexpr Seat kGermanHost{core::kModeHost, core::kGerman};
constexpr Seat kBritishHost{core::kModeHost, core::kBritish};
constexpr Seat kGermanClient{core::kModeClient, core::kGerman};

class MessageMoments : public CaseFixture {
protected:
    // The game's own events, whose kinds say which is the directive.
    MessageMoments() { EXPECT_TRUE(core::Data_File_IO(game(), core::kLoadEventsFile)); }

    void sit(const Seat& seat, Moment moment) {
        state().Game_Mode = static_cast<int16_t>(seat.mode);
        state().Player_Side = static_cast<int16_t>(seat.side);
        at(moment);
    }

    // Every file in the data folder with its bytes, logs left out.
    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(side.folder.path())) {
            if (!entry.is_regular_file() || entry.path().extension() == ".log") continue;
            found[entry.path().string()] = platform::files::read_file(entry.path()).value_or("");
        }
        return found;
    }

    // A whole game file of week 44 from the other computer, as the host sends one, through the
    // receiving end of the session.
    void a_late_game_arrives() {
        core::GameState late = state();
        late.Current_Week = 44;
        const std::string text = core::Game_File_Text(late, "Late.btl");
        const auto arrives = [this](const std::string& message) {
            return Receive_Message(game(), core::kKindMessage, message, "peer");
        };
        ASSERT_TRUE(arrives(core::File_Begin_Message("Late.btl")));
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            ASSERT_NE(end, std::string::npos);
            ASSERT_TRUE(arrives(core::File_Line_Message(text.substr(start, end - start))));
            start = end + 2;
        }
        ASSERT_TRUE(arrives(core::File_End_Message()));
        ASSERT_FALSE(Network_Of(game()).receiver().completed().empty());
    }

    // The German computer's week has turned and awaits the event the British one draws.
    void week_event_awaited() {
        state().Week_Events_Awaited = campaign::Drawable_Week_Events(state());
    }

    // The first location of `kind` in the sample game.
    int first_location(int kind) {
        for (int t : core::kLocations) {
            if (state().Targets[t].Kind == kind) return t;
        }
        ADD_FAILURE() << "no location of kind " << kind;
        return 0;
    }

    // A city the directive can name this week.
    int directive_city() {
        for (int city : campaign::kDirectiveCities) {
            if (campaign::Drawable_Directive_City(state(), city)) return city;
        }
        ADD_FAILURE() << "the directive can name no city";
        return 0;
    }
};

// A message at a moment it does not belong to.
struct Untimely {
    const char* name;
    Seat seat;
    Moment moment;
    std::function<void()> before;
    std::string text;
    int32_t kind;
    std::string reason;
};

TEST_F(MessageMoments, EachMessageAtAMomentItDoesNotBelongToIsRefusedAndChangesNothing) {
    const std::string planning = ", and this computer is planning";
    const std::string set_up = "it comes only while setting up the game" + planning;
    const std::string in_the_night = "it comes only while in the night or its weekly turn";
    const std::string the_nights = in_the_night + planning;
    core::GameState week;
    week.British_Sorties = 88;
    week.Penalty_Points = 32767;
    const int raid = 33;
    core::Raid_Result result;
    result.Mission = static_cast<int16_t>(raid);
    result.Mission_Type = core::kMissionMainForce;
    result.Target = 5;
    result.Aircraft = 40;
    const int city = directive_city();
    const int required = campaign::Directive_Strength(game());
    const int squadron = 41;
    const int gruppe = 3;
    std::vector<Untimely> rows = {
        // The set-up in the middle of the game.
        {"8 the British client made German mid-game",
         kBritishClient,
         Moment::Planning,
         {},
         core::Set_Side_Message(core::kGerman),
         5,
         "8 Set_Side: " + set_up},
        {"8 in the night",
         kBritishClient,
         Moment::Night,
         {},
         core::Set_Side_Message(core::kGerman),
         5,
         "8 Set_Side: it comes only while setting up the game, and this computer is in the "
         "night or its weekly turn"},
        {"7 back to week 1",
         kBritishClient,
         Moment::Planning,
         {},
         core::New_Campaign_Message("0123456789abcdef"),
         5,
         "7 New_Campaign: " + set_up},
        {"10 the scenario settings",
         kBritishClient,
         Moment::Planning,
         {},
         core::Scenario_Settings_Message(core::Scenario_Settings_Of(state())),
         5,
         "10 Scenario_Settings: " + set_up},
        {"0/1 a second start",
         kBritishClient,
         Moment::Planning,
         {},
         core::Session_Message(core::SessionCode::Session_Start),
         5,
         "0/1 Session_Start: " + set_up},
        {"4 a week-44 game sent and loaded", kBritishClient, Moment::Planning,
         [this] { a_late_game_arrives(); }, core::Load_Sent_Game_Message(core::kGerman), 5,
         "4 Load_Sent_Game: " + set_up},
        // The night's start before this player has left planning, or twice.
        {"0/5 the autosave in planning",
         kBritishClient,
         Moment::Planning,
         {},
         core::Session_Message(core::SessionCode::Night_Autosave),
         5,
         "0/5 Night_Autosave: it comes only while waiting for the night" + planning},
        {"0/5 a second autosave",
         kBritishClient,
         Moment::Night_Saved,
         {},
         core::Session_Message(core::SessionCode::Night_Autosave),
         5,
         "0/5 Night_Autosave: it comes only while waiting for the night, and this computer is "
         "starting the night"},
        {"0/10 the night's reset in planning",
         kBritishClient,
         Moment::Planning,
         {},
         core::Session_Message(core::SessionCode::Night_Reset),
         5,
         "0/10 Night_Reset: it comes only while waiting for the night or starting the night" +
             planning},
        {"5 a night begun in planning",
         kBritishClient,
         Moment::Planning,
         {},
         core::Night_Begins_Message(),
         6,
         "5 Night_Begins: it comes only while waiting for the night or starting the night" +
             planning},
        {"100 the night's state in planning",
         kBritishClient,
         Moment::Planning,
         {},
         core::Game_State_Change_Message(core::kStateNightRunning),
         5,
         "100 Game_State_Change: " + the_nights},
        // The weekly turn with no night behind it, in the night, past the campaign.
        {"101 a turn in planning",
         kBritishClient,
         Moment::Planning,
         {},
         core::Run_New_Turn_Message(),
         5,
         "101 Run_New_Turn: " + the_nights},
        {"101 a turn while the night runs", kBritishClient, Moment::Night,
         [this] { state().Game_State = core::kStateNightRunning; }, core::Run_New_Turn_Message(), 5,
         "101 Run_New_Turn: the night is still under way"},
        {"101 a turn past week 44", kBritishClient, Moment::Night,
         [this] { state().Current_Week = 45; }, core::Run_New_Turn_Message(), 5,
         "101 Run_New_Turn: the campaign is over (week 45)"},
        // The host's night and its results in the client's planning.
        {"105 a raid result",
         kBritishClient,
         Moment::Planning,
         {},
         core::Raid_Result_Record_Message(1, result),
         5,
         "105 Raid_Result_Record: " + the_nights},
        {"110 a British raid freed",
         kBritishClient,
         Moment::Planning,
         {},
         core::Mission_Position_Message(raid, core::Mission{}),
         6,
         "110 Mission_Position: " + the_nights},
        {"111 a British raid made German",
         kBritishClient,
         Moment::Planning,
         {},
         fields({"111", " 33", " 2", " 0", " 0"}),
         6,
         "111 Mission_Icon: " + the_nights},
        {"112 a British raid set to 0 aircraft",
         kBritishClient,
         Moment::Planning,
         {},
         core::Mission_Strength_Message(raid, 0),
         5,
         "112 Mission_Strength: " + the_nights},
        {"113 a raid's course",
         kBritishClient,
         Moment::Planning,
         {},
         core::Mission_Course_Message(raid, core::Mission{}),
         5,
         "113 Mission_Course: " + the_nights},
        {"120 a squadron emptied",
         kBritishClient,
         Moment::Planning,
         {},
         core::Unit_Aircraft_Message(squadron, core::Unit{}),
         5,
         "120 Unit_Aircraft: " + the_nights},
        {"121 a squadron's record",
         kBritishClient,
         Moment::Planning,
         {},
         core::Unit_Record_Message(squadron, core::Unit{}),
         5,
         "121 Unit_Record: " + the_nights},
        {"122 a unit reset",
         kBritishClient,
         Moment::Planning,
         {},
         core::Unit_Reset_Message(gruppe),
         5,
         "122 Unit_Reset: " + the_nights},
        {"123 an ace",
         kBritishClient,
         Moment::Planning,
         {},
         core::New_Ace_Message(squadron, 9),
         5,
         "123 New_Ace: " + the_nights},
        {"124 a unit's night",
         kBritishClient,
         Moment::Planning,
         {},
         core::Unit_Night_Message(squadron, core::Unit{}),
         5,
         "124 Unit_Night: " + the_nights},
        {"130 a city bombed",
         kBritishClient,
         Moment::Planning,
         {},
         core::Bombing_Result_Message(5, 0, 0, raid, 0),
         5,
         "130 Bombing_Result: " + the_nights},
        {"150 a morale check in planning",
         kBritishClient,
         Moment::Planning,
         {},
         core::Morale_Check_Message(3),
         5,
         "150 Morale_Check: it comes only while waiting for the night or in the night or its "
         "weekly turn" +
             planning},
        {"151 a directive failed in planning",
         kBritishClient,
         Moment::Planning,
         {},
         core::Directive_Check_Message(1),
         5,
         "151 Directive_Check: it comes only while waiting for the night" + planning},
        {"160 32,767 penalty points",
         kBritishClient,
         Moment::Planning,
         {},
         core::Week_Summary_Message(week, 8, 1),
         5,
         "160 Week_Summary: " + the_nights},
        {"161 the week's targets",
         kBritishClient,
         Moment::Planning,
         {},
         core::Week_Stats_Tail_Message(9, core::Week_Stats{}),
         5,
         "161 Week_Stats_Tail: " + the_nights},
        {"165 the raid rolls",
         kBritishClient,
         Moment::Planning,
         {},
         core::Raid_Roll_Totals_Message(week),
         5,
         "165 Raid_Roll_Totals: " + the_nights},
        {"231 the clock moved on",
         kBritishClient,
         Moment::Planning,
         {},
         core::Clock_Pulse_Message(),
         6,
         "231 Clock_Pulse: " + the_nights},
        {"260 a diary line in planning",
         kBritishClient,
         Moment::Planning,
         {},
         core::Side_Diary_Line_Message(0, "Planted"),
         6,
         "260 Diary_Line: " + the_nights},
        // The client's word where the rules give it none.
        {"260 the British client writes the German diary",
         kGermanHost,
         Moment::Night,
         {},
         core::Side_Diary_Line_Message(0, "Planted"),
         6,
         "260 Diary_Line: only the host sends it, and this is the host"},
        {"27 an event with none awaited",
         kGermanHost,
         Moment::Planning,
         {},
         core::Week_Event_Message(4),
         5,
         "27 Week_Event: no week's event is awaited here"},
        {"27 a second event this week", kGermanHost, Moment::Planning,
         [this] {
             week_event_awaited();
             ASSERT_TRUE(receive(core::Week_Event_Message(4))) << log_lines().back();
         },
         core::Week_Event_Message(4), 5, "27 Week_Event: no week's event is awaited here"},
        {"27 the coup once it is spent", kGermanHost, Moment::Planning,
         [this] {
             state().Intel_Coup = 1;
             week_event_awaited();
         },
         core::Week_Event_Message(campaign::kIntelligenceEvent), 5,
         "27 Week_Event: event 7 is not one the rules can draw this week"},
        {"27 another event after a failed morale check", kGermanHost, Moment::Planning,
         [this] {
             state().Victory_Level = 4;
             state().Morale_Check_Result = 2;
             week_event_awaited();
         },
         core::Week_Event_Message(4), 5,
         "27 Week_Event: event 4 is not one the rules can draw this week"},
        {"47 a directive with none awaited",
         kGermanHost,
         Moment::Planning,
         {},
         core::Directive_Set_Message(city, required),
         5,
         "47 Directive_Set: no directive is awaited here"},
        {"47 a directive of 0 bombers", kGermanHost, Moment::Planning,
         [this] { state().Directive_Awaited = true; }, core::Directive_Set_Message(city, 0), 5,
         "47 Directive_Set: required bombers 0, where the rules require " +
             std::to_string(required)},
        {"47 a city the directive never names", kGermanHost, Moment::Planning,
         [this] { state().Directive_Awaited = true; }, core::Directive_Set_Message(14, required), 5,
         "47 Directive_Set: location 14 is not a city the directive can name now"},
        // More files than a session may make.
        {"9/2 a copy beyond the session's files", kGermanHost, Moment::Planning,
         [this] {
             while (Network_Of(game()).receiver().room_for_file()) {
                 Network_Of(game()).receiver().note_file_made();
             }
         },
         core::Save_Copy_Message("One more.btl"), 5,
         "9 File_Command: the other computer has made 20 files here in this session"},
        {"1 a game beyond the session's files", kBritishClient, Moment::Planning,
         [this] {
             while (Network_Of(game()).receiver().room_for_file()) {
                 Network_Of(game()).receiver().note_file_made();
             }
         },
         core::File_Begin_Message("One more.btl"), 5,
         "1 File_Begin: the other computer has made 20 files here in this session"},
    };
    // The other player's planning orders once the night has started, from the British client
    // in the German host's night and from the German client in the British host's, and once
    // the host has started the night (the client's autosave made).
    const std::string night_orders =
        "it comes only while setting up the game or planning or waiting for the night, and this "
        "computer is ";
    const int airfield = first_location(core::kKindAirfield);
    // One aircraft of the replacement order for `unit`, its crews as the order leaves them.
    const auto one_aircraft = [this](int unit) {
        const core::Unit& u = state().Units[unit];
        core::Equipment_Change change;
        change.unit = unit;
        change.group = 1;
        change.paying_base = core::base_type_of(state(), u.AC_Type[1]);
        change.experience = u.Experience < 70 ? u.Experience + 1 : u.Experience;
        change.morale = u.Morale < 70 ? u.Morale + 1 : u.Morale;
        change.count = 1;
        return core::Unit_Equipment_Message(change, core::Equipment_Sender::Order_Panel);
    };
    struct Late_Order {
        const char* name;
        Seat seat;
        Moment moment;
        std::string text;
        int32_t kind;
        std::string row;
    };
    const std::vector<Late_Order> late_orders = {
        {"40 a raid planned", kGermanHost, Moment::Night,
         core::Mission_Type_Message(raid, core::kMissionMainForce, "Late"), 5, "40 Mission_Type"},
        {"41 a raid's target", kGermanHost, Moment::Night, core::Mission_Target_Message(raid, 5), 5,
         "41 Mission_Target"},
        {"42 a take-off moved", kGermanHost, Moment::Night, core::Mission_Takeoff_Message(raid, 9),
         5, "42 Mission_Takeoff"},
        {"43 a route point moved", kGermanHost, Moment::Night,
         core::Route_Point_Message(raid, 12, 300.0F, 200.0F), 5, "43 Route_Point"},
        {"44 a squadron onto a raid in flight", kGermanHost, Moment::Night,
         core::Unit_Assigned_Message(raid, squadron), 5, "44 Unit_Assigned"},
        {"45 a squadron off a raid", kGermanHost, Moment::Night,
         core::Unit_Removed_Message(raid, squadron), 5, "45 Unit_Removed"},
        {"46 a raid cancelled in mid-flight", kGermanHost, Moment::Night,
         core::Mission_Cancelled_Message(raid), 5, "46 Mission_Cancelled"},
        {"22 a squadron refitted", kGermanHost, Moment::Night, core::Unit_Refit_Message(squadron),
         5, "22 Unit_Refit"},
        {"23 a squadron stood down", kGermanHost, Moment::Night,
         core::Unit_Status_Message(squadron, core::kStatusRest), 5, "23 Unit_Status"},
        {"28 British points", kGermanHost, Moment::Night,
         core::Command_Points_Message(core::kBritish, 30), 5, "28 Command_Points"},
        {"70 British research", kGermanHost, Moment::Night,
         core::Research_Result_Message(campaign::kBritishAirborneRadarCM, 5, 0), 5,
         "70 Research_Result"},
        {"71 British research points", kGermanHost, Moment::Night,
         core::Research_Investment_Message(core::kBritish, 3), 5, "71 Research_Investment"},
        {"20 the flak reserve into a city", kBritishHost, Moment::Night,
         core::Flak_Added_Message(city), 5, "20 Flak_Added"},
        {"21 flak out of a city", kBritishHost, Moment::Night, core::Flak_Removed_Message(city), 5,
         "21 Flak_Removed"},
        {"24 a Gruppe off its airfield", kBritishHost, Moment::Night,
         core::Airfield_Leave_Message(gruppe), 5, "24 Airfield_Assignment"},
        {"24 a Gruppe moved", kBritishHost, Moment::Night,
         core::Airfield_Assign_Message(gruppe, airfield), 5, "24 Airfield_Assignment"},
        {"29 the German strategy", kBritishHost, Moment::Night, core::Gruppe_Strategy_Message(2), 5,
         "29 Gruppe_Strategy"},
        {"125 daylight losses", kBritishHost, Moment::Night,
         core::Daylight_Losses_Message(gruppe, 70), 5, "125 Daylight_Losses"},
        {"140 an airfield repaired", kBritishHost, Moment::Night,
         core::Airfield_Repair_Message(airfield, 100), 6, "140 Airfield_Repair"},
        {"25 a squadron's aircraft sent back to the pool mid-flight", kGermanHost, Moment::Night,
         one_aircraft(squadron), 5, "25 Unit_Equipment"},
        {"25 a Gruppe's aircraft in the night", kBritishHost, Moment::Night, one_aircraft(gruppe),
         5, "25 Unit_Equipment"},
        {"20 flak as the client's night starts", kBritishClient, Moment::Night_Saved,
         core::Flak_Added_Message(city), 5, "20 Flak_Added"},
    };
    for (const Late_Order& order : late_orders) {
        rows.push_back({order.name,
                        order.seat,
                        order.moment,
                        {},
                        order.text,
                        order.kind,
                        order.row + ": " + night_orders + Moment_Name(order.moment)});
    }
    // The weather in the client's planning; the week's event and directive once the night has
    // started, and the night's start while the German client still awaits them.
    rows.push_back({"220 the weather in planning",
                    kBritishClient,
                    Moment::Planning,
                    {},
                    core::Weather_Message(0, 1, 1, 1),
                    5,
                    "220 Weather: it comes only while setting up the game or waiting for the night "
                    "or starting the night or in the night or its weekly turn" +
                        planning});
    rows.push_back({"27 the event in the night", kGermanHost, Moment::Night,
                    [this] { week_event_awaited(); }, core::Week_Event_Message(4), 5,
                    "27 Week_Event: it comes only while planning or waiting for the night, and "
                    "this computer is in the night or its weekly turn"});
    rows.push_back({"47 the directive in the night", kGermanHost, Moment::Night,
                    [this] { state().Directive_Awaited = true; },
                    core::Directive_Set_Message(city, required), 5,
                    "47 Directive_Set: it comes only while planning or waiting for the night, and "
                    "this computer is in the night or its weekly turn"});
    rows.push_back({"0/5 the night saved with no event", kGermanClient, Moment::Planned,
                    [this] { week_event_awaited(); },
                    core::Session_Message(core::SessionCode::Night_Autosave), 5,
                    "0/5 Night_Autosave: the week's event has not come"});
    rows.push_back({"0/10 the night reset with no directive", kGermanClient, Moment::Planned,
                    [this] { state().Directive_Awaited = true; },
                    core::Session_Message(core::SessionCode::Night_Reset), 5,
                    "0/10 Night_Reset: the week's directive has not come"});
    rows.push_back({"5 the night begun with no event", kGermanClient, Moment::Night_Saved,
                    [this] { week_event_awaited(); }, core::Night_Begins_Message(), 6,
                    "5 Night_Begins: the week's event has not come"});
    // The German player's orders by night in the other computer's planning, and the host's combat
    // report in the client's.
    const std::vector<Late_Order> night_orders_in_planning = {
        {"50 a sortie launched", kBritishHost, Moment::Planning,
         core::Fighter_Sortie_Message(gruppe, 300, 300, 0, core::kOrderPatrol), 5,
         "50 Fighter_Sortie"},
        {"50 a sortie launched by the host", kBritishClient, Moment::Planning,
         core::Fighter_Sortie_Message(gruppe, 300, 300, raid, core::kOrderIntercept), 5,
         "50 Fighter_Sortie"},
        {"51 a sortie sent after a raid", kBritishHost, Moment::Planning,
         core::Intercept_Order_Message(gruppe, raid), 5, "51 Intercept_Order"},
        {"52 a sortie sent to a point", kBritishHost, Moment::Planning,
         core::Fighter_Move_Message(gruppe, 300, 300), 5, "52 Fighter_Move"},
        {"53 a sortie sent home", kBritishHost, Moment::Planning,
         core::Return_To_Base_Message(gruppe), 5, "53 Return_To_Base"},
        {"250 a combat report journalled in planning", kBritishClient, Moment::Planning,
         core::Combat_Report_Message(std::string(1000, 'x')), 6, "250 Game_Message"},
    };
    for (const Late_Order& order : night_orders_in_planning) {
        rows.push_back({order.name,
                        order.seat,
                        order.moment,
                        {},
                        order.text,
                        order.kind,
                        order.row + ": " + the_nights});
    }
    // The British computer's withdrawal of a squadron outside its own weekly turn, or not as that
    // turn withdraws one: a squadron brought back, one the draw never names, a second one, one
    // after the week's event, in a week that withdraws none, from the British host, in the night.
    const auto withdrawal_week = [this, squadron] {
        state().Current_Week = 5;
        state().Units[squadron].Arrival_Turn = 1;
        campaign::Await_Week_Event(game());
    };
    const std::string withdrawal = "26 Unit_Withdrawal: ";
    const std::string none_awaited = withdrawal + "no withdrawal is awaited here";
    rows.push_back({"26 a withdrawn squadron brought back", kGermanHost, Moment::Planning,
                    withdrawal_week, core::Unit_Withdrawal_Message(squadron, 44), 5,
                    withdrawal + "departure week 44, where the withdrawal sets 4"});
    rows.push_back({"26 a squadron the draw never names", kGermanHost, Moment::Planning,
                    withdrawal_week, core::Unit_Withdrawal_Message(100, 4), 5,
                    withdrawal + "unit 100 is no squadron in service the draw can name"});
    rows.push_back({"26 a second squadron", kGermanHost, Moment::Planning,
                    [&] {
                        withdrawal_week();
                        ASSERT_TRUE(receive(core::Unit_Withdrawal_Message(squadron, 4)))
                            << log_lines().back();
                        state().Units[squadron + 1].Arrival_Turn = 1;
                    },
                    core::Unit_Withdrawal_Message(squadron + 1, 4), 5, none_awaited});
    rows.push_back({"26 after the week's event", kGermanHost, Moment::Planning,
                    [&] {
                        withdrawal_week();
                        ASSERT_TRUE(receive(core::Week_Event_Message(4))) << log_lines().back();
                    },
                    core::Unit_Withdrawal_Message(squadron, 4), 5, none_awaited});
    rows.push_back({"26 in a week that withdraws none", kGermanHost, Moment::Planning,
                    [&] {
                        state().Units[squadron].Arrival_Turn = 1;
                        campaign::Await_Week_Event(game());
                    },
                    core::Unit_Withdrawal_Message(squadron, 8), 5,
                    none_awaited + ": week 9 withdraws none"});
    rows.push_back({"26 from the British host", kGermanClient, Moment::Planning, withdrawal_week,
                    core::Unit_Withdrawal_Message(squadron, 4), 5,
                    withdrawal + "only the British client's weekly turn withdraws a squadron"});
    rows.push_back({"26 in the night", kGermanHost, Moment::Night, withdrawal_week,
                    core::Unit_Withdrawal_Message(squadron, 4), 5,
                    withdrawal + "it comes only while planning or waiting for the night, and this "
                                 "computer is in the night or its weekly turn"});
    // A copy past the bytes the other computer may make here in the session.
    rows.push_back({"9/2 a copy past the session's bytes", kBritishClient, Moment::Planning,
                    [this] {
                        Network_Of(game()).receiver().note_file_made(kMostBytesFromOtherComputer -
                                                                     1000);
                    },
                    core::Save_Copy_Message("Big.btl"), 5, "9 File_Command: a copy of "});

    const core::GameState start = state();
    for (const Untimely& row : rows) {
        SCOPED_TRACE(row.name);
        state() = start;
        Network_Of(game()).receiver().reset();
        sit(row.seat, row.moment);
        if (row.before) row.before();
        if (HasFatalFailure()) return;
        const std::string before = saved();
        const auto files_before = files();
        const std::size_t lines = log_lines().size();

        EXPECT_FALSE(Receive_Message(game(), row.kind, row.text, "peer"));

        EXPECT_TRUE(saved() == before) << "the saved game changed";
        EXPECT_TRUE(files() == files_before) << "a file was made or changed";
        EXPECT_EQ(state().Network_Moment, row.moment);
        EXPECT_EQ(log_lines().size(), lines + 1);
        if (log_lines().size() > lines) {
            EXPECT_NE(log_lines().back().find("Message refused: " + row.reason), std::string::npos)
                << log_lines().back();
        }
    }
}

// A game file the other computer sends in this player's planning goes into that file alone:
// nothing of it enters the game in play, its journal included.
TEST_F(MessageMoments, AGameFileSentInPlanningNeverEntersTheGameInPlay) {
    sit(kBritishClient, Moment::Planning);
    Network_Of(game()).receiver().reset();
    const int32_t journal = state().Replay_Count;
    const std::string before = saved();
    a_late_game_arrives();
    EXPECT_EQ(state().Replay_Count, journal);
    EXPECT_TRUE(saved() == before) << "the saved game changed";
}

// The host's set-up, then the night's start after this player has left planning, are taken in
// their order and move this computer on; what the night's start brings comes once.
TEST_F(MessageMoments, TheSetUpAndTheNightsStartAreTakenAtTheirMomentsAndMoveItOn) {
    sit(kBritishClient, Moment::Setting_Up);
    for (const std::string& text :
         {core::New_Campaign_Message("0123456789abcdef"), core::Set_Side_Message(core::kBritish),
          core::Scenario_Settings_Message(core::Scenario_Settings_Of(state())),
          core::Set_Side_Message(core::kBritish),
          core::Session_Message(core::SessionCode::Session_Start)}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(receive(text)) << log_lines().back();
    }
    EXPECT_EQ(state().Network_Moment, Moment::Planning);

    // This player leaves planning; the host judges the plan and starts the night.
    at(Moment::Planned);
    for (const std::string& text : {core::Directive_Check_Message(0), core::Morale_Check_Message(0),
                                    core::Session_Message(core::SessionCode::Night_Autosave)}) {
        EXPECT_TRUE(receive(text)) << log_lines().back();
    }
    EXPECT_EQ(state().Network_Moment, Moment::Night_Saved);
    EXPECT_TRUE(receive(core::Session_Message(core::SessionCode::Night_Reset)));
    EXPECT_TRUE(receive(core::Night_Begins_Message(), core::kKindJournalled));
    EXPECT_EQ(state().Network_Moment, Moment::Night);
}

// Forty rounds of a night begun, planning set and the week turned, from a host that runs no
// night: this player left planning once, so one night begins and one week turns; the rest is
// refused and leaves the game as the one turn left it.
TEST_F(MessageMoments, OneWeeklyTurnForEachNightThisPlayerLeftPlanningFor) {
    at(Moment::Planned);
    const int week = state().Current_Week;
    std::string after_one_turn;
    int taken = 0;
    for (int round = 1; round <= 40; ++round) {
        SCOPED_TRACE(round);
        taken += receive(core::Night_Begins_Message(), core::kKindJournalled) ? 1 : 0;
        taken += receive(core::Game_State_Change_Message(core::kStatePlanning)) ? 1 : 0;
        taken += receive(core::Run_New_Turn_Message()) ? 1 : 0;
        if (round == 1) after_one_turn = saved();
    }
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(state().Current_Week, week + 1);
    EXPECT_EQ(state().Network_Moment, Moment::Planning);
    EXPECT_TRUE(saved() == after_one_turn) << "a refused round changed the game";
}

// In the weeks a British player loses a squadron, the British client's weekly turn withdraws one
// before it draws the week's event: the German host takes it then, as that turn set it.
TEST_F(MessageMoments, TheBritishClientsWithdrawalIsTakenInItsWeeklyTurn) {
    sit(kGermanHost, Moment::Planning);
    const int squadron = 41;
    state().Current_Week = 17;
    state().Units[squadron].Arrival_Turn = 1;
    campaign::Await_Week_Event(game());
    EXPECT_TRUE(state().Withdrawal_Awaited);
    ASSERT_TRUE(receive(core::Unit_Withdrawal_Message(squadron, 16))) << log_lines().back();
    EXPECT_EQ(state().Units[squadron].Departure_Turn, 16);
    EXPECT_FALSE(state().Withdrawal_Awaited);
}

// The week's event arrives once, and only one the rules can draw; the directive follows a
// directive event, with the strength this computer's rules require.
TEST_F(MessageMoments, TheWeeksEventOnceAndTheDirectiveByTheRulesOfTheComputerThatJudgesIt) {
    sit(kGermanHost, Moment::Planning);
    state().Victory_Level = 4;
    state().Directive_Target = 0;
    week_event_awaited();
    ASSERT_TRUE(receive(core::Week_Event_Message(campaign::kDirectiveEvent))) << log_lines().back();
    EXPECT_EQ(state().Week_Events_Awaited, 0u);
    EXPECT_TRUE(state().Directive_Awaited);
    const int city = directive_city();
    const int required = campaign::Directive_Strength(game());
    ASSERT_TRUE(receive(core::Directive_Set_Message(city, required))) << log_lines().back();
    EXPECT_EQ(state().Directive_Target, city);
    EXPECT_EQ(state().Required_Bombers, required);
    EXPECT_FALSE(state().Directive_Awaited);
}

// A hostile host makes the British client German, cancels its raid as if it were the British
// player, and makes it British again: through the real sessions, each of the three is refused and
// the raid flies as planned.
TEST(MessageMomentsOverASession, TheHostCannotFlipTheClientsSideToCancelItsRaid) {
    test_support::WeekPair pair;
    core::Game& client = pair.client();
    const int raid = test_support::Plan_Raid(
        client, core::kMissionMainForce, test_support::Nth_Location(client, core::kKindCity, 2), 6);
    ASSERT_NE(raid, 0);
    pair.carry_all();
    const int aircraft = client.Missions[raid].Aircraft;
    ASSERT_GT(aircraft, 0);
    ASSERT_EQ(pair.host().Missions[raid].Aircraft, aircraft);
    const std::string before = core::Game_File_Text(client.state(), "x");

    core::Game& host = pair.host();
    for (const std::string& text :
         {core::Set_Side_Message(core::kGerman), core::Mission_Cancelled_Message(raid),
          core::Set_Side_Message(core::kBritish)}) {
        core::Send_Message(host, core::kKindMessage, text);
    }
    pair.carry_all();

    EXPECT_EQ(client.Player_Side, core::kBritish);
    EXPECT_EQ(client.Missions[raid].Aircraft, aircraft);
    EXPECT_TRUE(core::Game_File_Text(client.state(), "x") == before) << "the client's game changed";
    const std::vector<std::string> refused = pair.refusals();
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_NE(refused[0].find("8 Set_Side: it comes only while setting up the game"),
              std::string::npos)
        << refused[0];
    EXPECT_NE(refused[1].find("46 Mission_Cancelled: an order of the British side, and the other "
                              "computer plays the German side"),
              std::string::npos)
        << refused[1];
    EXPECT_NE(refused[2].find("8 Set_Side"), std::string::npos) << refused[2];
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
