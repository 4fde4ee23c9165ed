// A network game between two headless computers, both sides played by the computer opponent
// through the players' own procedures (computer_orders.h): the British computer plans on the
// British player's computer, the German computer plans there and gives its night orders before
// every pulse, and the host flies the night while the client follows it from the messages. One
// week at a time, with hooks where a test compares the two computers. For the network tests of
// two weeks and of the whole campaign, and the campaign's benchmark.
#pragma once

#include <functional>

#include "campaign_driver.h"
#include "computer_orders.h"
#include "core/data_files.h"
#include "core/game.h"
#include "game/night_driver.h"
#include "map/logic/map_regions.h"
#include "network_week.h"

namespace test_support {

// What the program's start-up gives every game, which the computer's judgement of forces and
// raids reads: the week's events and the map's areas. After a load too.
inline void Prepare_For_Computers(WeekPair& pair) {
    for (core::Game* game : {&pair.host(), &pair.client()}) {
        core::Data_File_IO(*game, core::kLoadEventsFile);
        map::Build_Map_Regions(*game);
    }
}

// Where a test looks at the two computers during a week; each may be empty.
struct Computer_Week_Hooks {
    // Both sides have planned and everything planned has arrived.
    std::function<void(const Planning_Given& british, const Planning_Given& german)> planned;
    // Before a pulse, the client caught up, before the German computer's orders.
    std::function<void()> before_orders;
    // Before a pulse, the German computer's orders given and carried.
    std::function<void(const Night_Given&)> orders_given;
    // The player who receives the other's orders is busy meanwhile (Keep_Player_Busy).
    bool busy_receivers = false;
    // Orders of the players' own beside the computer's: on each side's computer after its
    // computer has planned (the British player's also before), and on the German player's after
    // the computer's orders of a pulse.
    std::function<void(core::Game& british)> british_player_first;
    std::function<void(core::Game& british)> british_player;
    std::function<void(core::Game& german)> german_player;
    std::function<void(core::Game& german)> german_night_player;
    // Whether the British player leaves planning before the German computer plans in the week
    // of this number: the German player then plans on while the other waits for the night.
    std::function<bool(int week)> british_leaves_first;
    // Whether the German computer plans first and its player leaves planning before the British
    // computer plans, in a week the British player does not leave first: the British player
    // then plans on, his orders reaching a computer whose player waits for the night.
    std::function<bool(int week)> german_leaves_first;
};

// What a week of the two computers gave and flew.
struct Computer_Week {
    Planning_Given british;
    Planning_Given german;
    Night_Given night;
    Week_Played played;
    int pulses = 0;
    // False when the host's night never started (the week did not turn either).
    bool night_started = false;
};

// The week the pair is in, from its planning phase to the next week's (or the campaign's end):
// the British computer plans, then the German one, both leave planning (the client first, or
// the British player before the German computer plans when the hooks say so; or, when they say
// so, the German computer plans first and its player leaves before the British computer plans),
// and before each pulse the client catches up, the German computer gives its night orders and
// they reach the other computer before the host flies the pulse.
inline Computer_Week Play_Computer_Week(WeekPair& pair, Computer_Player& german_computer,
                                        Computer_Player& british_computer,
                                        const Computer_Week_Hooks& hooks = {}) {
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    Computer_Week week;
    const bool british_first =
        hooks.british_leaves_first && hooks.british_leaves_first(host.Current_Week);
    const bool german_first =
        !british_first && hooks.german_leaves_first && hooks.german_leaves_first(host.Current_Week);
    const bool british_hosts = &pair.british() == &host;
    const auto british_exits = [&] { british_hosts ? pair.host_exits() : pair.client_exits(); };
    const auto german_exits = [&] { british_hosts ? pair.client_exits() : pair.host_exits(); };
    // Each side's computer plans on its player's computer, the other player busy meanwhile.
    const auto british_plans = [&] {
        if (hooks.busy_receivers) Keep_Player_Busy(pair.german());
        if (hooks.british_player_first) hooks.british_player_first(pair.british());
        week.british = british_computer.plan(pair.british());
        if (hooks.british_player) hooks.british_player(pair.british());
        pair.carry_all();
    };
    const auto german_plans = [&] {
        if (hooks.busy_receivers) Keep_Player_Busy(pair.british());
        week.german = german_computer.plan(pair.german());
        if (hooks.german_player) hooks.german_player(pair.german());
        pair.carry_all();
    };
    if (german_first) {
        german_plans();
        german_exits();
        pair.carry_all();
        british_plans();
    } else {
        british_plans();
        if (british_first) {
            british_exits();
            pair.carry_all();
        }
        german_plans();
    }
    if (hooks.planned) hooks.planned(week.british, week.german);

    if (british_first) {
        german_exits();
    } else if (german_first) {
        british_exits();
    } else {
        pair.client_exits();
        pair.carry_all();
        pair.host_exits();
    }
    pair.carry_all();
    if (host.Game_State == core::kStatePlanning) return week;
    week.night_started = true;

    Campaign_Options options;
    options.player_side = host.Player_Side;
    options.before_pulse = [&](core::Game&) {
        pair.carry_all();
        game::Run_Timers(client, 1);
        ++week.pulses;
        if (hooks.before_orders) hooks.before_orders();
        if (hooks.busy_receivers) Keep_Player_Busy(pair.british());
        const Night_Given given = german_computer.night(pair.german());
        if (hooks.german_night_player) hooks.german_night_player(pair.german());
        pair.carry_all();
        if (hooks.orders_given) hooks.orders_given(given);
        week.night += given;
    };
    week.played = Play_Week(host, options);
    pair.carry_all();
    return week;
}

}  // namespace test_support
