#include "panels/logic/unit_stepping.h"

#include "core/game.h"
#include "core/utilities.h"
#include "map/logic/mission_icons.h"
#include "panels/logic/unit_and_raid_panels.h"

namespace panels {
namespace {

// The starting unit comes up as the 200th candidate and its neighbour once more as the 201st.
constexpr int kMostSteps = 201;

int stepped(int unit, int direction) {
    const int next = unit + direction;
    if (next > core::kUnits.last) return 1;
    if (next < 1) return core::kUnits.last;
    return next;
}

// A Gruppe of the player's side in service, sorted into the selected tab. Only the Gruppen 1..30
// have a sortie to sort them by: squadrons never pass.
bool passes(const core::Game& game, int unit) {
    if (!core::kGermanSorties.contains(unit)) return false;
    if (!core::Unit_Available(game, unit, game.Player_Side)) return false;
    if (!Has_Tab_Status(game.Units[unit].Status)) return false;
    return Unit_Tab(game.Missions[unit].Activity) == game.Alert_Tab;
}

void step_unit(core::Game& game, int direction) {
    if (game.Game_State == core::kStatePlanning) return;
    if (game.Current_Unit < 1 || game.Current_Unit > core::kUnits.last) return;
    if (game.Game_State == core::kStateUnitEditor) {
        for (int n = 0; n < kMostSteps; ++n) {
            game.Current_Unit = static_cast<int16_t>(stepped(game.Current_Unit, direction));
            const core::Unit& u = game.Units[game.Current_Unit];
            if (u.In_Use > 0 && u.Side == game.Player_Side) {
                Get_Unit(game, game.Current_Unit, 1);
                return;
            }
        }
        return;
    }
    const int start = game.Current_Unit;
    game.Last_Selected_Unit = game.Current_Unit;
    int candidate = start;
    for (int n = 0; n < kMostSteps; ++n) {
        candidate = stepped(candidate, direction);
        if (!passes(game, candidate)) continue;
        game.Current_Unit = static_cast<int16_t>(candidate);
        // The Gruppe shown before loses its selected icon.
        if (core::kGermanSorties.contains(game.Last_Selected_Unit)) {
            map::Raid_Icon(game, game.Last_Selected_Unit);
        }
        Get_Unit(game, game.Current_Unit, 1);
        return;
    }
    // Nothing in the tab: the unit shown stays the one the orders act on.
}

}  // namespace

void Previous_Unit(core::Game& game) {
    step_unit(game, -1);
}

void Next_Unit(core::Game& game) {
    step_unit(game, +1);
}

}  // namespace panels
