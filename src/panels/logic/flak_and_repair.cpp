#include "panels/logic/flak_and_repair.h"

#include <algorithm>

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
    if (game.Flak_Reserves <= 0 || city.Flak_Strength >= kCityFlakLimit) return false;
    game.Flak_Reserves = core::narrow<int16_t>(game.Flak_Reserves - 1);
    city.Flak_Strength = core::narrow<int16_t>(city.Flak_Strength + 1);
    city.Flak_Max = core::narrow<int16_t>(city.Flak_Max + 1);
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Flak_Added_Message(c));
    }
    return true;
}

bool remove_flak(core::Game& game, core::Target& city, int c) {
    if (city.Flak_Strength <= 1 || game.Flak_In_Transit >= game.Flak_Transit_Limit ||
        city.Flak_Strength - 1 < city.Flak_Max / 2) {
        return false;
    }
    game.Flak_In_Transit = core::narrow<int16_t>(game.Flak_In_Transit + 1);
    city.Flak_Strength = core::narrow<int16_t>(city.Flak_Strength - 1);
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Flak_Removed_Message(c));
    }
    return true;
}

}  // namespace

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
        if (!add_flak(game, city, c)) core::Play_SFX(game, core::kRefusalSound);
    } else if (Index == kRemoveFlak) {
        if (!remove_flak(game, city, c)) {
            core::Play_SFX(game, core::kRefusalSound);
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
