// The campaign status after the last week: the main window's status screen with the mission
// results report beside a full 44-week chart (five lines, leaders, dots, 44 bomb markers and
// illumination numbers, the tags and die-roll averages). Each timed round composes the 1024 x
// 768 frame, headless; a second benchmark times the chart's full showing itself. Aim: a frame
// under 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "core/game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "panels/logic/mission_results.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/audio/null_device.h"
#include "platform/backend/headless.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace {
namespace VARNMOOR_UNITY_ID {

// Weeks 1..44 played, with statistics that rise and fall, and a night of three raids.
void fill_the_campaign(core::Game& game) {
    for (int week : core::kCampaignWeeks) {
        core::Week_Stats& w = game.Campaign_Weeks[week];
        w.Sorties = static_cast<int16_t>(500 + (week * 137) % 900);
        w.British_Loss_Rate = 3.0F + static_cast<float>(week % 5) * 0.7F;
        w.Night_Loss_Rate = 1.5F + static_cast<float>((week * 7) % 11);
        w.Area_Destroyed = 350 * week;
        w.Victory_Points = static_cast<int16_t>(32 * week);
        w.Illumination = static_cast<int16_t>((week * 23) % 100);
        w.Raid_Targets[1] = static_cast<int16_t>(1 + week % 40);
    }
    game.Current_Week = 45;
    game.Victory_Points = 1400;
    game.Raid_Results.assign(1, core::Raid_Result{});
    for (int n = 0; n < 3; ++n) {
        core::Raid_Result r;
        r.Mission_Type = 1;
        r.Target = static_cast<int16_t>(5 + n);
        r.Bomb_Damage = static_cast<int16_t>(120 * (n + 1));
        r.Aircraft = 180;
        game.Raid_Results.push_back(r);
    }
    game.Raid_Result_Count = 3;
    game.Result_Page = 1;
    game.Main_Force_Roll_Total = 346;
    game.Main_Force_Roll_Count = 100;
}

class CampaignStatus {
public:
    CampaignStatus() {
        std::filesystem::remove_all(m_root);
        m_environment.first_choice = m_root;
        m_config.event_loop = &m_loop;
        m_config.audio_device = &m_device;
        m_config.install_folder = VARNMOOR_GAME_DIR;
        window = &app.load<panels::frmQRV>(game, m_environment);
        for (platform::ui::Form* form : app.forms()) {
            if (form != window) form->Hide();
        }
        window->Show();
        game.Player_Side = core::kBritish;
        game.Game_Mode = core::kModeComputer;
        fill_the_campaign(game);
        window->picVStatus.Visible(true);
        window->picVStatus.ZOrder(0);
        panels::Mission_Results(game, 1);
        app.render_frame();  // the first frame fills the font cache and decodes the pictures
    }
    ~CampaignStatus() { std::filesystem::remove_all(m_root); }

private:
    std::filesystem::path m_root =
        std::filesystem::temp_directory_path() / "varnmoor_campaign_status_bench";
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
    panels::frmQRV* window = nullptr;
};

void label_per_round(benchmark::State& state, double total_ms, const char* what) {
    char label[96];
    std::snprintf(label, sizeof label, "%.3f ms %s",
                  total_ms / static_cast<double>(std::max<int64_t>(state.iterations(), 1)), what);
    state.SetLabel(label);
}

void BM_CampaignStatusFrame(benchmark::State& state) {
    CampaignStatus status;
    double total_ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(status.app.render_frame().data());
        total_ms +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    label_per_round(state, total_ms, "per frame");
}
BENCHMARK(BM_CampaignStatusFrame)->Unit(benchmark::kMillisecond);

// The full showing: the report, the chart cleared and drawn again, the markers and labels.
void BM_CampaignChartShowing(benchmark::State& state) {
    CampaignStatus status;
    double total_ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        panels::Mission_Results(status.game, 1);
        total_ms +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    label_per_round(state, total_ms, "per full showing");
}
BENCHMARK(BM_CampaignChartShowing)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
