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

void imgRaid_Click(core::Game& game) {
    if (game.Pending_Action != kInterceptMode || game.Player_Side != core::kGerman) return;
    const int r = game.Current_Mission;
    const int u = game.Current_Unit;
    if (!core::kBritishRaids.contains(r) ||
        game.Missions[r].Activity < kFirstInterceptableActivity || game.Missions[r].Plotted == 0) {
        core::Play_SFX(game, kRaidRefusalSound);
        return;
    }
    if (game.Missions[r].Side == game.Player_Side) {
        game.Pending_Action = 0;
        map::Load_Cursor(game, core::kNormalCursor);
        return;
    }
    // Only a Gruppe has a sortie to send.
    if (!core::kGermanSorties.contains(u)) {
        core::Play_SFX(game, kRaidRefusalSound);
        return;
    }
    Order_Gruppe_Intercept(game, u, r);
    core::Play_SFX(
        game, core::Has_SingleEngine(game, u) ? core::kSingleEngineSound : core::kTwinEngineSound);
    map::Get_Raid(game, r);
}

}  // namespace panels
