#include "map/logic/raid_display.h"

#include "core/game.h"
#include "core/log.h"
#include "core/names.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "map/logic/map_display.h"
#include "map/logic/map_scroll.h"
#include "map/logic/mission_icons.h"

namespace map {
namespace {

constexpr int kMainForce = 1;

std::string raid_icon(const core::Mission& m) {
    const bool main_force = m.Mission_Type == kMainForce;
    if (m.Attackers > 0) return main_force ? "\\icons\\raf4e4.ico" : "\\icons\\raf2e4.ico";
    return main_force ? "\\icons\\raf4e2.ico" : "\\icons\\raf2e2.ico";
}
constexpr const char* kUnknownRaidIcon = "\\icons\\rafraid5.ico";

core::Interceptor_List interceptors_of(const core::GameState& state, int slot) {
    core::Interceptor_List list;
    for (int k : core::kMissionSlots) {
        if (state.Missions[k].Target_Mission != slot) continue;
        list.names.push_back(state.Units[k].Name.str());
        list.units.push_back(k);
    }
    list.enabled = !list.units.empty();
    list.caption = list.enabled ? "Intercepting Units:" : "Intercepting Units: 0";
    return list;
}

}  // namespace

std::string Raid_Size_Word(int aircraft) {
    if (aircraft >= 1 && aircraft <= 150) return "Small";
    if (aircraft >= 151 && aircraft <= 600) return "Large";
    if (aircraft >= 601 && aircraft <= 3000) return "Very Large";
    return {};
}

core::Raid_Panel_Display Raid_Panel_Of(const core::GameState& state, int slot) {
    core::Raid_Panel_Display d;
    if (!core::kBritishRaids.contains(slot)) return d;
    d.slot = slot;
    const core::Mission& m = state.Missions[slot];
    const std::string type = "Raid Type: " + core::Mission_Type_Name(m.Mission_Type);
    const std::string heading = "Heading: " + core::Str(m.Heading);
    if (state.Player_Side == core::kBritish) {
        d.lblRaidNumber = "Raid " + m.Name;
        d.lblMType = type;
        d.lblMHeading = heading;
        // A raid without a target yet names none.
        d.lblMTarget = core::kLocations.contains(m.Target)
                           ? "Target: " + state.Targets[m.Target].Name.str()
                           : std::string("Target: ");
        d.lblMAircraftN = "Number of Bombers: " + core::Str(m.Aircraft);
        d.interceptors_visible = false;
        d.icon_path = raid_icon(m);
    } else if (state.Player_Side == core::kGerman) {
        if (m.Identified == 1) {
            d.lblRaidNumber = "Raid " + m.Name;
            d.lblMType = type;
            d.lblMHeading = heading;
            d.lblMAircraftN = "Strength: " + Raid_Size_Word(m.Aircraft);
            d.icon_path = raid_icon(m);
        } else if (m.Plotted > 0) {
            d.lblRaidNumber = "Raid " + m.Name;
            d.lblMType = "Raid Type: Unknown";
            d.lblMHeading = heading;
            d.lblMAircraftN = "Strength: Unknown";
            d.icon_path = kUnknownRaidIcon;
        } else {
            // Nothing of the raid is known: no type or heading, not those of the raid shown
            // before.
            d.lblRaidNumber = "Unknown";
            d.lblMType = "";
            d.lblMHeading = "";
            d.lblMAircraftN = "Strength: Unknown";
            d.icon_path = kUnknownRaidIcon;
        }
        d.interceptors = interceptors_of(state, slot);
    }
    return d;
}

void Get_Raid(core::Game& game, int slot) {
    if (!core::kBritishRaids.contains(slot)) return;
    core::Log_Trace(game, "** Get Raid..." + core::Str(slot));
    const int previous = game.Previous_Mission;
    const bool other_previous = previous != slot && core::kBritishRaids.contains(previous);
    const bool british = game.Player_Side == core::kBritish;
    if (british) {
        if (other_previous) {
            Raid_Icon(game, previous);
            if (game.Missions[previous].Side > 0) Draw_Raid_Route(game, previous, 0);
        }
        Draw_Raid_Route(game, slot, -1);
    } else if (game.Player_Side == core::kGerman && other_previous) {
        Raid_Icon(game, previous);
    }
    game.views().main_window().show_raid_panel(Raid_Panel_Of(game, slot));
    const core::Mission& m = game.Missions[slot];
    // An unused slot has no icon to redraw and nothing to tell the other computer.
    const bool in_use = m.Mission_Type > 0 || m.Activity > 0;
    if (in_use && (british || m.Plotted > 0)) Raid_Icon(game, slot);
    if (game.Map_Zoomed == 1) Center_Object(game, m.X - 17, m.Y - 17);
}

}  // namespace map
