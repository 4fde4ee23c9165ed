#include "map/orders/raid_selection.h"

#include "core/game.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "map/logic/map_display.h"
#include "map/logic/raid_display.h"
#include "map/orders/raid_planner.h"

namespace map {

namespace {

// A search for a raid to show gives up after this many slots.
constexpr int kRaidSearchSteps = 46;

// The route texts of raid `mission` in the raid panel, and while the British player's planner is
// open in the planner too, with the squadrons that can fly the route now; the route drawn.
void show_route(core::Game& game, int mission, const simulation::Raid_Route_Texts& texts) {
    const bool planner_open =
        game.Player_Side == core::kBritish && game.Game_State == core::kStateRaidPlanner;
    core::MainWindowView& view = game.views().main_window();
    if (planner_open) view.show_planner_route_texts(texts);
    view.show_raid_route_texts(texts);
    view.set_developer_title(texts.lblMenu0);
    Draw_Raid_Route(game, mission, -1);
    if (planner_open) Get_Available_Units(game, mission);
}

// Steps the selection one slot at a time until a raid that may be shown, or gives up.
void step_raid_selection(core::Game& game, int direction) {
    game.Previous_Mission = game.Current_Mission;
    bool found = false;
    for (int tried = 0; tried < kRaidSearchSteps && !found; ++tried) {
        int slot = game.Current_Mission + direction;
        if (direction > 0 && slot > core::kBritishRaids.last) slot = core::kBritishRaids.first;
        if (direction < 0 && slot < core::kBritishRaids.first) slot = core::kBritishRaids.last;
        game.Current_Mission = core::narrow<int16_t>(slot);
        const core::Mission& mission = game.Missions[slot];
        if (mission.Side <= 0) continue;
        if (game.Player_Side == core::kBritish) {
            Show_Raid_Distance(game, slot);
            found = true;
        } else {
            // The German side sees only the raids its radar has plotted.
            found = mission.Plotted > 0;
        }
    }
    if (!found) return;
    Get_Raid(game, game.Current_Mission);
    if (game.Player_Side == core::kBritish) Draw_Raid_Route(game, game.Current_Mission, -1);
}

}  // namespace

std::optional<simulation::Raid_Route_Texts> Calc_Raid_Distance(core::Game& game, int mission) {
    const std::optional<simulation::Raid_Route_Texts> measured =
        simulation::Measure_Raid_Route(game, mission);
    if (!measured) return std::nullopt;
    show_route(game, mission, *measured);
    return measured;
}

void Show_Raid_Distance(core::Game& game, int mission) {
    const std::optional<simulation::Raid_Route_Measure> measured =
        simulation::Raid_Route_Measure_Of(game, mission);
    if (!measured) return;
    // The raid's report tells the time the panel shows, also for a raid loaded from a saved
    // game, which keeps no time over target.
    game.Missions[mission].Time_Over_Target = measured->Time_Over_Target;
    show_route(game, mission, measured->texts);
}

void Next_Raid(core::Game& game) {
    step_raid_selection(game, +1);
}

void Previous_Raid(core::Game& game) {
    step_raid_selection(game, -1);
}

}  // namespace map
