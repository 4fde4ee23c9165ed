#include "map/orders/layout_labels.h"

#include "core/game.h"
#include "map/logic/map_display.h"
#include "map/orders/raid_planner.h"

namespace map {

namespace {

bool planning(const core::Game& game) {
    return game.Game_State == core::kStatePlanning || game.Game_State == core::kStateRaidPlanner;
}

bool mission_has_target(const core::Mission& m) {
    return m.Mission_Type > 0 && m.Target_X > 0 && m.Target_Y > 0;
}

}  // namespace

void Show_Layout_Labels(core::Game& game) {
    if (!planning(game)) return;
    bool airfields = game.Player_Side == core::kGerman;
    if (game.Player_Side == core::kBritish && game.Game_State == core::kStateRaidPlanner &&
        core::kBritishRaids.contains(game.Current_Mission)) {
        const int type = game.Missions[game.Current_Mission].Mission_Type;
        if (type > 0) airfields = Target_Kind_Of(type) == core::kKindAirfield;
    }
    Show_City_Markers(game, !airfields);
    Show_Airfield_Markers(game, airfields);
}

void Show_Planned_Raid(core::Game& game) {
    if (!planning(game) || game.Player_Side != core::kBritish) return;
    int shown = 0;
    if (core::kBritishRaids.contains(game.Current_Mission) &&
        mission_has_target(game.Missions[game.Current_Mission])) {
        shown = game.Current_Mission;
    } else {
        for (int slot : core::kBritishRaids) {
            if (mission_has_target(game.Missions[slot])) {
                shown = slot;
                break;
            }
        }
    }
    if (shown != 0) Draw_Raid_Route(game, shown, kRouteDraw);
}

}  // namespace map
