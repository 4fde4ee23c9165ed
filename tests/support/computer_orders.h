// The computer opponent playing one side of a network game (or a game by e-mail) as a player
// would: each planning turn the computer decides on a scratch copy of the game
// (opponent::AI_Game_Turn, its rules unchanged), and its decisions are given on the real game
// through the procedures the player's windows call (the research window, the repair and flak
// buttons, the airfield list, the status order, the raid planner, the unit panel's buttons), so
// that they reach the other computer as the player's orders do. Where the player's procedure
// refuses a decision, its answer holds; what no player's order can give is left out and named.
// The German computer's night orders are in computer_night_orders.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/research.h"
#include "computer_night_orders.h"
#include "computer_scratch.h"
#include "core/game.h"
#include "core/random.h"
#include "core/records.h"
#include "core/utilities.h"
#include "map/orders/raid_planner.h"
#include "opponent/ai_effectiveness.h"
#include "opponent/ai_game_turn.h"
#include "opponent/ai_research.h"
#include "opponent/computer_assistance.h"
#include "panels/logic/flak_and_repair.h"
#include "panels/logic/research_window.h"
#include "panels/logic/unit_orders.h"

namespace test_support {

// What one planning turn gave through the player's procedures, and what it could not give.
struct Planning_Given {
    int research_points = 0;
    int repairs = 0;
    int transfers = 0;
    int flak_added = 0;
    int flak_removed = 0;
    int statuses = 0;
    int raids = 0;
    int squadrons = 0;
    int refits = 0;
    // Each decision a player's procedure refused, in words.
    std::vector<std::string> refused;
    // Each decision no player's order can give, in words.
    std::vector<std::string> left_out;
};

namespace computer_orders_detail {

inline std::string unit_text(int unit) {
    return "unit " + std::to_string(unit);
}

inline int player_points(const core::GameState& state, int side) {
    return side == core::kBritish ? state.British_Command_Points : state.German_Command_Points;
}

// The side's research categories in the order the computer tries them; the last one's attempt
// costs the computer nothing.
inline std::vector<int> research_order(int side) {
    return side == core::kBritish ? std::vector<int>{1, 4, 2, 3} : std::vector<int>{5, 6, 7, 8};
}

// The research window's slot (1..4) of `category` on `side`'s panel, and the arrow that raises
// it: 0..3 on the German panel, 4..7 on the British one.
inline int research_slot(int side, int category) {
    for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) {
        if (campaign::Research_Category(side, slot) == category) return slot;
    }
    return 0;
}
inline int raise_arrow(int side, int slot) {
    return side == core::kBritish ? slot + 3 : slot - 1;
}

// The six waypoints of a raid, codes 10..15.
inline std::array<std::pair<float, float>, 6> waypoints(const core::Mission& m) {
    return {{{m.Waypoint1_X, m.Waypoint1_Y},
             {m.Waypoint2_X, m.Waypoint2_Y},
             {m.Waypoint3_X, m.Waypoint3_Y},
             {m.Waypoint4_X, m.Waypoint4_Y},
             {m.Waypoint5_X, m.Waypoint5_Y},
             {m.Waypoint6_X, m.Waypoint6_Y}}};
}

inline bool unit_changed(const core::Unit& a, const core::Unit& b) {
    return !(a == b);
}

}  // namespace computer_orders_detail

// The computer playing `side` on one computer of a game between two: its planning turns, and
// for the German side its orders before each pulse of the night. It keeps what the computer
// remembers from turn to turn in a game against the computer (its posture, its Gruppen's map
// areas, its judgement of tonight's raids) and its own dice, seeded once.
class Computer_Player {
public:
    Computer_Player(int side, uint64_t seed) : m_side(side), m_dice(seed) {}

    int side() const { return m_side; }

    // The side's planning turn on `game`, whose player is that side. Call it in the planning
    // phase, before the player leaves it.
    Planning_Given plan(core::Game& game) {
        Planning_Given given;
        if (game.Player_Side != m_side) {
            given.refused.push_back("the game's player plays the other side");
            return given;
        }
        const core::RandomState dice = m_dice.state();

        // The whole turn decides everything; its research alone shows what research cost.
        std::unique_ptr<core::Game> turn = thinking_copy(game, dice);
        opponent::AI_Game_Turn(*turn);
        std::unique_ptr<core::Game> research = thinking_copy(game, dice);
        opponent::AI_Conduct_RD(*research);
        m_dice.set_state(turn->random().state());
        m_posture = turn->AI_Posture;
        for (int unit : core::kGermanUnits) m_areas[unit] = turn->Units[unit].Area;

        give_research(game, *research, given);
        if (m_side == core::kGerman) {
            give_repairs(game, *turn, given);
            give_transfers(game, *turn, given);
            give_flak(game, *turn, given);
        }
        give_statuses(game, *turn, given);
        // The British raids before the new aircraft: the computer pays its raid points before
        // it re-equips, so the upgrades find the points the raids left.
        if (m_side == core::kBritish) give_raids(game, *turn, given);
        give_computer_help(game, given);
        give_refits(game, given);
        leave_out_other_side(game, *turn, given);
        return given;
    }

    // The German computer's orders before a pulse of the night on `game` (host or client),
    // given as the German player's orders: see computer_night_orders.h.
    // The British computer gives no night orders: its raids fly as planned.
    Night_Given night(core::Game& game) {
        if (m_side != core::kGerman) return {};
        return m_night(game, m_dice, m_areas);
    }

private:
    // The computer's copy of `game` with what it remembers laid over it.
    std::unique_ptr<core::Game> thinking_copy(const core::Game& game,
                                              const core::RandomState& dice) const {
        std::unique_ptr<core::Game> copy = Computer_Scratch(game, m_side, dice);
        if (m_posture) copy->AI_Posture = *m_posture;
        return copy;
    }

    // The research window: the points the computer charged, into the categories it tried, up to
    // the window's two a turn. The computer's attempt at its last category is free (its points
    // go back), which no player's research is: that attempt is left out.
    void give_research(core::Game& game, const core::Game& research, Planning_Given& given) {
        namespace d = computer_orders_detail;
        const std::vector<int> order = d::research_order(m_side);
        std::vector<int> charged;
        for (int category : order) {
            const bool tried = research.Research_Level[category] != game.Research_Level[category] ||
                               research.Research_Points[category] != game.Research_Points[category];
            if (!tried) continue;
            if (category == order.back()) {
                given.left_out.push_back("free research attempt at category " +
                                         std::to_string(category));
            } else {
                charged.push_back(category);
            }
        }
        const int spent = d::player_points(game, m_side) - d::player_points(research, m_side);
        if (charged.empty() || spent <= 0) return;
        std::map<int, int> investment;
        if (charged.size() == 1) {
            investment[charged.front()] = spent;
        } else {
            for (int category : charged) investment[category] = 1;
        }

        panels::Research_Window_Model window(game);
        int raised = 0;
        for (int category : charged) {
            const int slot = d::research_slot(m_side, category);
            const int arrow = d::raise_arrow(m_side, slot);
            for (int point = 0; point < investment[category]; ++point) {
                const int before = window.investment(slot);
                // A disabled arrow takes no click.
                if (!window.More[static_cast<std::size_t>(arrow)].Enabled) {
                    given.refused.push_back("research in category " + std::to_string(category));
                    break;
                }
                window.Raise(arrow);
                if (window.investment(slot) == before) {
                    given.refused.push_back("research in category " + std::to_string(category));
                    break;
                }
                ++raised;
            }
        }
        if (raised == 0) {
            window.Close_Box();
            return;
        }
        window.Complete();
        window.Exit();
        given.research_points += raised;
    }

    // The repair button, once for every airfield the computer repaired, the worst first.
    void give_repairs(core::Game& game, const core::Game& turn, Planning_Given& given) {
        std::vector<int> fields;
        for (int t : core::kLocations) {
            if (game.Targets[t].Kind == core::kKindAirfield &&
                turn.Targets[t].Status > game.Targets[t].Status) {
                fields.push_back(t);
            }
        }
        std::stable_sort(fields.begin(), fields.end(), [&](int a, int b) {
            return game.Targets[a].Status < game.Targets[b].Status;
        });
        for (int t : fields) {
            game.Selected_Target = static_cast<int16_t>(t);
            const int16_t before = game.Targets[t].Status;
            panels::imgRepair_MouseUp(game);
            if (game.Targets[t].Status == before) {
                given.refused.push_back("repair of airfield " + std::to_string(t));
            } else {
                ++given.repairs;
            }
        }
    }

    // The airfield list of the unit panel, for every Gruppe the computer moved, in unit order.
    void give_transfers(core::Game& game, const core::Game& turn, Planning_Given& given) {
        for (int unit : core::kGermanUnits) {
            const int to = turn.Units[unit].Airfield;
            if (to == game.Units[unit].Airfield) continue;
            game.Current_Unit = static_cast<int16_t>(unit);
            const std::string name = game.Targets[to].Name.trimmed();
            const std::vector<std::string> free = panels::Free_Airfields(game);
            const auto row = std::find(free.begin(), free.end(), name);
            if (!panels::Unit_Orders_Of(game, unit).Buttons_Enabled ||
                panels::Unit_Order_Refused(game, panels::kTransferButton) || row == free.end()) {
                given.refused.push_back("transfer of " + computer_orders_detail::unit_text(unit) +
                                        " to airfield " + std::to_string(to));
                continue;
            }
            panels::cboAirfield_Click(game, static_cast<int>(row - free.begin()), name);
            ++given.transfers;
        }
    }

    // The flak buttons: every point the computer withdrew, then every point it added.
    void give_flak(core::Game& game, const core::Game& turn, Planning_Given& given) {
        for (const int button : {panels::kRemoveFlak, panels::kAddFlak}) {
            for (int t : core::kLocations) {
                if (game.Targets[t].Kind != core::kKindCity) continue;
                const int wanted = turn.Targets[t].Flak_Strength;
                for (int step = 0; step < 20; ++step) {
                    const int now = game.Targets[t].Flak_Strength;
                    const bool more = button == panels::kAddFlak && now < wanted;
                    const bool fewer = button == panels::kRemoveFlak && now > wanted;
                    if (!more && !fewer) break;
                    game.Selected_Target = static_cast<int16_t>(t);
                    panels::imgChangeFlak_Click(game, button);
                    if (game.Targets[t].Flak_Strength == now) {
                        given.refused.push_back(std::string(more ? "flak to " : "flak from ") +
                                                "city " + std::to_string(t));
                        break;
                    }
                    ++(more ? given.flak_added : given.flak_removed);
                }
            }
        }
    }

    // The status order for the side's own units: Alert for the squadrons the computer sends on
    // its raids (the planner commits them), else the status the computer's turn left. A unit in
    // Recovery takes no status order.
    void give_statuses(core::Game& game, const core::Game& turn, Planning_Given& given) {
        for (int unit : core::kUnits) {
            if (!core::Unit_Available(game, unit, m_side)) continue;
            const core::Unit& planned = turn.Units[unit];
            const int wanted = planned.Assigned_Mission > 0 && m_side == core::kBritish
                                   ? static_cast<int>(core::kStatusAlert)
                                   : planned.Status;
            core::Unit& u = game.Units[unit];
            if (u.Status == wanted) continue;
            if (wanted > core::kStatusRest || u.Status == core::kStatusRecovery ||
                !panels::Unit_Orders_Of(game, unit).Buttons_Enabled) {
                given.refused.push_back("status " + std::to_string(wanted) + " for " +
                                        computer_orders_detail::unit_text(unit));
                continue;
            }
            game.Current_Unit = static_cast<int16_t>(unit);
            u.Status = static_cast<int16_t>(wanted);
            panels::Change_Alert(game, unit);
            ++given.statuses;
        }
    }

    // The raid planner, one raid after another in the computer's slot order: created, its type
    // and target, the computer's route, its take-off stepped there, its squadrons; a raid left
    // without aircraft is cancelled, as the planner's closing check would.
    void give_raids(core::Game& game, const core::Game& turn, Planning_Given& given) {
        namespace d = computer_orders_detail;
        map::Start_Planning(game);
        for (int planned_slot : core::kBritishRaids) {
            const core::Mission& plan = turn.Missions[planned_slot];
            if (plan.Mission_Type <= 0) continue;
            const std::string what = "raid " + std::to_string(planned_slot);
            if (map::Create_Raid(game) != map::Create_Result::Created) {
                given.refused.push_back(what);
                continue;
            }
            const int slot = game.Current_Mission;
            map::Set_Mission_Type(game, slot, plan.Mission_Type);
            map::Choose_Target(game, slot, plan.Target);
            const auto route = d::waypoints(plan);
            for (std::size_t w = 0; w < route.size(); ++w) {
                const auto now = d::waypoints(game.Missions[slot])[w];
                if (now == route[w]) continue;
                map::Set_Route_Point(game, slot, map::kWaypointCodes.first + static_cast<int>(w),
                                     route[w].first, route[w].second);
            }
            step_takeoff(game, slot, plan.Takeoff_Pulse, what, given);
            for (int unit : core::kUnits) {
                if (turn.Units[unit].Assigned_Mission != planned_slot) continue;
                if (map::Assign_Squadron(game, slot, unit)) {
                    ++given.squadrons;
                } else {
                    given.refused.push_back(d::unit_text(unit) + " on " + what);
                }
            }
            if (game.Missions[slot].Aircraft == 0) {
                given.refused.push_back(what + ": no aircraft");
                map::Cancel_Raid(game, slot);
                continue;
            }
            ++given.raids;
        }
        map::End_MissionPlanning(game);
    }

    static void step_takeoff(core::Game& game, int slot, int wanted, const std::string& what,
                             Planning_Given& given) {
        for (int step = 0; step < 100; ++step) {
            const int now = game.Missions[slot].Takeoff_Pulse;
            if (now == wanted) return;
            if (now < wanted) {
                map::Takeoff_Later(game, slot);
            } else {
                map::Takeoff_Earlier(game, slot);
            }
            if (game.Missions[slot].Takeoff_Pulse == now) {
                given.refused.push_back(what + ": take-off at pulse " + std::to_string(wanted));
                return;
            }
        }
    }

    // New aircraft types and deliveries: the unit panel's "Computer Assisted" buttons run the
    // computer's own passes on this game for the player's side, and those send their changes
    // themselves (25, and 23 for a squadron stood down to retrain). That is the honest road: the
    // passes decide on the game the orders change, with its dice, exactly as the player's
    // buttons have them decide.
    void give_computer_help(core::Game& game, Planning_Given& given) {
        int shown = 0;
        for (int unit : core::kUnits) {
            if (core::Unit_Available(game, unit, m_side) &&
                panels::Unit_Orders_Of(game, unit).Buttons_Enabled) {
                shown = unit;
                break;
            }
        }
        if (shown == 0) {
            given.refused.push_back("upgrades and deliveries: no unit to show");
            return;
        }
        game.Current_Unit = static_cast<int16_t>(shown);
        for (const int button : {panels::kUpgradeButton, panels::kReinforceButton}) {
            if (panels::imgUnitS_Click(game, button) == panels::Unit_Order_Follow_Up::Computer_Help)
                opponent::Computer_Assistance(game, button);
        }
    }

    // Refits: the computer's refit pass run on what the game holds now, with the points the
    // side has left as its budget, and the player's refit button for each unit it chose. The
    // computer's refits cost it nothing; the player's cost a point each, which is why they come
    // last, with the points the other orders left.
    void give_refits(core::Game& game, Planning_Given& given) {
        std::unique_ptr<core::Game> refits = thinking_copy(game, m_dice.state());
        opponent::AI_Increase_Effectiveness(*refits);
        for (int unit : core::kUnits) {
            if (!computer_orders_detail::unit_changed(refits->Units[unit], game.Units[unit]))
                continue;
            game.Current_Unit = static_cast<int16_t>(unit);
            if (!panels::Unit_Orders_Of(game, unit).Refit_Enabled ||
                panels::Unit_Order_Refused(game, panels::kRefitButton)) {
                given.refused.push_back("refit of " + computer_orders_detail::unit_text(unit));
                continue;
            }
            panels::imgUnitS_Click(game, panels::kRefitButton);
            ++given.refits;
        }
    }

    // A British turn without a raid stands every unit in service down, the Gruppen too; a
    // player orders only his own side's units.
    void leave_out_other_side(const core::Game& game, const core::Game& turn,
                              Planning_Given& given) const {
        const int other = m_side == core::kBritish ? core::kGerman : core::kBritish;
        for (int unit : core::kUnits) {
            if (!core::Unit_Available(game, unit, other)) continue;
            if (turn.Units[unit].Status != game.Units[unit].Status) {
                given.left_out.push_back("status " + std::to_string(turn.Units[unit].Status) +
                                         " for the other side's " +
                                         computer_orders_detail::unit_text(unit));
            }
        }
    }

    int m_side;
    core::RandomSource m_dice;
    std::optional<int16_t> m_posture;
    German_Unit_Areas m_areas{};
    German_Night_Mind m_night;
};

}  // namespace test_support
