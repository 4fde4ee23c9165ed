#include "game/broken_night.h"

#include "core/clean_game.h"
#include "core/game.h"
#include "core/save_game_text.h"
#include "game/turn_files.h"

namespace game {

std::optional<BrokenNight> Broken_Night_Of(core::Game& game, const core::GameState& staged,
                                           const RecordedGame& recorded) {
    if (game.Game_Mode != core::kModeEmail || game.Player_Side != core::kGerman)
        return std::nullopt;
    if (!recorded.record || !recorded.record->night_start) return std::nullopt;
    const int week = recorded.record->flown_week;
    if (week == 0 || staged.Current_Week != week) return std::nullopt;
    // Only the British turn the night answers leads to it, not a night of the German player's.
    if (Turn_File_Refusal(staged, core::kGerman)) return std::nullopt;
    BrokenNight night;
    night.week = week;
    // Read over a clean game: whatever the start does not hold (the aircraft damaged tonight, the
    // night's tallies) comes from no night flown before on this computer, the broken one included.
    night.start = core::Clean_Game(game.state());
    const core::GameFileReadResult read =
        core::Read_Game_File_Text(night.start, *recorded.record->night_start);
    // A start that no longer reads, or of another game or week, is no start of this night.
    if (read.failure || night.start.Current_Week != week ||
        night.start.Game_Identity != staged.Game_Identity) {
        return std::nullopt;
    }
    night.generator = read.generator;
    return night;
}

std::string Broken_Night_Question(int week) {
    const std::string w = std::to_string(week);
    return "The night of week " + w +
           " was broken off before its turn file was saved. Fly it now from its start, with "
           "your orders and the chances as they stood when you left planning?\r\n(No leaves "
           "this computer as it is: load this file again to fly the night later.)";
}

}  // namespace game
