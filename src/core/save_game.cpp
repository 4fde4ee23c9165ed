#include "core/save_game.h"

#include <string>
#include <vector>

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

namespace core {

void Trace_Block_10(Game& game, const GameState& s) {
    Log_Trace(game, "^^^^^^ BCpoints: " + Str(s.British_Command_Points));
    Log_Trace(game, "^^^^^^ GCPoints: " + Str(s.German_Command_Points));
    Log_Trace(game, "^^^^^^ AcresF: " + Str(s.AcresF));
    Log_Trace(game, "^^^^^^ AIFighterF: " + Str(s.AI_Fighter_Factor));
    Log_Trace(game, "^^^^^^ IntelCoup: " + Str(s.Intel_Coup));
    Log_Trace(game, "^^^^^^ NF Ammo: " + Str(s.NF_Ammo));
}

bool Save_Game_File(Game& game, const std::filesystem::path& path) {
    const std::string path_text = path.string();
    Log_Trace(game, "** Game File...");
    Log_Trace(game, "Saving.... " + Trim(path_text));
    game.Game_File_Path = path_text;
    std::vector<std::string> held;
    // The file may go to another computer (a turn by e-mail, a game sent to the other player):
    // it names itself, not the folder it was saved in. It carries the generator, so that the
    // game draws the same from it wherever and however often it is loaded.
    const RandomState generator = game.random().state();
    const std::string text =
        Game_File_Text(game.state(), path.filename().string(), &held, &generator);
    for (const std::string& line : held) game.program_log().write_line(line);
    Trace_Block_10(game, game.state());
    if (!platform::files::write_file_atomic(path, text)) {
        Log_Trace(game, "File Error: " + path_text);
        Show_File_Error(game, "Cannot save ... " + path_text);
        return false;
    }
    Clear_Messages(game);
    Log_Trace(game, Trim(path_text) + " is saved.");
    return true;
}

}  // namespace core
