#include "game/broken_night.h"

#include "core/clean_game.h"
#include "core/game.h"
#include "core/save_game_text.h"
#include "game/turn_files.h"
#include "game/turn_records.h"

namespace game {

namespace {

// Whether `staged` is the British turn file of the week whose night this computer began last.
bool leads_to_flown_night(const core::Game& game, const core::GameState& staged,
                          const RecordedGame& recorded) {
    if (game.Game_Mode != core::kModeEmail || game.Player_Side != core::kGerman) return false;
    if (!recorded.record) return false;
    const int week = recorded.record->flown_week;
    if (week == 0 || staged.Current_Week != week) return false;
    // Only the British turn the night answers leads to it, not a night of the German player's.
    return !Turn_File_Refusal(staged, core::kGerman);
}

}  // namespace

std::optional<BrokenNight> Broken_Night_Of(core::Game& game, const core::GameState& staged,
                                           const RecordedGame& recorded) {
    if (!leads_to_flown_night(game, staged, recorded) || !recorded.record->night_start) {
        return std::nullopt;
    }
    const int week = recorded.record->flown_week;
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

std::optional<LostNightStart> Lost_Night_Start_Of(core::Game& game, const core::GameState& staged,
                                                  const RecordedGame& recorded) {
    if (!leads_to_flown_night(game, staged, recorded)) return std::nullopt;
    const int week = recorded.record->flown_week;
    // A night whose turn file was saved is over: its start is let go on purpose.
    if (recorded.handed_over && recorded.handed_over->Current_Week >= week) return std::nullopt;
    if (Broken_Night_Of(game, staged, recorded)) return std::nullopt;
    LostNightStart lost;
    lost.week = week;
    lost.file = Night_Start_File_Name(staged.Game_Identity);
    lost.missing = !recorded.record->night_start.has_value();
    return lost;
}

std::string Lost_Night_Start_Question(const LostNightStart& lost) {
    const std::string w = std::to_string(lost.week);
    return "The night of week " + w +
           " was begun on this computer and broken off before its turn file was saved, but the "
           "start this computer kept of it (\"" +
           lost.file + "\" in its data folder) is " + (lost.missing ? "missing" : "damaged") +
           ", so the night cannot be flown from where it began. Plan and fly the night of week " +
           w +
           " again from this file? The British player will be shown that the night was begun "
           "more than once.\r\n(No leaves this computer as it is.)";
}

std::string Broken_Night_Question(int week) {
    const std::string w = std::to_string(week);
    return "The night of week " + w +
           " was broken off before its turn file was saved. Fly it now from its start, with "
           "your orders and the chances as they stood when you left planning?\r\n(No leaves "
           "this computer as it is: load this file again to fly the night later.)";
}

}  // namespace game
