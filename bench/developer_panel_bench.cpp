// The developer panel at test level 0: a click's handler on the main window, headless (the
// pulse length, the computer opponent, the side change with its airfield check, the planning
// layout with the game analysis, the location dump with its map mode), and the two dumps of the
// starting scenario written to a program log on disk. Aims: a handler within one frame (16 ms),
// each dump under 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../tests/support/fixture_night.h"
#include "core/game.h"
#include "core/startup.h"
#include "devtools/logic/developer_dumps.h"
#include "frontend/application_loop.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/load_main_window.h"
#include "platform/audio/null_device.h"
#include "platform/backend/headless.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

// The main window loaded as `varnmoor --test-level 0` loads it, over the starting scenario in
// the planning phase of a game against the computer.
class DeveloperWindow {
public:
    DeveloperWindow() {
        fs::remove_all(m_root);
        m_environment.first_choice = m_root;
        window = &panels::Load_Main_Window(app, game, m_environment,
                                           core::Parse_Command_Line({"--test-level", "0"}));
        for (platform::ui::Form* form : app.forms()) {
            if (form != window) form->Hide();
        }
        window->Show();
        test_support::Start_Without_Windows(game);
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
        game.AI_Side = core::kGerman;
        game.Game_State = core::kStatePlanning;
        game.Game_Speed = 1000;
        app.render_frame();
    }
    ~DeveloperWindow() { fs::remove_all(m_root); }

private:
    fs::path m_root = fs::temp_directory_path() / "varnmoor_developer_panel_bench";
    core::Startup_Environment m_environment;
    platform::audio::NullDevice m_device;
    platform::backend::HeadlessBackend m_backend;
    platform::render::FontCache m_fonts;
    platform::resources::ResourceStore m_pictures{VARNMOOR_GAME_DIR};

public:
    platform::ui::Application app{m_backend, m_fonts, m_pictures};

private:
    frontend::ApplicationLoop m_loop{app};
    // Filled before the game is made from it.
    core::GameConfig m_config = [this] {
        core::GameConfig config;
        config.event_loop = &m_loop;
        config.audio_device = &m_device;
        config.install_folder = VARNMOOR_GAME_DIR;
        return config;
    }();

public:
    core::Game game{m_config};
    panels::frmQRV* window = nullptr;
};

void label_per_round(benchmark::State& state, double total_ms, const char* what) {
    char label[96];
    std::snprintf(label, sizeof label, "%.3f ms %s",
                  total_ms / static_cast<double>(std::max<int64_t>(state.iterations(), 1)), what);
    state.SetLabel(label);
}

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

struct Handler {
    const char* name;
    std::function<void(panels::frmQRV&)> click;
};

const std::vector<Handler>& handlers() {
    static const std::vector<Handler> list = {
        {"Pulse Length", [](panels::frmQRV& w) { w.Command2.Click(); }},
        {"AI-Off and AI-On",
         [](panels::frmQRV& w) {
             w.Command19.Click(1);
             w.Command19.Click(2);
         }},
        {"side change",
         [](panels::frmQRV& w) {
             w.Command13.Click(2);
             w.Command13.Click(1);
         }},
        {"Planning", [](panels::frmQRV& w) { w.Command16.Click(); }},
        {"Target Editor", [](panels::frmQRV& w) { w.Command3.Click(); }},
    };
    return list;
}

// One handler of the panel, called as its click calls it.
void BM_DeveloperPanelClick(benchmark::State& state) {
    const Handler& handler = handlers()[static_cast<size_t>(state.range(0))];
    DeveloperWindow developer;
    const fs::path log_path = developer.game.program_log().path();
    double total_ms = 0;
    int64_t round = 0;
    for (auto _ : state) {
        // The program log keeps every line in memory as well: opened again now and then.
        if (++round % 200 == 0) {
            state.PauseTiming();
            if (!log_path.empty()) developer.game.program_log().open(log_path);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        handler.click(*developer.window);
        total_ms += ms_since(start);
    }
    const std::string what = std::string("per click of ") + handler.name;
    label_per_round(state, total_ms, what.c_str());
}
BENCHMARK(BM_DeveloperPanelClick)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The two dumps of the starting scenario written to a program log on disk.
void dump_benchmark(benchmark::State& state, void (*dump)(core::Game&), const char* what) {
    DeveloperWindow developer;
    core::Log& log = developer.game.program_log();
    const fs::path log_path = log.path();
    double total_ms = 0;
    int64_t round = 0;
    for (auto _ : state) {
        if (++round % 200 == 0) {
            state.PauseTiming();
            if (!log_path.empty()) log.open(log_path);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        dump(developer.game);
        total_ms += ms_since(start);
    }
    // The lines of one dump, written once more outside the timing.
    const std::size_t before = log.lines().size();
    dump(developer.game);
    const std::string label =
        std::string(what) + " of " + std::to_string(log.lines().size() - before) + " lines";
    label_per_round(state, total_ms, label.c_str());
}

void BM_LocationDump(benchmark::State& state) {
    dump_benchmark(state, devtools::Write_Location_Dump, "per location dump");
}
BENCHMARK(BM_LocationDump)->Unit(benchmark::kMillisecond);

void BM_UnitDump(benchmark::State& state) {
    dump_benchmark(state, devtools::Write_Unit_Dump, "per unit dump");
}
BENCHMARK(BM_UnitDump)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
