#include "core/startup.h"

#include <array>
#include <chrono>
#include <system_error>

#include "core/data_files.h"
#include "core/game.h"
#include "core/main_window/frm_qrv.h"
#include "core/new_game_setup.h"
#include "core/random.h"
#include "core/wait.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/sound.h"
#include "map/map_regions.h"
#include "panels/main_window_layout.h"
#include "platform/files/data_folder.h"
#include "platform/ui/application.h"

namespace core {

namespace {

namespace ui = platform::ui;

// The two kinds of beep: a failed first choice, and no log at all.
constexpr int kHighBeepHz = 1000, kHighBeepMs = 100;
constexpr int kLowBeepHz = 100, kLowBeepMs = 1000;

void beep(Game& game, int hz, int ms) {
    if (ui::Application* app = game.application()) app->backend().beep(hz, ms);
}

// Makes the folders the game writes into, so that the first autosave on a fresh machine has
// somewhere to go, and opens the log there.
bool open_log_in(Game& game, const std::filesystem::path& folder) {
    std::error_code error;
    if (!platform::files::ensure_folder(folder / "Data", error)) return false;
    platform::files::ensure_folder(folder / "Saved Games", error);
    return game.program_log().open(folder / "Data" / "Varnmoor.log");
}

}  // namespace

Startup_Environment Startup_Environment::From_System() {
    Startup_Environment environment;
    environment.first_choice = platform::files::xdg_data_folder();
    environment.fallback = platform::files::fallback_data_folder();
    return environment;
}

std::tm Local_Time(const Startup_Environment& environment) {
    if (environment.local_time) return environment.local_time();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string Date_Time_Group(const std::tm& time) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto two = [](int value) {
        const int v = value < 0 ? 0 : value % 100;
        return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    };
    const std::string digits = two(time.tm_mday) + two(time.tm_hour) + two(time.tm_min);
    const int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
    return digits + " " + kMonths[static_cast<size_t>(month)];
}

bool Open_Log_In_Data_Folder(Game& game, const Startup_Environment& environment) {
    std::optional<std::filesystem::path> first = environment.first_choice;
    const std::optional<std::filesystem::path>& fallback = environment.fallback;
    if (!first && !fallback) {
        // Tests and tools without a machine: the configured folder, or a log kept in memory.
        if (game.data_folder().empty()) {
            game.program_log().open_in_memory();
            game.Data_Folder.clear();
            return true;
        }
        first = game.data_folder();
    }
    if (first && open_log_in(game, *first)) {
        game.set_data_folder(*first);
        game.Data_Folder = first->string();
        return true;
    }
    beep(game, kHighBeepHz, kHighBeepMs);
    const std::filesystem::path second = fallback.value_or(std::filesystem::path());
    const bool opened = !second.empty() && open_log_in(game, second);
    if (!opened) {
        game.program_log().close();
        Wait_Milliseconds(game, 500);
        beep(game, kLowBeepHz, kLowBeepMs);
    }
    // The fallback is the data folder whether or not its log opened: preferences, the diary and
    // saved games are sought there.
    game.set_data_folder(second);
    game.Data_Folder = second.string();
    return opened;
}

bool Start_Program(frmQRV& window) {
    Game& game = window.game();
    ui::Application& app = window.app();
    Log& log = game.program_log();

    app.MousePointer(ui::MousePointer::Hourglass);
    game.Test_Level = 2;
    game.Version_String = "Version 1.1";
    game.Quitting = false;
    window.Hide();
    window.BackColor(platform::render::kBlack);

    Open_Log_In_Data_Folder(game, window.environment());
    const std::tm now = Local_Time(window.environment());
    Write_Log_Banner(log, game.Version_String, Date_Time_Group(now));
    // Where the logs, preferences, war diary and saved games of this run are.
    if (!game.Data_Folder.empty()) {
        log.write_line("Data Folder: " + game.Data_Folder);
        log.blank_line();
    }

    game.Tab_Char = "\t";
    game.Play_Sound = true;
    game.Play_Game_Videos = true;
    game.German_Units_Visible = true;
    game.Play_Opening_Video = true;
    game.Show_Gruppe_Ranges = true;
    game.German_Pause = false;
    Data_File_IO(game, kLoadPreferences);

    Randomize(game, static_cast<uint64_t>(now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec));
    game.Twips_Per_Pixel_X = ui::kTwipsPerPixel;
    game.Twips_Per_Pixel_Y = ui::kTwipsPerPixel;

    log.substep_begin("Initializing DirectSound...");
    if (!frontend::Init_DirectSound(game)) return false;

    // The opening video comes with the video player; until then the title always shows its
    // still picture, so no video lines are logged here.
    log.step_begin("Loading Splash Screen...");
    auto& title = app.load<frontend::frmQRVTitle>(game);
    title.Show();
    title.Centre_Title_Picture();
    // The title is up before the slow steps below, which run no event loop.
    title.Refresh();

    log.step_begin("Loading Game Objects...");
    window.Lay_Out_Main_Window();
    log.step_end("Game Objects are Loaded <<<<<");
    log.blank_line();

    game.Aircraft_File_Path = (game.install_folder() / "Data" / "Aircraft.dat").string();
    Data_File_IO(game, kLoadAircraftFile);
    Data_File_IO(game, kLoadEventsFile);

    game.Last_Folder = (game.data_folder() / "Saved Games").string();
    game.Last_Drive = game.Last_Folder;

    panels::imgMaxW_Click(game);

    Initialize_Game_Data(game);
    Start_New_Game(game);
    map::Build_Map_Regions(game);
    game.Auto_Games_Played = 0;
    log.write_line("***** GAME IS LOADED *****");
    return true;
}

}  // namespace core
