// The German computer's night orders given as the German player's: before each pulse, on the
// computer that plays the German side (host or client), the computer's night-fighter control
// (opponent::AI_Control_Fighters, its rules unchanged) runs on a scratch copy of that game, and
// every order it gave a Gruppe is given on the real game through the player's procedures
// (panels::Order_Gruppe_Intercept, Commit_Interceptors through it, Order_Fighter_Mission), so
// that it travels as message 50, 51 or 52. The real game's AI_Side stays 0, as a network
// player's game has it: otherwise the host's own pulse would run the computer's control as well,
// writing its orders without a message, and add the computer's attack bonus (AI_Fighter_Factor),
// which no player's order gives.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "computer_scratch.h"
#include "core/game.h"
#include "core/random.h"
#include "core/records.h"
#include "opponent/ai_control_fighters.h"
#include "panels/logic/fighter_orders.h"
#include "panels/logic/night_orders.h"

namespace test_support {

// The map area of each Gruppe's airfield as the German computer's planning turn found it.
using German_Unit_Areas = std::array<int16_t, core::kGermanUnits.last + 1>;

// The kinds of order the German player gives a Gruppe by night.
enum class Night_Order {
    Intercept,  // a new sortie against a raid (50)
    Patrol,     // a new sortie to patrol a point (50)
    Wilde_Sau,  // a new single-engine sortie over a city (50)
    Retask,     // a sortie out sent after another raid (51)
    Move,       // a sortie out sent to another point (52)
};

// The orders given before one pulse, or a night of them.
struct Night_Given {
    // Each Gruppe given an order, with the order, in the order given.
    std::vector<std::pair<int, Night_Order>> orders;
    // Orders the player's procedures refused: a Gruppe on its way home or landed, a raid that
    // is no British raid on this computer.
    int refused = 0;

    int count(Night_Order kind) const {
        int n = 0;
        for (const auto& order : orders) n += order.second == kind ? 1 : 0;
        return n;
    }
    Night_Given& operator+=(const Night_Given& more) {
        orders.insert(orders.end(), more.orders.begin(), more.orders.end());
        refused += more.refused;
        return *this;
    }
};

// What the German computer keeps in its head through a night, and the step that gives its
// orders. Its judgement of each raid (Perceived_Type, Perceived_Target, Confidence, Threat,
// Intercepting_Units) lives here, not in the real game's records, where it would be a change no
// message carries; the real game's own value wins where the night itself wrote it since (the
// host's contact and bombing steps do). The end of its early patrols is kept here too.
class German_Night_Mind {
public:
    Night_Given operator()(core::Game& game, core::RandomSource& dice,
                           const German_Unit_Areas& areas) {
        if (m_week != game.Current_Week) {
            m_week = game.Current_Week;
            m_held = {};
            m_patrols_over = false;
        }
        std::unique_ptr<core::Game> mind = Computer_Scratch(game, core::kGerman, dice.state());
        for (int unit : core::kGermanUnits) {
            // A Gruppe's area is known on the real game only once its sortie has flown.
            if (game.Units[unit].Area == 0)
                mind->Units[unit].Area = areas[static_cast<std::size_t>(unit)];
        }
        if (m_patrols_over) mind->AI_Patrol_Pulse = 0;
        for (int raid : core::kBritishRaids) {
            for (std::size_t f = 0; f < kBeliefs.size(); ++f) {
                const Held& held = m_held[static_cast<std::size_t>(raid)][f];
                if (held.known && game.Missions[raid].*kBeliefs[f] == held.seen)
                    mind->Missions[raid].*kBeliefs[f] = held.value;
            }
        }

        opponent::AI_Control_Fighters(*mind);
        dice.set_state(mind->random().state());
        if (game.AI_Patrol_Pulse > 0 && mind->AI_Patrol_Pulse == 0) m_patrols_over = true;
        for (int raid : core::kBritishRaids) {
            for (std::size_t f = 0; f < kBeliefs.size(); ++f) {
                m_held[static_cast<std::size_t>(raid)][f] = {true, game.Missions[raid].*kBeliefs[f],
                                                             mind->Missions[raid].*kBeliefs[f]};
            }
        }

        Night_Given given;
        for (int unit : core::kGermanSorties) {
            // A copy: the order changes the real record it is compared from.
            const core::Mission was = game.Missions[unit];
            give_order(game, unit, was, mind->Missions[unit], given);
        }
        return given;
    }

private:
    static constexpr std::array<int16_t core::Mission::*, 5> kBeliefs = {
        &core::Mission::Perceived_Type, &core::Mission::Perceived_Target,
        &core::Mission::Confidence, &core::Mission::Threat, &core::Mission::Intercepting_Units};

    // One belief: the value the computer left, and the real game's value when it left it.
    struct Held {
        bool known = false;
        int16_t seen = 0;
        int16_t value = 0;
    };

    // The order that turns sortie `unit` from `was` (the real game) into `now` (the computer's
    // copy), through the procedure the German player's click calls; only for a Gruppe the unit
    // panel lets the player order (its sortie on the ground or out, not on its way home).
    static void give_order(core::Game& game, int unit, const core::Mission& was,
                           const core::Mission& now, Night_Given& given) {
        const bool unchanged = was.Activity == now.Activity &&
                               was.Target_Mission == now.Target_Mission && was.Order == now.Order &&
                               was.Dest_X == now.Dest_X && was.Dest_Y == now.Dest_Y;
        if (unchanged) return;
        if (!panels::Can_Order_Gruppe(game, unit)) {
            ++given.refused;
            return;
        }
        const bool launch = was.Activity == core::kActivityFree;
        if (now.Target_Mission > 0 && now.Order == core::kOrderIntercept) {
            const panels::Intercept_Result result =
                panels::Order_Gruppe_Intercept(game, unit, now.Target_Mission);
            if (result == panels::Intercept_Result::No_Order) {
                ++given.refused;
            } else {
                given.orders.emplace_back(unit,
                                          launch ? Night_Order::Intercept : Night_Order::Retask);
            }
            return;
        }
        if (launch) {
            const bool wilde_sau = now.Mission_Type == core::kMissionWildeSau;
            panels::Order_Fighter_Mission(
                game, unit, 0, now.Dest_X, now.Dest_Y,
                wilde_sau ? panels::kOrderCodeSingleEngine : panels::kOrderCodePatrol);
            given.orders.emplace_back(unit,
                                      wilde_sau ? Night_Order::Wilde_Sau : Night_Order::Patrol);
            return;
        }
        // Given up on its raid it patrols where it is (the patrol order); a Gruppe on patrol sent
        // over a city keeps its order and its activity (the city order).
        const bool city = was.Activity == now.Activity && was.Order == now.Order;
        panels::Order_Fighter_Mission(
            game, unit, 0, now.Dest_X, now.Dest_Y,
            city ? panels::kOrderCodeSingleEngine : panels::kOrderCodePatrol);
        given.orders.emplace_back(unit, Night_Order::Move);
    }

    int m_week = -1;
    bool m_patrols_over = false;
    std::array<std::array<Held, kBeliefs.size()>, core::kBritishRaids.last + 1> m_held{};
};

}  // namespace test_support
