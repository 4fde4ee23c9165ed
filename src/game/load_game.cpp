#include "game/load_game.h"

#include <optional>
#include <string>
#include <utility>

#include "campaign/new_aircraft.h"
#include "campaign/victory.h"
#include "core/clean_game.h"
#include "core/game.h"
#include "core/log.h"
#include "core/map_marks.h"
#include "core/messages.h"
#include "core/notices.h"
#include "core/numbers.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "core/video_clips.h"
#include "map/logic/location_icons.h"
#include "map/logic/night_map.h"
#include "platform/files/text_file.h"
#include "simulation/clock.h"
#include "simulation/routes.h"
#include "simulation/weather.h"

namespace game {

namespace {

std::string failure_line(const core::GameFileFailure& failure) {
    std::string line = "File Error at " + std::to_string(failure.block) + "!";
    if (failure.block >= 4 && failure.block <= 9) line += " -- b# " + core::Str(failure.record);
    return line;
}

}  // namespace

void Report_Load_Failure(core::Game& game, const core::GameFileFailure& failure,
                         const std::string& path_text) {
    if (!failure.field.empty()) core::Log_Trace(game, "Out of range: " + failure.field);
    core::Log_Trace(game, failure_line(failure));
    const std::string problem =
        core::Game_File_Problem_Text(failure.problem, game.Game_Mode == core::kModeEmail);
    std::string where = "block " + std::to_string(failure.block);
    if (failure.record != 0) where += ", record " + std::to_string(failure.record);
    if (!failure.field.empty()) where += ", " + failure.field;
    game.program_log().error("Cannot load " + path_text + ": " + problem + " (" + where + ")");
    core::Show_File_Error(game, "Cannot load ... " + path_text + "\r\n" + problem);
}

void Recompute_Loaded_Game(core::Game& game) {
    for (int t : core::kLocations) {
        const int kind = game.Targets[t].Kind;
        if (kind >= core::kKindAirfield && kind <= core::kKindFlakSite)
            core::Refresh_Location_Marks(game, t);
    }
    // The cities as planning shows them: the British player's directive city in its own picture,
    // as the week's start drew it.
    map::Show_Cities(game, map::kCitiesNormal);
    // The clock, the date and the day or night maps follow the loaded time; the night's length
    // and sunset pulse, which are not saved, follow the loaded week, and the bombing forecast the
    // loaded weather.
    simulation::Restore_Sun_Pulses(game);
    simulation::Restore_Bombing_Weather(game);
    simulation::Update_Clock_Display(game);
    core::Clear_Messages(game);
    // Neither the points and level nor the week's production models are saved.
    campaign::Victory_Status(game);
    campaign::Set_Current_Models(game);
    // Nor is a raid's time over its target, which its report gives: it follows from the route
    // and take-off the file holds, as the raid planner worked it out.
    for (int slot : core::kBritishRaids) {
        const core::Mission& raid = game.Missions[slot];
        if (raid.Mission_Type <= 0 || !core::kLocations.contains(raid.Target)) continue;
        if (const auto measure = simulation::Raid_Route_Measure_Of(game, slot)) {
            game.Missions[slot].Time_Over_Target = measure->Time_Over_Target;
        }
    }
}

void Take_Loaded_Game(core::Game& game, core::GameState&& staged,
                      const std::optional<core::RandomState>& generator,
                      const std::string& path_text) {
    game.state() = std::move(staged);
    // The game is known by the file it came from here, never by a path the file names.
    game.Game_File_Path = path_text;
    // The game goes on drawing where it was saved, so that its rolls do not hang on when or
    // where it is loaded.
    if (generator) game.random().set_state(*generator);
    game.next_game_generation();
    game.views().main_window().start_afresh();
    core::Stop_Video(game);
    Recompute_Loaded_Game(game);
    core::Log_Trace(game, "@@@@@@@@@@@@ Load Game !!");
    core::Log_Trace(game, path_text + " is loaded.");
}

bool Load_Game_Text(core::Game& game, std::string_view bytes, const std::string& path_text) {
    core::GameState staging = core::Clean_Game(game.state());
    core::GameFileReadResult result = core::Read_Game_File_Text(staging, bytes);
    if (result.block10_read) core::Trace_Block_10(game, staging);
    if (result.failure) {
        Report_Load_Failure(game, *result.failure, path_text);
        return false;
    }
    Take_Loaded_Game(game, std::move(staging), result.generator, path_text);
    return true;
}

bool Load_Game_File(core::Game& game, const std::filesystem::path& path) {
    const std::string path_text = path.string();
    core::Log_Trace(game, "** Game File...");
    core::Log_Trace(game, "Loading.... " + core::Trim(path_text));
    const std::optional<std::string> bytes =
        platform::files::read_file(path, core::kMaxGameFileBytes);
    if (!bytes) {
        core::Log_Trace(game, "File Error: " + path_text);
        core::Show_File_Error(game, "Cannot load ... " + path_text);
        return false;
    }
    return Load_Game_Text(game, *bytes, core::Trim(path_text));
}

bool Game_File(core::Game& game, int mode, const std::filesystem::path& path) {
    if (mode == core::kGameFileLoad) return Load_Game_File(game, path);
    if (mode == core::kGameFileSave) return core::Save_Game_File(game, path);
    return false;
}

}  // namespace game
