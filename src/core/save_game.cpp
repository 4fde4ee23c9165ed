#include "core/save_game.h"

#include <optional>
#include <utility>
#include <vector>

#include "campaign/new_aircraft.h"
#include "campaign/victory.h"
#include "core/game.h"
#include "core/log.h"
#include "core/map_marks.h"
#include "core/messages.h"
#include "core/notices.h"
#include "core/numbers.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "core/video_clips.h"
#include "platform/files/text_file.h"
#include "simulation/clock.h"
#include "simulation/weather.h"

namespace core {

namespace {

void trace_block_10(Game& game, const GameState& s) {
    Log_Trace(game, "^^^^^^ BCpoints: " + Str(s.British_Command_Points));
    Log_Trace(game, "^^^^^^ GCPoints: " + Str(s.German_Command_Points));
    Log_Trace(game, "^^^^^^ AcresF: " + Str(s.AcresF));
    Log_Trace(game, "^^^^^^ AIFighterF: " + Str(s.AI_Fighter_Factor));
    Log_Trace(game, "^^^^^^ IntelCoup: " + Str(s.Intel_Coup));
    Log_Trace(game, "^^^^^^ NF Ammo: " + Str(s.NF_Ammo));
}

std::string failure_line(const GameFileFailure& failure) {
    std::string line = "File Error at " + std::to_string(failure.block) + "!";
    if (failure.block >= 4 && failure.block <= 9) line += " -- b# " + Str(failure.record);
    return line;
}

}  // namespace

bool Load_Game_Text(Game& game, std::string_view bytes, const std::string& path_text) {
    GameState staging = game.state();
    const GameFileReadResult result = Read_Game_File_Text(staging, bytes);
    if (result.block10_read) trace_block_10(game, staging);
    if (result.failure) {
        if (!result.failure->field.empty())
            Log_Trace(game, "Out of range: " + result.failure->field);
        Log_Trace(game, failure_line(*result.failure));
        Show_File_Error(game, "Cannot load ... " + path_text);
        return false;
    }

    game.state() = std::move(staging);
    game.next_game_generation();
    Stop_Video(game);
    for (int t : kLocations) {
        const int kind = game.Targets[t].Kind;
        if (kind >= kKindAirfield && kind <= kKindFlakSite) Refresh_Location_Marks(game, t);
    }
    // The clock, the date and the day or night maps follow the loaded time; the night's length
    // and sunset pulse, which are not saved, follow the loaded week.
    simulation::Restore_Sun_Pulses(game);
    simulation::Update_Clock_Display(game);
    Clear_Messages(game);
    // Neither the points and level nor the week's production models are saved.
    campaign::Victory_Status(game);
    campaign::Set_Current_Models(game);
    Log_Trace(game, "@@@@@@@@@@@@ Load Game !!");
    Log_Trace(game, path_text + " is loaded.");
    return true;
}

bool Load_Game_File(Game& game, const std::filesystem::path& path) {
    const std::string path_text = path.string();
    Log_Trace(game, "** Game File...");
    Log_Trace(game, "Loading.... " + Trim(path_text));
    const std::optional<std::string> bytes = platform::files::read_file(path, kMaxGameFileBytes);
    if (!bytes) {
        Log_Trace(game, "File Error: " + path_text);
        Show_File_Error(game, "Cannot load ... " + path_text);
        return false;
    }
    return Load_Game_Text(game, *bytes, Trim(path_text));
}

bool Save_Game_File(Game& game, const std::filesystem::path& path) {
    const std::string path_text = path.string();
    Log_Trace(game, "** Game File...");
    Log_Trace(game, "Saving.... " + Trim(path_text));
    game.Game_File_Path = path_text;
    std::vector<std::string> held;
    const std::string text = Game_File_Text(game.state(), path_text, &held);
    for (const std::string& line : held) game.program_log().write_line(line);
    trace_block_10(game, game.state());
    if (!platform::files::write_file_atomic(path, text)) {
        Log_Trace(game, "File Error: " + path_text);
        Show_File_Error(game, "Cannot save ... " + path_text);
        return false;
    }
    Clear_Messages(game);
    Log_Trace(game, Trim(path_text) + " is saved.");
    return true;
}

bool Game_File(Game& game, int mode, const std::filesystem::path& path) {
    if (mode == kGameFileLoad) return Load_Game_File(game, path);
    if (mode == kGameFileSave) return Save_Game_File(game, path);
    return false;
}

}  // namespace core
