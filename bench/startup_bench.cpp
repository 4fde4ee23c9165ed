// Start-up to the title screen: everything the program does before the player sees the title,
// on the headless window system (fonts, pictures, data files, the starting scenario, the main
// window's control arrays and the first frame).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/audio/null_device.h"
#include "platform/backend/headless.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace {
namespace VARNMOOR_UNITY_ID {

void BM_StartupToTitle(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "varnmoor_startup_bench";
    for (auto _ : state) {
        std::filesystem::remove_all(root);
        core::Startup_Environment environment;
        environment.first_choice = root;
        platform::audio::NullDevice device;
        platform::backend::HeadlessBackend backend;
        platform::render::FontCache fonts;
        platform::resources::ResourceStore pictures{VARNMOOR_GAME_DIR};
        platform::ui::Application app{backend, fonts, pictures};
        frontend::ApplicationLoop loop{app};
        core::GameConfig config;
        config.event_loop = &loop;
        config.audio_device = &device;
        config.install_folder = VARNMOOR_GAME_DIR;
        core::Game game{config};
        app.load<panels::frmQRV>(game, environment);
        benchmark::DoNotOptimize(app.render_frame());
    }
    std::filesystem::remove_all(root);
    state.SetLabel("start-up to the title screen, first frame drawn");
}
BENCHMARK(BM_StartupToTitle)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
