#include <string>

#include "core/game.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "core/views.h"
#include "map/logic/map_display.h"
#include "map/logic/raid_display.h"
#include "panels/logic/fighter_orders.h"
#include "panels/logic/unit_and_raid_panels.h"

namespace panels {
namespace {

constexpr int kRaidRefusalSound = 101;
// Pending_Action of the map's intercept mode.
constexpr int kInterceptMode = 50;
// A raid assembled and on its way: the first activity the German player may intercept.
constexpr int kFirstInterceptableActivity = 6;

}  // namespace

std::string Raid_Intercept_Refusal(const core::GameState& state, int raid, int unit) {
    if (!core::kBritishRaids.contains(raid)) return "Pick a raid to intercept first.";
    const core::Mission& m = state.Missions[raid];
    if (m.Plotted == 0) {
        return "This raid is not plotted yet: no Gruppe can be sent against it.";
    }
    if (m.Activity < kFirstInterceptableActivity) {
        return "This raid is still forming up: a Gruppe can go once it is on its way.";
    }
    if (!core::kGermanSorties.contains(unit)) return "Pick a Gruppe to send first.";
    return {};
}

bool Raid_Can_Be_Attacked(const core::GameState& state, int raid) {
    if (!core::kBritishRaids.contains(raid)) return false;
    const core::Mission& m = state.Missions[raid];
    return m.Plotted != 0 && m.Activity >= kFirstInterceptableActivity;
}

Raid_Word_Stance Raid_Word_Stance_Of(const core::GameState& state, int slot) {
    if (!core::kBritishRaids.contains(slot)) return {slot, false, false};
    const core::Mission& m = state.Missions[slot];
    return {slot, m.Plotted != 0, m.Activity < kFirstInterceptableActivity};
}

void imgRaid_Click(core::Game& game) {
    if (game.Pending_Action != kInterceptMode || game.Player_Side != core::kGerman) return;
    const int r = game.Current_Mission;
    const int u = game.Current_Unit;
    // A refusal is heard and said: over the raid's lines while they are unknown or of no use,
    // on the status line when the raid could be attacked and only the Gruppe is missing.
    const auto refuse = [&game, r, u] {
        core::Play_SFX(game, kRaidRefusalSound);
        const std::string word = Raid_Intercept_Refusal(game, r, u);
        core::MainWindowView& window = game.views().main_window();
        if (Raid_Can_Be_Attacked(game, r)) {
            window.show_status_note(word);
        } else {
            window.show_raid_refusal(word);
        }
    };
    if (!Raid_Can_Be_Attacked(game, r)) {
        refuse();
        return;
    }
    if (game.Missions[r].Side == game.Player_Side) {
        game.Pending_Action = 0;
        map::Load_Cursor(game, core::kNormalCursor);
        return;
    }
    // Only a Gruppe has a sortie to send.
    if (!core::kGermanSorties.contains(u)) {
        refuse();
        return;
    }
    Order_Gruppe_Intercept(game, u, r);
    core::Play_SFX(
        game, core::Has_SingleEngine(game, u) ? core::kSingleEngineSound : core::kTwinEngineSound);
    map::Get_Raid(game, r);
}

}  // namespace panels
