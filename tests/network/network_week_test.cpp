// Two computers of one network game in step: a host and a client play two weeks headless over a
// real session, each player through its own order procedures: every planning order of both
// sides (raids planned, a waypoint moved, a take-off put back, a squadron taken off and one stood
// down, a raid cleared by standing its squadron down, a raid cancelled, flak added and taken
// away, a Gruppe moved and one rested) and the German orders of the night (interceptions from
// the ground, a patrol, a patrol moved, a re-tasked interception, a return to base, a Wilde Sau
// sortie). Every message goes through the session and the pump into Receive_Message. Before every
// pulse and after every roll-over the two games agree in every field either player sees
// (support/game_in_step.h). It is played with the German side hosting a new campaign and with
// the British side hosting a saved game; the first week's stream is stored and compared, and that
// week is played once more over ENet on 127.0.0.1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../simulation/night_transcript.h"
#include "../support/busy_night.h"
#include "../support/campaign_driver.h"
#include "../support/game_in_step.h"
#include "../support/network_week.h"
#include "core/game.h"
#include "game/load_game.h"
#include "game/night_driver.h"
#include "panels/logic/fighter_orders.h"
#include "panels/logic/night_orders.h"
#include "platform/net/enet_transport.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace util = simulation::testing_util;
namespace net = platform::net;
using test_support::In_Step_Moment;
using test_support::Lines_Of;
using test_support::WeekPair;

// The orders of the night a test needs each week to have seen given.
struct Orders_Given {
    int intercepts = 0, patrols = 0, moves = 0, retasks = 0, returns = 0, wilde_sau = 0;
};

// The German player's orders of the night, given before each pulse on the German player's
// computer: interceptions from the ground against every plotted raid (two Gruppen each), and,
// from the first pulse a raid is plotted on, a patrol near it and a Wilde Sau sortie over the
// first city; two pulses later the patrol moves, two more and it turns to intercept the raid,
// and one Gruppe sent against a raid turns for home.
class Night_Orders {
public:
    void operator()(core::Game& german) {
        const int raid = plotted_raid(german);
        if (raid == 0) return;
        const int before = count_sorties(german);
        m_intercepts(german);
        m_given.intercepts += count_sorties(german) - before;
        const core::Mission& target = german.Missions[raid];
        const int pulse = german.Current_Pulse;
        if (m_first_pulse == 0) {
            m_first_pulse = pulse;
            m_patrol = test_support::Free_Gruppe_Nearest(german, raid);
            if (m_patrol != 0) {
                panels::Order_Fighter_Mission(german, m_patrol, 0, target.X + 40.4F,
                                              target.Y - 20.6F, panels::kOrderCodePatrol);
                ++m_given.patrols;
            }
            if (const int single = single_engine_gruppe(german)) {
                const core::Target& city =
                    german.Targets[test_support::Nth_Location(german, core::kKindCity, 1)];
                panels::Order_Fighter_Mission(german, single, 0, city.X, city.Y,
                                              panels::kOrderCodeSingleEngine);
                ++m_given.wilde_sau;
            }
        } else if (pulse == m_first_pulse + 2 && airborne(german, m_patrol)) {
            panels::Order_Fighter_Mission(german, m_patrol, 0, target.X - 30.5F, target.Y + 10.5F,
                                          panels::kOrderCodePatrol);
            ++m_given.moves;
        } else if (pulse == m_first_pulse + 4 && airborne(german, m_patrol)) {
            if (panels::Order_Gruppe_Intercept(german, m_patrol, raid) ==
                panels::Intercept_Result::Retasked) {
                ++m_given.retasks;
            }
        } else if (pulse == m_first_pulse + 6 && airborne(german, m_patrol) &&
                   german.Missions[m_patrol].Target_Mission != 0) {
            // The sortie chasing a raid sent to a point: it lets go of the raid and patrols.
            panels::Order_Fighter_Mission(german, m_patrol, 0, target.X + 20.5F, target.Y + 30.5F,
                                          panels::kOrderCodePatrol);
            ++m_given.moves;
        } else if (pulse >= m_first_pulse + 5 && m_given.returns == 0) {
            for (int unit : core::kGermanUnits) {
                if (unit == m_patrol || !panels::Can_Return_Gruppe(german, unit)) continue;
                panels::Return_To_Base(german, unit);
                ++m_given.returns;
                break;
            }
        }
    }

    const Orders_Given& given() const { return m_given; }

private:
    static int plotted_raid(const core::Game& game) {
        for (int raid : core::kBritishRaids) {
            const core::Mission& m = game.Missions[raid];
            if (m.Plotted > 0 && m.Activity == core::kActivityFlying) return raid;
        }
        return 0;
    }
    static int count_sorties(const core::Game& game) {
        int n = 0;
        for (int unit : core::kGermanSorties) n += game.Missions[unit].Activity > 0 ? 1 : 0;
        return n;
    }
    static bool airborne(const core::Game& game, int unit) {
        if (unit == 0) return false;
        const int activity = game.Missions[unit].Activity;
        return activity >= core::kActivityFlying && activity < core::kActivityFlyingHome;
    }
    static int single_engine_gruppe(const core::Game& game) {
        for (int unit : core::kGermanUnits) {
            const core::Unit& u = game.Units[unit];
            if (panels::Gruppe_May_Fly(game, unit) && core::Has_SingleEngine(game, unit) &&
                core::kLocations.contains(u.Airfield) &&
                game.Missions[unit].Activity == core::kActivityFree) {
                return unit;
            }
        }
        return 0;
    }

    test_support::Busy_Night_Orders m_intercepts{2};
    Orders_Given m_given;
    int m_first_pulse = 0;
    int m_patrol = 0;
};

std::string When(const core::Game& host, const std::string& what) {
    return "week " + std::to_string(host.Current_Week) + ", " + what;
}

// Checks the pair in step, once a run: the first difference is told and the rest of the run
// goes on without flooding the log.
class Step_Checker {
public:
    explicit Step_Checker(WeekPair& pair) : m_pair(pair) {}
    void operator()(In_Step_Moment moment, const std::string& when) {
        if (m_failed) return;
        const ::testing::AssertionResult in_step =
            test_support::Games_In_Step(m_pair.host(), m_pair.client(), moment, when);
        if (!in_step) {
            m_failed = true;
            ADD_FAILURE() << in_step.message();
        }
    }

private:
    WeekPair& m_pair;
    bool m_failed = false;
};

// Plays `weeks` weeks on the pair from its planning phase, checking it in step as it goes; the
// stream of the first week is kept in `first_week`.
void Play_Network_Weeks(WeekPair& pair, int weeks, std::string* first_week = nullptr) {
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    Step_Checker check(pair);
    for (int played = 0; played < weeks; ++played) {
        const int week = host.Current_Week;
        SCOPED_TRACE("week " + std::to_string(week));
        // Each player busy while the other's orders arrive.
        test_support::Keep_Player_Busy(pair.german());
        test_support::Keep_Player_Busy(pair.british());
        test_support::Plan_Week(pair);
        if (::testing::Test::HasFatalFailure()) return;
        pair.carry_all();
        check(In_Step_Moment::After_Roll_Over, When(host, "planned"));

        // Both leave planning, the client first; the host starts the night.
        pair.client_exits();
        pair.carry_all();
        pair.host_exits();
        pair.carry_all();
        ASSERT_NE(host.Game_State, core::kStatePlanning) << "the host's night did not start";
        ASSERT_NE(client.Game_State, core::kStatePlanning) << "the client's night did not start";

        // Before each pulse: the messages carried, the client's own timers run, the two
        // compared; the German player's orders given and carried; the two compared again.
        Night_Orders orders;
        int pulses = 0;
        test_support::Campaign_Options options;
        options.player_side = host.Player_Side;
        options.before_pulse = [&](core::Game&) {
            pair.carry_all();
            game::Run_Timers(client, 1);
            ++pulses;
            const std::string pulse = "pulse " + std::to_string(host.Current_Pulse);
            check(In_Step_Moment::Between_Pulses, When(host, "before " + pulse));
            test_support::Keep_Player_Busy(pair.british());
            orders(pair.german());
            pair.carry_all();
            check(In_Step_Moment::Between_Pulses, When(host, pulse + ", the orders given"));
        };
        const test_support::Week_Played night = test_support::Play_Week(host, options);
        pair.carry_all();
        EXPECT_GT(pulses, 20);
        EXPECT_GT(night.sorties, 0) << "no raid flew";
        ASSERT_EQ(night.next_week, week + 1);
        ASSERT_EQ(client.Current_Week, host.Current_Week);
        check(In_Step_Moment::After_Roll_Over, When(host, "after the roll-over"));

        const Orders_Given& given = orders.given();
        EXPECT_GT(given.intercepts, 0);
        EXPECT_EQ(given.patrols, 1);
        EXPECT_EQ(given.moves, 2) << "a patrol moved, and a sortie chasing a raid sent to a point";
        EXPECT_EQ(given.retasks, 1);
        EXPECT_EQ(given.returns, 1);
        EXPECT_EQ(given.wilde_sau, 1);
        if (played == 0 && first_week != nullptr) *first_week = pair.stream;
    }
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
}

std::filesystem::path Stored_Stream() {
    return std::filesystem::path(VARNMOOR_TEST_DATA) / "network" / "week1_stream.txt";
}

// The lines of `stream` one side sent, in order.
std::string Sent_By(const std::string& stream, const std::string& side) {
    std::string lines;
    for (const std::string& line : Lines_Of(stream)) {
        if (line.rfind(side + " ", 0) == 0) lines += line + "\n";
    }
    return lines;
}

TEST(NetworkWeek, TheGermanHostAndTheBritishClientStayInStepForTwoWeeks) {
    WeekPair pair;
    std::string first_week;
    Play_Network_Weeks(pair, 2, &first_week);

    // The first week's stream is the same every run: a change to what the computers tell each
    // other shows here first.
    const std::filesystem::path stored = Stored_Stream();
    if (util::updating()) {
        std::filesystem::create_directories(stored.parent_path());
        std::ofstream(stored, std::ios::binary) << first_week;
    }
    EXPECT_TRUE(util::read_file(stored) == first_week)
        << "the stream differs from " << stored << " (VARNMOOR_UPDATE_SNAPSHOTS=1 stores it)";
}

TEST(NetworkWeek, ABritishHostOfASavedGameAndTheGermanClientStayInStep) {
    // The host hosts its saved game and takes the British side; the client loads what arrived.
    WeekPair pair(core::kBritish);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(pair.host().Player_Side, core::kBritish);
    ASSERT_EQ(pair.client().Player_Side, core::kGerman);
    ASSERT_EQ(pair.client().Current_Week, pair.host().Current_Week);
    Play_Network_Weeks(pair, 2);
}

TEST(NetworkWeek, TheFirstWeekOverEnetOnLoopback) {
    WeekPair pair([] { return std::make_unique<net::EnetTransport>(); });
    if (::testing::Test::HasFatalFailure()) return;
    std::string first_week;
    Play_Network_Weeks(pair, 1, &first_week);

    // What each side sent is what it sent over the in-memory network; only how the two
    // directions interleave may differ.
    const std::string stored = util::read_file(Stored_Stream());
    EXPECT_TRUE(Sent_By(first_week, "host") == Sent_By(stored, "host"));
    EXPECT_TRUE(Sent_By(first_week, "client") == Sent_By(stored, "client"));
}

// A week in which no raid flies is counted on each computer for itself. The next week's weather
// reaches the client before the week is counted there, yet both keep in the week's record the
// illumination the night flew under, so both players' Campaign Status charts read alike.
TEST(NetworkWeek, AWeekWithoutRaidsKeepsTheNightsIlluminationOnBothComputers) {
    WeekPair pair;
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    int weather_changed = 0;
    for (int played = 0; played < 4; ++played) {
        const int week = host.Current_Week;
        SCOPED_TRACE("week " + std::to_string(week));
        pair.client_exits();
        pair.carry_all();
        pair.host_exits();
        pair.carry_all();
        // A night without raids may be over by the time the host has left planning.
        if (host.Current_Week == week) {
            test_support::Campaign_Options options;
            options.player_side = host.Player_Side;
            options.before_pulse = [&](core::Game&) {
                pair.carry_all();
                game::Run_Timers(client, 1);
            };
            test_support::Play_Week(host, options);
            pair.carry_all();
        }
        ASSERT_EQ(host.Current_Week, week + 1);
        ASSERT_EQ(client.Current_Week, week + 1);
        // The host counted the week before it rolled the next week's weather.
        EXPECT_EQ(client.Campaign_Weeks[week].Illumination, host.Campaign_Weeks[week].Illumination);
        EXPECT_EQ(client.Campaign_Weeks[week].Sorties, 0);
        if (client.Illumination != host.Campaign_Weeks[week].Illumination) ++weather_changed;
    }
    // The fault shows only when the next week's weather differs from the night's.
    EXPECT_GT(weather_changed, 0);
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
