#include "map/logic/mission_icons.h"

#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/send_message.h"
#include "map/logic/flight_map.h"
#include "map/logic/location_icons.h"

namespace map {

namespace {

// Raid icons end in the picture's number: 1 not selected, 2 selected, 3 and 4 the same under
// attack. A raid the German player has not identified shows a plain marker, 5 selected, 6 not.
std::string british_icon(const core::GameState& state, int slot) {
    const core::Mission& m = state.Missions[slot];
    const bool main_force = m.Mission_Type == core::kMissionMainForce;
    const bool other_raid =
        m.Mission_Type >= core::kMissionPathfinder && m.Mission_Type <= core::kMissionNightfighter;
    if (!main_force && !other_raid) return {};
    const bool selected = slot == state.Current_Mission;
    if (state.Player_Side != core::kBritish && m.Identified != 1) {
        return selected ? "\\icons\\rafraid5.ico" : "\\icons\\rafraid6.ico";
    }
    const int number = (m.Attackers >= 1 ? 3 : 1) + (selected ? 1 : 0);
    return std::string(main_force ? "\\icons\\raf4e" : "\\icons\\raf2e") + std::to_string(number) +
           ".ico";
}

// A Luftwaffe sortie: twin-engined (te) or single-engined (se); patrolling, or 1 not selected,
// 2 selected and 3 selected on the way home. A sortie is selected as its Gruppe is the unit
// shown; the British player's unit shown is a squadron (or the first unit a new week leaves
// there), so he never sees a sortie selected.
std::string german_icon(const core::GameState& state, int slot) {
    const core::Mission& m = state.Missions[slot];
    std::string stem;
    if (m.Mission_Type == core::kMissionGermanNightfighter) stem = "\\icons\\te";
    if (m.Mission_Type == core::kMissionWildeSau) stem = "\\icons\\se";
    if (stem.empty()) return {};
    const bool selected = state.Player_Side != core::kBritish && slot == state.Current_Unit;
    if (m.Activity == core::kActivityPatrolling) {
        return stem + (selected ? "patrol2.ico" : "patrol1.ico");
    }
    if (!selected) return stem + "1.ico";
    return stem + (m.Activity >= core::kActivityFlyingHome ? "3.ico" : "2.ico");
}

}  // namespace

std::string Raid_Icon_File(const core::GameState& state, int slot) {
    if (!core::kMissionSlots.contains(slot)) return {};
    if (state.Missions[slot].Side == core::kBritish) return british_icon(state, slot);
    return german_icon(state, slot);
}

void Raid_Icon(core::Game& game, int slot) {
    if (!core::kMissionSlots.contains(slot)) return;
    const std::string file = Raid_Icon_File(game.state(), slot);
    if (!file.empty()) game.views().main_window().set_mission_icon(slot, file);
    const core::Mission& m = game.Missions[slot];
    // A sortie's selected picture goes with its Gruppe's ring; a British raid has none.
    if (m.Side != core::kBritish && slot == game.Current_Unit) Draw_RangeRing(game, slot);
    // The other computer redraws the icons by its own side and selection; the client, which only
    // follows the host, never tells it back.
    if (game.Game_Mode != core::kModeClient &&
        core::Flights_Relayed(game.Game_Mode, game.Network_Moment)) {
        core::Send_Message(game, core::kKindJournalled, core::Mission_Icon_Message(slot, m));
        // What the other computer holds of the slot now.
        std::string& sent = game.Positions_Sent[slot];
        if (!sent.empty()) sent = core::Position_With_Icon(sent, m);
    }
}

void Refresh_Airfield_Icons(core::Game& game) {
    core::MainWindowView& view = game.views().main_window();
    bool any_empty = false;
    for (int location : core::kLocations) {
        const core::Target& target = game.Targets[location];
        if (target.Kind != core::kKindAirfield) continue;
        any_empty = any_empty || target.Based_Unit == 0;
        const std::string file = Airfield_Icon_File(game.state(), location);
        if (!file.empty()) view.set_location_icons(location, file, file);
    }
    // The selection markers leave the map, so that at night the selected airfield is shown by
    // its highlighted icon instead.
    if (any_empty) view.park_selection_markers();
}

}  // namespace map
