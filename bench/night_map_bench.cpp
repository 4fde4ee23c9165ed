// The busy night map: the main window laid out for the German player's night with all 45 flights
// in the air (icons and heading lines on both maps), the 100 labelled locations of the starting
// scenario, a planned route, the radar arcs, a range ring and the overview's boxes. Each timed
// round makes one pulse's map calls (every flight placed and given its icon, the overview boxes,
// the Gruppe counts) and then composes the frame, headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "core/game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "map/logic/flight_map.h"
#include "map/logic/map_display.h"
#include "map/logic/night_map.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/audio/null_device.h"
#include "platform/backend/headless.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"
#include "simulation/map_position.h"

namespace {
namespace VARNMOOR_UNITY_ID {

// Fills every mission slot with a flight in the air: Gruppen 1..30 as sorties of both kinds, some
// patrolling, slots 31..45 as plotted British raids of every type, spread over the map.
void fill_the_sky(core::Game& game) {
    for (int slot : core::kMissionSlots) {
        core::Mission& m = game.Missions[slot];
        const bool raid = core::kBritishRaids.contains(slot);
        m.Side = static_cast<int16_t>(raid ? core::kBritish : core::kGerman);
        m.Mission_Type = static_cast<int16_t>(
            raid ? core::kMissionMainForce + slot % 5
                 : (slot % 4 == 0 ? core::kMissionWildeSau : core::kMissionGermanNightfighter));
        m.Activity =
            static_cast<int16_t>(slot % 3 == 0 ? core::kActivityPatrolling : core::kActivityFlying);
        m.Plotted = 1;
        m.Identified = static_cast<int16_t>(slot % 2);
        m.Attackers = static_cast<int16_t>(slot % 4 == 1 ? 1 : 0);
        m.X = static_cast<float>(300 + (slot * 137) % 1300);
        m.Y = static_cast<float>(250 + (slot * 89) % 1100);
        m.Dest_X = m.X + 100;
        m.Dest_Y = m.Y + 60;
        m.Fuel = 14;
        m.Pulses_Flown = 3;
    }
    core::Mission& planned = game.Missions[31];
    planned.Target_X = 1150;
    planned.Target_Y = 820;
    const float waypoints[6][2] = {{450, 600},  {700, 650}, {950, 740},
                                   {1000, 900}, {700, 860}, {420, 700}};
    float* fields[6][2] = {
        {&planned.Waypoint1_X, &planned.Waypoint1_Y}, {&planned.Waypoint2_X, &planned.Waypoint2_Y},
        {&planned.Waypoint3_X, &planned.Waypoint3_Y}, {&planned.Waypoint4_X, &planned.Waypoint4_Y},
        {&planned.Waypoint5_X, &planned.Waypoint5_Y}, {&planned.Waypoint6_X, &planned.Waypoint6_Y}};
    for (int k = 0; k < 6; ++k) {
        *fields[k][0] = waypoints[k][0];
        *fields[k][1] = waypoints[k][1];
    }
}

// The selected Gruppe, committed and flying: its ring follows its sortie.
void commit_selected_gruppe(core::Game& game, int unit) {
    core::Unit& u = game.Units[unit];
    u.Status = core::kStatusCommitted;
    if (u.Airfield == 0) u.Airfield = 1;
    game.Current_Unit = static_cast<int16_t>(unit);
    game.Show_Gruppe_Ranges = true;
}

// Three radar arcs on both maps, as the map keeps them round the radar sites.
void draw_arcs(panels::frmQRV& w, const core::Game& game) {
    const platform::render::Color arc_ink = platform::render::rgb(128, 0, 0);
    for (int site : {83, 84, 85}) {
        const core::Target& t = game.Targets[site];
        w.picMap.Circle(t.X, t.Y, 300, arc_ink, 0.2, std::numbers::pi - 0.2);
        w.picMap2.Circle(t.X / 2, t.Y / 2, 150, arc_ink, 0.2, std::numbers::pi - 0.2);
    }
}

// The main window of a headless program, laid out for the German player's busy night.
class BusyNight {
public:
    BusyNight() {
        std::filesystem::remove_all(m_root);
        m_environment.first_choice = m_root;
        m_config.event_loop = &m_loop;
        m_config.audio_device = &m_device;
        m_config.install_folder = VARNMOOR_GAME_DIR;
        panels::frmQRV& w = app.load<panels::frmQRV>(game, m_environment);
        // Only the main window: the title and the set-up menu are behind the player by night.
        for (platform::ui::Form* form : app.forms()) {
            if (form != &w) form->Hide();
        }
        w.Show();
        game.Player_Side = core::kGerman;
        game.Game_Mode = core::kModeComputer;
        game.Game_State = core::kStateNightRunning;
        game.Day_Night = "Night";
        map::Load_Map(game);
        w.select_side();
        w.lay_out_for_phase();
        fill_the_sky(game);
        commit_selected_gruppe(game, 2);
        pulse_map_calls();
        w.show_raid_route(31, *map::Raid_Route_Of(game, 31));
        draw_arcs(w, game);
        app.render_frame();  // the first frame fills the font cache and decodes the pictures
    }
    ~BusyNight() { std::filesystem::remove_all(m_root); }

    // One pulse's calls to the maps once the flights have moved. The journal would grow by a
    // message a flight each pulse; it is emptied, as a night of 97 pulses is far from full.
    void pulse_map_calls() {
        for (int slot : core::kMissionSlots) simulation::Update_Raid_Position(game, slot);
        map::Draw_SUnits(game);
        map::Count_Fighter_Units(game);
        game.Replay_List.resize(1);
        game.Replay_Count = 0;
    }

private:
    std::filesystem::path m_root =
        std::filesystem::temp_directory_path() / "varnmoor_night_map_bench";
    core::Startup_Environment m_environment;
    platform::audio::NullDevice m_device;
    platform::backend::HeadlessBackend m_backend;
    platform::render::FontCache m_fonts;
    platform::resources::ResourceStore m_pictures{VARNMOOR_GAME_DIR};

public:
    platform::ui::Application app{m_backend, m_fonts, m_pictures};

private:
    frontend::ApplicationLoop m_loop{app};
    core::GameConfig m_config;

public:
    core::Game game{m_config};
};

void label_per_round(benchmark::State& state, std::chrono::steady_clock::time_point start,
                     const char* what) {
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    char label[96];
    std::snprintf(label, sizeof label, "%.3f ms %s",
                  spent.count() / static_cast<double>(std::max<int64_t>(state.iterations(), 1)),
                  what);
    state.SetLabel(label);
}

// The frame composed after each pulse's map calls (the calls themselves not timed).
void BM_NightMapFrame(benchmark::State& state) {
    BusyNight night;
    double frame_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        night.pulse_map_calls();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(night.app.render_frame().data());
        frame_ms +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    char label[64];
    std::snprintf(label, sizeof label, "%.3f ms per frame",
                  frame_ms / static_cast<double>(std::max<int64_t>(state.iterations(), 1)));
    state.SetLabel(label);
}
BENCHMARK(BM_NightMapFrame)->Unit(benchmark::kMillisecond);

// One pulse's map calls alone: 45 flights placed and given their icons (with the selected
// Gruppe's ring and the icons' messages), the overview boxes and the Gruppe counts.
void BM_NightMapCalls(benchmark::State& state) {
    BusyNight night;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) night.pulse_map_calls();
    label_per_round(state, start, "per pulse's map calls");
}
BENCHMARK(BM_NightMapCalls)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
