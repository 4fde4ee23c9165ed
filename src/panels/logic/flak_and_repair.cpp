#include "panels/logic/flak_and_repair.h"

#include <algorithm>
#include <string>

#include "campaign/command_points.h"
#include "core/file_dialog.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/views.h"
#include "panels/logic/info_lists.h"
#include "panels/logic/info_window.h"

namespace panels {

namespace {

void show_flak(core::Game& game, int city) {
    City_Info(game);
    game.views().main_window().show_flak_labels(Flak_Labels_Of(game, city));
}

bool add_flak(core::Game& game, core::Target& city, int c) {
    if (!Flak_Refusal(game, c, kAddFlak).empty()) return false;
    game.Flak_Reserves = core::narrow<int16_t>(game.Flak_Reserves - 1);
    city.Flak_Strength = core::narrow<int16_t>(city.Flak_Strength + 1);
    city.Flak_Max = core::narrow<int16_t>(city.Flak_Max + 1);
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Flak_Added_Message(c));
    }
    return true;
}

bool remove_flak(core::Game& game, core::Target& city, int c) {
    if (!Flak_Refusal(game, c, kRemoveFlak).empty()) return false;
    game.Flak_In_Transit = core::narrow<int16_t>(game.Flak_In_Transit + 1);
    city.Flak_Strength = core::narrow<int16_t>(city.Flak_Strength - 1);
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Flak_Removed_Message(c));
    }
    return true;
}

// The refusal is heard, and the flak panel says which rule it was.
void refuse_flak_order(core::Game& game, int c, int Index) {
    core::Play_SFX(game, core::kRefusalSound);
    game.views().main_window().show_flak_refusal(Flak_Refusal(game, c, Index));
}

}  // namespace

std::string Flak_Refusal(const core::GameState& state, int c, int Index) {
    if (!core::kLocations.contains(c)) return {};
    const core::Target& city = state.Targets[c];
    if (Index == kAddFlak) {
        if (state.Flak_Reserves <= 0) return "The flak reserve is empty.";
        if (city.Flak_Strength >= kCityFlakLimit) {
            return "A city takes no more than " + std::to_string(kCityFlakLimit) + " flak points.";
        }
        return {};
    }
    if (Index != kRemoveFlak) return {};
    if (city.Flak_Strength <= 1) return "A city keeps its last flak point.";
    if (state.Flak_In_Transit >= state.Flak_Transit_Limit) {
        return "No more than " + std::to_string(std::max<int>(state.Flak_Transit_Limit, 0)) +
               " points may be in transit at once.";
    }
    const int floor = city.Flak_Max / 2;
    if (city.Flak_Strength - 1 < floor) {
        return city.Name.trimmed() + " keeps at least " + std::to_string(floor) +
               " points, half its highest level.";
    }
    return {};
}

void imgChangeFlak_Click(core::Game& game, int Index) {
    core::Play_SFX(game, core::kClickSound);
    const int c = game.Selected_Target;
    // A press on the map may have selected another kind of location since the list showed it.
    if (!core::kLocations.contains(c) || game.Targets[c].Kind != core::kKindCity) {
        core::Play_SFX(game, core::kRefusalSound);
        return;
    }
    core::Target& city = game.Targets[c];
    if (Index == kAddFlak) {
        if (!add_flak(game, city, c)) {
            show_flak(game, c);
            refuse_flak_order(game, c, Index);
            return;
        }
    } else if (Index == kRemoveFlak) {
        if (!remove_flak(game, city, c)) {
            refuse_flak_order(game, c, Index);
            return;
        }
    } else {
        return;
    }
    show_flak(game, c);
}

void imgRepair_MouseUp(core::Game& game) {
    const int a = game.Selected_Target;
    if (!core::kLocations.contains(a) || game.Targets[a].Kind != core::kKindAirfield ||
        game.German_Command_Points < 1) {
        core::Play_SFX(game, core::kRefusalSound);
        return;
    }
    core::Target& field = game.Targets[a];
    if (field.Status >= kAirfieldIntact) return;
    field.Status = core::narrow<int16_t>(std::min(field.Status + kRepairStep, kAirfieldIntact));
    core::Send_Message(game, core::kKindJournalled, core::Airfield_Repair_Message(a, field.Status));
    campaign::Adjust_CommandPoints(game, core::kGerman, 1);
    Airfield_Info(game);
}

}  // namespace panels
