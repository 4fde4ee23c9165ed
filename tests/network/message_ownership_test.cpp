// Each player orders his own side. A hostile other computer, host or client, whichever side the
// host plays, is refused every order to this player's side, and the night's and the week's
// results unless it runs the night; a restart or a load order never comes from it. Each refusal
// leaves the saved game byte for byte and one log line; each player's own orders and the host's
// results are still taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_fixture.h"
#include "core/game_messages.h"
#include "core/records.h"
#include "core/send_message.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

// One message from the other computer: its text, its kind and, for a refusal, what the log line
// must say.
struct Sent {
    const char* name;
    std::string text;
    int32_t kind = core::kKindMessage;
    std::string reason = {};
};

// This computer's place in the network game: host or client, and the side it plays.
struct Seat {
    const char* name;
    int mode;
    int side;
};

constexpr Seat kGermanHost{"German host", core::kModeHost, core::kGerman};
constexpr Seat kBritishClient{"British client", core::kModeClient, core::kBritish};
constexpr Seat kBritishHost{"British host", core::kModeHost, core::kBritish};
constexpr Seat kGermanClient{"German client", core::kModeClient, core::kGerman};

// A Gruppe at its airfield, a free airfield, a city, a squadron and a raid of the sample game.
constexpr int kGruppe = 3;
constexpr int kGruppeAirfield = 63;
constexpr int kFreeAirfield = 95;
constexpr int kCity = 5;
constexpr int kSquadron = 41;
constexpr int kRaid = 33;

class MessageOwnership : public CaseFixture {
protected:
    MessageOwnership() {
        state().Targets[kFreeAirfield].Based_Unit = 0;
        state().Flak_Reserves = 3;
        state().Units[kGruppe].Assigned_Mission = 0;
        state().Units[kSquadron].Assigned_Mission = 0;
        state().Units[kSquadron].AC_Ready[1] = 9;
        state().Missions[kRaid].Aircraft = 20;
        state().Missions[kRaid].Unit_Count = 2;
    }

    void sit(const Seat& seat) {
        state().Game_Mode = static_cast<int16_t>(seat.mode);
        state().Player_Side = static_cast<int16_t>(seat.side);
    }

    void expect_each_refused(const Seat& seat, const std::vector<Sent>& messages) {
        SCOPED_TRACE(seat.name);
        sit(seat);
        for (const Sent& m : messages) {
            SCOPED_TRACE(m.name);
            const std::string before = saved();
            const std::size_t lines = log_lines().size();
            EXPECT_FALSE(Receive_Message(game(), m.kind, m.text, "peer"));
            EXPECT_TRUE(saved() == before) << "the saved game changed";
            ASSERT_EQ(log_lines().size(), lines + 1);
            EXPECT_NE(log_lines().back().find(m.reason), std::string::npos) << log_lines().back();
        }
    }

    void expect_each_taken(const Seat& seat, const std::vector<Sent>& messages) {
        SCOPED_TRACE(seat.name);
        sit(seat);
        for (const Sent& m : messages) {
            SCOPED_TRACE(m.name);
            EXPECT_TRUE(Receive_Message(game(), m.kind, m.text, "peer")) << log_lines().back();
        }
    }
};

// The orders of the German side, from a computer that plays the British side.
std::vector<Sent> german_orders(const std::string& because) {
    return {
        {"20 flak added", core::Flak_Added_Message(kCity), core::kKindMessage, because},
        {"21 flak removed", core::Flak_Removed_Message(kCity), core::kKindMessage, because},
        {"22 a Gruppe refitted", core::Unit_Refit_Message(kGruppe), core::kKindMessage,
         "unit 3 is German"},
        {"23 a Gruppe rested", core::Unit_Status_Message(kGruppe, core::kStatusRest),
         core::kKindMessage, "unit 3 is German"},
        {"24 a Gruppe moved", core::Airfield_Assign_Message(kGruppe, kFreeAirfield),
         core::kKindMessage, because},
        {"24 a Gruppe taken off its field", core::Airfield_Leave_Message(kGruppe),
         core::kKindMessage, because},
        {"25 a Gruppe cut to 9 aircraft, experience and morale 0",
         fields({"25", " 3", " 1", " 0", " 1", " 0", " 0", " 1", " 0"}), core::kKindMessage,
         "unit 3 is German"},
        {"26 a Gruppe withdrawn", core::Unit_Withdrawal_Message(kGruppe, 9), core::kKindMessage,
         "unit 3 is German"},
        {"50 a sortie", core::Fighter_Sortie_Message(kGruppe, 300, 300, 0, core::kOrderPatrol),
         core::kKindMessage, because},
        {"51 an interception", core::Intercept_Order_Message(kGruppe, kRaid), core::kKindMessage,
         because},
        {"52 a move", core::Fighter_Move_Message(kGruppe, 300, 300), core::kKindMessage, because},
        {"53 back to base", core::Return_To_Base_Message(kGruppe), core::kKindMessage, because},
        {"29 the German re-equipping strategy", core::Gruppe_Strategy_Message(2),
         core::kKindMessage, because},
        {"70 German research set to level 0", core::Research_Result_Message(5, 0, 0),
         core::kKindMessage, "research category 5 is German"},
        {"71 German research points put in", core::Research_Investment_Message(core::kGerman, 2),
         core::kKindMessage, because},
        {"125 daylight losses", core::Daylight_Losses_Message(kGruppe, 25), core::kKindMessage,
         because},
        {"140 an airfield wrecked", core::Airfield_Repair_Message(kGruppeAirfield, 0),
         core::kKindJournalled, because},
    };
}

// The orders of the British side, from a computer that plays the German side.
std::vector<Sent> british_orders(const std::string& because) {
    return {
        {"22 a squadron refitted", core::Unit_Refit_Message(kSquadron), core::kKindMessage,
         "unit 41 is British"},
        {"23 a squadron rested", core::Unit_Status_Message(kSquadron, core::kStatusRest),
         core::kKindMessage, "unit 41 is British"},
        {"26 a squadron withdrawn", core::Unit_Withdrawal_Message(kSquadron, 9), core::kKindMessage,
         "unit 41 is British"},
        {"40 a raid renamed", core::Mission_Type_Message(kRaid, 1, "X"), core::kKindMessage,
         because},
        {"41 a raid retargeted", core::Mission_Target_Message(kRaid, 12), core::kKindMessage,
         because},
        {"42 a raid's take-off", core::Mission_Takeoff_Message(kRaid, 40), core::kKindMessage,
         because},
        {"43 a raid rerouted", core::Route_Point_Message(kRaid, 12, 300, 400), core::kKindMessage,
         because},
        {"44 a squadron joins a raid", core::Unit_Assigned_Message(kRaid, kSquadron),
         core::kKindMessage, because},
        {"45 a squadron leaves a raid", core::Unit_Removed_Message(kRaid, 40), core::kKindMessage,
         because},
        {"46 a raid cancelled", core::Mission_Cancelled_Message(kRaid), core::kKindMessage,
         because},
        {"47 a directive", core::Directive_Set_Message(14, 300), core::kKindMessage, because},
        {"48 the intelligence coup spent", core::Intel_Coup_Message(), core::kKindJournalled,
         because},
        {"49 British command points", core::British_CP_Message(99), core::kKindMessage, because},
        {"70 British research set to level 0", core::Research_Result_Message(2, 0, 0),
         core::kKindMessage, "research category 2 is British"},
        {"71 British research points put in", core::Research_Investment_Message(core::kBritish, 2),
         core::kKindMessage, because},
    };
}

// The night's and the week's results, from the client.
std::vector<Sent> results_from_the_client() {
    const std::string because = "only the host sends it";
    core::GameState week = core::GameState{};
    week.British_Sorties = 88;
    week.Penalty_Points = 32767;
    return {
        {"150 a morale check", core::Morale_Check_Message(3), core::kKindMessage, because},
        {"151 a directive failed", core::Directive_Check_Message(1), core::kKindMessage, because},
        {"160 the weekly totals with 32,767 penalty points", core::Week_Summary_Message(week, 8, 1),
         core::kKindMessage, because},
        {"161 the week's targets", core::Week_Stats_Tail_Message(9, core::Week_Stats{}),
         core::kKindMessage, because},
        {"101 a weekly turn", core::Run_New_Turn_Message(), core::kKindMessage, because},
    };
}

// Never from the other computer, whoever it is.
std::vector<Sent> never_taken() {
    return {
        {"0/11 the campaign restarted", core::Session_Message(core::SessionCode::Restart_Game),
         core::kKindMessage, "never taken from the other computer"},
        {"9/1 another saved game loaded",
         fields({"9", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "Week 1.btl"}),
         core::kKindMessage, "an order to load a game is never taken"},
    };
}

TEST_F(MessageOwnership, AHostileClientIsRefusedTheGermanHostsOrdersAndResults) {
    expect_each_refused(kGermanHost,
                        german_orders("an order of the German side, and the other computer "
                                      "plays the British side"));
    expect_each_refused(kGermanHost, results_from_the_client());
    expect_each_refused(kGermanHost, never_taken());
}

TEST_F(MessageOwnership, AHostileGermanHostIsRefusedTheBritishClientsOrders) {
    expect_each_refused(kBritishClient,
                        british_orders("an order of the British side, and the other computer "
                                       "plays the German side"));
    expect_each_refused(kBritishClient, never_taken());
}

TEST_F(MessageOwnership, WithTheBritishSideHostingTheSameHoldsTheOtherWayRound) {
    expect_each_refused(kBritishHost,
                        british_orders("an order of the British side, and the other computer "
                                       "plays the German side"));
    expect_each_refused(kBritishHost, results_from_the_client());
    expect_each_refused(kBritishHost, never_taken());
    expect_each_refused(kGermanClient,
                        german_orders("an order of the German side, and the other computer "
                                      "plays the British side"));
    expect_each_refused(kGermanClient, never_taken());
}

TEST_F(MessageOwnership, EachPlayersOwnOrdersAndTheHostsResultsAreTaken) {
    core::GameState week = state();
    week.British_Sorties = 900;
    week.British_Losses = 40;
    const std::vector<Sent> german = {
        {"20 flak added", core::Flak_Added_Message(kCity)},
        {"23 a Gruppe on alert", core::Unit_Status_Message(kGruppe, core::kStatusAlert)},
        {"24 a Gruppe moved", core::Airfield_Assign_Message(kGruppe, kFreeAirfield)},
        {"29 the German re-equipping strategy", core::Gruppe_Strategy_Message(1)},
        {"70 German research", core::Research_Result_Message(5, 3, 0)},
        {"71 German research points put in", core::Research_Investment_Message(core::kGerman, 1)},
        {"140 an airfield repaired", core::Airfield_Repair_Message(kGruppeAirfield, 80),
         core::kKindJournalled},
    };
    const std::vector<Sent> british = {
        {"23 a squadron rested", core::Unit_Status_Message(kSquadron, core::kStatusRest)},
        {"40 a raid planned", core::Mission_Type_Message(35, 1, "K")},
        {"41 a raid aimed", core::Mission_Target_Message(35, 12)},
        {"46 a raid cancelled", core::Mission_Cancelled_Message(35)},
        {"70 British research", core::Research_Result_Message(2, 3, 0)},
        {"71 British research points put in", core::Research_Investment_Message(core::kBritish, 2)},
        {"49 British command points", core::British_CP_Message(21)},
    };
    // The plan judged as the night starts, and the week's results in its turn.
    const std::vector<Sent> judged = {
        {"150 a morale check", core::Morale_Check_Message(2)},
        {"151 a directive failed", core::Directive_Check_Message(1)},
    };
    const std::vector<Sent> results = {
        {"160 the weekly totals", core::Week_Summary_Message(week, 300, 12)},
        {"161 the week's targets", core::Week_Stats_Tail_Message(9, core::Week_Stats{})},
    };
    // The German player's sortie, by night, from the Gruppe's airfield each time.
    const std::vector<Sent> german_night = {
        {"50 a sortie", core::Fighter_Sortie_Message(kGruppe, 300, 300, 0, core::kOrderPatrol)},
    };
    const auto night_orders_taken = [&](const Seat& seat) {
        if (seat.side != core::kBritish) return;
        at(core::NetworkMoment::Night);
        state().Missions[kGruppe].Activity = core::kActivityFree;
        state().Units[kGruppe].Status = core::kStatusAlert;
        state().Units[kGruppe].Arrival_Turn = 1;
        expect_each_taken(seat, german_night);
        at(core::NetworkMoment::Planning);
    };
    for (const Seat& seat : {kGermanHost, kBritishHost}) {
        SCOPED_TRACE(seat.name);
        expect_each_taken(seat, seat.side == core::kGerman ? british : german);
        night_orders_taken(seat);
    }
    EXPECT_EQ(state().British_Command_Points, 21);
    state().British_Command_Points = 0;
    for (const Seat& seat : {kBritishClient, kGermanClient}) {
        SCOPED_TRACE(seat.name);
        at(core::NetworkMoment::Planning);
        expect_each_taken(seat, seat.side == core::kGerman ? british : german);
        at(core::NetworkMoment::Planned);
        expect_each_taken(seat, judged);
        at(core::NetworkMoment::Night);
        expect_each_taken(seat, results);
        night_orders_taken(seat);
    }
    // The German computer, host or client, keeps the British player's command points.
    EXPECT_EQ(state().British_Command_Points, 21);
}

// A player's research beyond the lead limit cuts the other side's paired category: that cut,
// and only it, is taken for the other side.
TEST_F(MessageOwnership, TheOtherSidesResearchIsTakenOnlyAsTheLeadLimitCutsIt) {
    sit(kGermanHost);
    state().Research_Level[1] = 2;
    state().Research_Level[5] = 7;
    state().Research_Points[5] = 4;
    expect_each_refused(kGermanHost,
                        {
                            {"raised", core::Research_Result_Message(5, 8, 4), core::kKindMessage,
                             "research category 5 is German"},
                            {"cut below the limit", core::Research_Result_Message(5, 4, 4),
                             core::kKindMessage, "research category 5 is German"},
                            {"its points changed", core::Research_Result_Message(5, 5, 0),
                             core::kKindMessage, "research category 5 is German"},
                            {"an unpaired category", core::Research_Result_Message(8, 0, 0),
                             core::kKindMessage, "research category 8 is German"},
                        });
    ASSERT_TRUE(receive(core::Research_Result_Message(5, 5, 4))) << log_lines().back();
    EXPECT_EQ(state().Research_Level[5], 5);
}

// The host's rules place the Gruppen that arrive and those left without a field as the night
// begins, whichever side the host plays; a Gruppe that has a field is the German player's.
TEST_F(MessageOwnership, TheBritishHostMayPlaceOnlyAGruppeWithoutAField) {
    sit(kGermanClient);
    state().Units[kGruppe].Airfield = 0;
    state().Targets[kGruppeAirfield].Based_Unit = 0;
    const int based = 4;
    expect_each_refused(
        kGermanClient,
        {
            {"a based Gruppe moved", core::Airfield_Assign_Message(based, 96), core::kKindMessage,
             "an order of the German side"},
            {"onto a field another holds", core::Airfield_Assign_Message(kGruppe, 61),
             core::kKindMessage, "an order of the German side"},
        });
    ASSERT_TRUE(receive(core::Airfield_Assign_Message(kGruppe, kFreeAirfield)))
        << log_lines().back();
    EXPECT_EQ(state().Units[kGruppe].Airfield, kFreeAirfield);
    // From the German client to the British host, the German player's order, as ever.
    sit(kBritishHost);
    ASSERT_TRUE(receive(core::Airfield_Assign_Message(based, 96))) << log_lines().back();
}

// A turn file's journal comes from the other player's computer: the German one stands in the
// host's place (it runs the night), the British one in the client's. Each side's orders, and
// what only the night's computer sends, are taken from it alone; a refusal leaves the game as
// it was and one log line.
TEST_F(MessageOwnership, ATurnFilesJournalIsJudgedAsTheOtherComputersMessages) {
    state().Game_Mode = core::kModeEmail;
    const struct {
        const char* name;
        int side;  // the side this computer plays
        std::string entry;
        std::string reason;  // "" for an entry taken
    } cases[] = {
        {"the German night's repair, on the British computer", core::kBritish,
         core::Airfield_Repair_Message(kGruppeAirfield, 40), ""},
        {"the German night's clock, on the British computer", core::kBritish,
         core::Clock_Pulse_Message(), ""},
        {"a British record in a German night", core::kBritish, core::Intel_Coup_Message(),
         "48 Intel_Coup_Event: an order of the British side"},
        {"the week's event in a German night", core::kBritish, core::Week_Event_Message(3),
         "27 Week_Event: an order of the British side"},
        {"the British turn's event, on the German computer", core::kGerman,
         core::Week_Event_Message(3), ""},
        {"a German order in a British turn", core::kGerman,
         core::Airfield_Repair_Message(kGruppeAirfield, 40),
         "140 Airfield_Repair: an order of the German side"},
        {"the night's clock from the British computer", core::kGerman, core::Clock_Pulse_Message(),
         "only the computer that runs the night sends it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state().Player_Side = static_cast<int16_t>(c.side);
        state().Game_State = core::kStatePulse;
        const std::string before = saved();
        const std::size_t lines = log_lines().size();
        const bool taken = Process_Message(game(), c.entry, Origin::turn_file());
        EXPECT_EQ(taken, c.reason.empty())
            << (log_lines().size() > lines ? log_lines().back() : "no line logged");
        if (c.reason.empty()) continue;
        EXPECT_TRUE(saved() == before) << "the saved game changed";
        ASSERT_EQ(log_lines().size(), lines + 1);
        EXPECT_NE(log_lines().back().find(c.reason), std::string::npos) << log_lines().back();
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
