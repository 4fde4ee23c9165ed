#include "panels/main_window/program_start.h"

#include <ctime>

#include "core/ai_log.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/sound_effects.h"
#include "core/startup.h"
#include "frontend/frm_qrv_title.h"
#include "game/new_game_setup.h"
#include "map/logic/map_regions.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window_layout.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;

bool Start_Program(frmQRV& window) {
    core::Game& game = window.game();
    ui::Application& app = window.app();
    core::Log& log = game.program_log();

    app.MousePointer(ui::MousePointer::Hourglass);
    game.Test_Level = 2;
    if (window.environment().test_level) {
        game.Test_Level = static_cast<int16_t>(*window.environment().test_level);
    }
    game.Version_String = "Version 1.1";
    game.Quitting = false;
    window.Hide();
    window.BackColor(platform::render::kBlack);

    core::Open_Log_In_Data_Folder(game, window.environment());
    const std::tm now = core::Local_Time(window.environment());
    core::Write_Log_Banner(log, game.Version_String, core::Date_Time_Group(now));
    // Where the logs, preferences, war diary and saved games of this run are.
    if (!game.Data_Folder.empty()) {
        log.write_line("Data Folder: " + game.Data_Folder);
        log.blank_line();
    }
    // The developer's levels keep the computer opponent's log of its decisions.
    if (game.Test_Level < 1) core::Open_AI_Log(game, core::Date_Time_Group(now));

    game.Tab_Char = "\t";
    game.Play_Sound = true;
    game.Play_Game_Videos = true;
    game.German_Units_Visible = true;
    game.Play_Opening_Video = true;
    game.Show_Gruppe_Ranges = true;
    game.German_Pause = false;
    core::Data_File_IO(game, core::kLoadPreferences);

    core::Randomize(game, static_cast<uint64_t>(now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec));
    game.Twips_Per_Pixel_X = ui::kTwipsPerPixel;
    game.Twips_Per_Pixel_Y = ui::kTwipsPerPixel;

    log.substep_begin("Initializing DirectSound...");
    if (!core::Init_DirectSound(game)) return false;

    log.step_begin("Loading Splash Screen...");
    auto& title = app.load<frontend::frmQRVTitle>(game);
    if (title.Video_Playing()) {
        title.imgTitle.Visible(false);
        title.lblVersion.Visible(false);
        title.Show();
        log.step_begin("Opening Video Graphics Data...");
        log.write_line("  Video Size:  " + core::Str(title.picVideo.Height()) + " x " +
                       core::Str(title.picVideo.Width()) + " pixels");
        log.write_line("  Screen Size: " + core::Str(title.ScaleHeight()) + " x " +
                       core::Str(title.ScaleWidth()) + " pixels");
        log.blank_line();
    } else {
        title.Show();
        title.Centre_Title_Picture();
    }
    // The title is up before the slow steps below, which run no event loop.
    title.Refresh();

    log.step_begin("Loading Game Objects...");
    window.Lay_Out_Main_Window();
    log.step_end("Game Objects are Loaded <<<<<");
    log.blank_line();

    game.Aircraft_File_Path = (game.install_folder() / "Data" / "Aircraft.dat").string();
    core::Data_File_IO(game, core::kLoadAircraftFile);
    core::Data_File_IO(game, core::kLoadEventsFile);

    game.Last_Folder = (game.data_folder() / "Saved Games").string();
    game.Last_Drive = game.Last_Folder;

    imgMaxW_Click(window);

    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
    map::Build_Map_Regions(game);
    game.Auto_Games_Played = 0;
    log.write_line("***** GAME IS LOADED *****");
    return true;
}

}  // namespace panels
