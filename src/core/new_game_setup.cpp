#include "core/new_game_setup.h"

#include <unistd.h>

#include <array>

#include "campaign/command_points.h"
#include "campaign/replacements.h"
#include "campaign/victory.h"
#include "campaign/weekly_stats.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/messages.h"
#include "core/new_game.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/record_reset.h"
#include "core/save_game.h"
#include "core/send_message.h"
#include "core/utilities.h"
#include "core/video_clips.h"
#include "map/logic/map_display.h"
#include "opponent/ai_route_planning.h"
#include "panels/logic/main_window_model.h"
#include "simulation/clock.h"
#include "simulation/weather.h"

namespace core {

namespace {

struct Scenario_Settings {
    int16_t British_Difficulty, German_Difficulty, German_Setup, He219_Availability,
        British_NF_Availability, Gruppe_Composition;
};

Scenario_Settings remember_settings(const Game& game) {
    return {game.British_Difficulty, game.German_Difficulty,       game.German_Setup,
            game.He219_Availability, game.British_NF_Availability, game.Gruppe_Composition};
}

void restore_settings(Game& game, const Scenario_Settings& s) {
    game.British_Difficulty = s.British_Difficulty;
    game.German_Difficulty = s.German_Difficulty;
    game.German_Setup = s.German_Setup;
    game.He219_Availability = s.He219_Availability;
    game.British_NF_Availability = s.British_NF_Availability;
    game.Gruppe_Composition = s.Gruppe_Composition;
}

// 16-bit products, as the game computes its modifiers.
int16_t times(int16_t value, int factor) {
    return narrow<int16_t>(static_cast<int>(value) * factor);
}

void send_set_up(Game& game, const std::string& text) {
    if (game.Game_Mode == kModeClient) return;
    game.Net_Message = text;
    Send_Message(game, kKindMessage, text);
}

void apply_german_difficulty(Game& game) {
    int16_t base = game.German_CP_Base;
    switch (game.German_Difficulty) {
        case kLevelHistorical:
            base = 7;
            game.German_Intercept_Modifier = 0;
            break;
        case kDifficultyVeryEasy:
            base = 9;
            game.German_Intercept_Modifier = times(game.German_Intercept_Modifier, 2);
            game.British_Bombing_Modifier = times(game.British_Bombing_Modifier, -2);
            break;
        case kDifficultyEasy:
            base = 8;
            break;
        case kDifficultyHard:
            base = 6;
            game.German_Intercept_Modifier = times(game.German_Intercept_Modifier, -1);
            break;
        case kDifficultyVeryHard:
            base = 5;
            game.German_Intercept_Modifier = times(game.German_Intercept_Modifier, -2);
            game.British_Bombing_Modifier = times(game.British_Bombing_Modifier, 2);
            break;
        default:
            return;
    }
    game.German_CP_Base = base;
    game.German_Command_Points = base;
}

void apply_british_difficulty(Game& game) {
    int16_t base = game.British_CP_Base;
    switch (game.British_Difficulty) {
        case kLevelHistorical:
            base = 10;
            game.British_Bombing_Modifier = 0;
            break;
        case kDifficultyVeryEasy:
            base = 14;
            game.British_Bombing_Modifier = times(game.British_Bombing_Modifier, 2);
            game.German_Intercept_Modifier = times(game.German_Intercept_Modifier, -2);
            break;
        case kDifficultyEasy:
            base = 12;
            break;
        case kDifficultyHard:
            base = 8;
            game.British_Bombing_Modifier = times(game.British_Bombing_Modifier, -1);
            break;
        case kDifficultyVeryHard:
            base = 8;
            game.British_Bombing_Modifier = times(game.British_Bombing_Modifier, -2);
            game.German_Intercept_Modifier = times(game.German_Intercept_Modifier, 2);
            break;
        default:
            return;
    }
    game.British_CP_Base = base;
    game.British_Command_Points = base;
}

void apply_he219(Game& game) {
    switch (game.He219_Availability) {
        case kLevelHistorical:
            game.Research_Level[kHe219Research] = 0;
            game.Replacement_Pool[kHe219BaseType] = 1;
            break;
        case kAvailabilityEarly:
            game.Research_Level[kHe219Research] = 3;
            game.Replacement_Pool[kHe219BaseType] = 3;
            break;
        case kAvailabilityNone:
            game.Research_Level[kHe219Research] = 0;
            game.Replacement_Pool[kHe219BaseType] = 0;
            game.Units[1].AC_Type[1] = 26;
            game.Units[1].Primary_Type = 10;
            break;
        default:
            break;
    }
}

void take_gruppen_off_airfields(Game& game) {
    for (int g : kGermanUnits) {
        Unit& unit = game.Units[g];
        if (unit.Airfield <= 0) continue;
        if (unit.Airfield <= kLocations.last) game.Targets[unit.Airfield].Based_Unit = 0;
        unit.Airfield = 0;
        send_set_up(game, Airfield_Leave_Message(g));
    }
}

bool free_airfield_left(const Game& game) {
    for (int t : kLocations) {
        if (game.Targets[t].Kind == kKindAirfield && game.Targets[t].Based_Unit == 0) return true;
    }
    return false;
}

// Each Gruppe takes the first free airfield, in location order, on which a roll of 1 in 10
// falls, passing over the locations again until one does. When no airfield is free at all the
// passes would never end: the Gruppe stays unbased and the log says so.
void base_gruppen_at_random(Game& game) {
    for (int g : kGermanUnits) {
        if (!Unit_Available(game, g, kGerman)) continue;
        if (!free_airfield_left(game)) {
            game.program_log().error("No free airfield for Gruppe" + Str(g));
            continue;
        }
        bool based = false;
        while (!based) {
            for (int t = kLocations.first; t <= kLocations.last && !based; ++t) {
                Target& target = game.Targets[t];
                if (target.Kind != kKindAirfield || target.Based_Unit != 0) continue;
                if (to_whole(Int(Rnd(game) * 10 + 1)) != 1) continue;
                target.Based_Unit = narrow<int16_t>(g);
                game.Units[g].Airfield = narrow<int16_t>(t);
                based = true;
                send_set_up(game, Airfield_Assign_Message(g, t));
            }
        }
    }
}

void apply_german_setup(Game& game) {
    if (game.German_Setup == kSetupPlayerDirected) {
        take_gruppen_off_airfields(game);
    } else if (game.German_Setup == kSetupRandom) {
        take_gruppen_off_airfields(game);
        base_gruppen_at_random(game);
    }
}

void apply_british_night_fighters(Game& game) {
    if (game.British_NF_Availability == kAvailabilityEarly) {
        for (int u : {107, 109, 110, 111}) game.Units[u].Arrival_Turn = 1;
    } else if (game.British_NF_Availability == kAvailabilityNone) {
        for (int u = 106; u <= 111; ++u) game.Units[u].Arrival_Turn = 99;
    }
}

// The model issued for a Gruppe's primary type; 0 for a type without a model of its own.
int model_for(const Game& game, int primary_type) {
    switch (primary_type) {
        case 9:
            return game.Current_Models[1];
        case 10:
            return game.Current_Models[2];
        case 11:
            return game.Current_Models[3];
        case 12:
            return game.He219_Availability == kAvailabilityNone ? game.Current_Models[3]
                                                                : game.Current_Models[4];
        case 14:
            return game.Current_Models[5];
        case 15:
            return game.Current_Models[6];
        default:
            return 0;
    }
}

int base_type_of(const Game& game, int type) {
    return game.Aircraft_Types.contains(type) ? game.Aircraft_Types[type].Base_Type : 0;
}

// A Gruppe whose primary type has no model of its own is left as it is, rather than given the
// model of the Gruppe before it.
void apply_pure_composition(Game& game) {
    if (game.Gruppe_Composition != kCompositionPure) return;
    for (int g : kGermanUnits) {
        Unit& unit = game.Units[g];
        const int model = model_for(game, unit.Primary_Type);
        if (model == 0) continue;
        const int model_base = base_type_of(game, model);
        for (int s : kGroups) {
            if (base_type_of(game, unit.AC_Type[s]) != model_base) {
                unit.AC_Type[s] = narrow<int16_t>(model);
            }
        }
    }
}

}  // namespace

void Initialize_Game_Data(Game& game) {
    Log& log = game.program_log();
    log.step_begin("Initialize Game Data...");
    if (game.Test_Level < 1) game.turn_log().close();
    game.war_diary().close();
    game.Game_Speed = 1000;
    for (NightTimer t : {NightTimer::Game, NightTimer::GameSpeed, NightTimer::Time})
        game.Timers_On[static_cast<std::size_t>(t)] = false;
    game.views().main_window().night_stopped(game.Game_Speed);
    for (int slot : kMissionSlots) Zero_Raid(game, slot);
    Clear_Messages(game);
    map::Draw_Raid_Route(game, 1, 0);
    log.step_end("Game Data Initialized. <<<<<");
}

void Start_New_Game(Game& game) {
    game.program_log().step_begin("Starting a New Game...");
    game.next_game_generation();
    Stop_Video(game);
    game.Is_New_Game = true;
    game.Game_Running = true;
    game.Replaying_Turn = false;
    if (game.Map_Zoomed == 1) map::Switch_Maps(game);
    game.views().main_window().clock_stopped();

    const bool both_computer = game.AI_Side == kBothSides;
    const Scenario_Settings settings = remember_settings(game);

    const std::filesystem::path start = game.install_folder() / "Data" / "start.qrv";
    game.Game_File_Path = start.string();
    Game_File(game, kGameFileLoad, start);

    for (int t : kLocations) {
        Target& target = game.Targets[t];
        if (target.Kind != kKindAirfield) continue;
        target.Status = 100;
        target.Size_Acres = 100;
        target.Intact_Acres = 100;
    }
    // Every campaign variable back to week 1, the pools and units left as the scenario has them.
    Set_New_Game_Values(game);
    if (both_computer) restore_settings(game, settings);

    opponent::Init_Target_Flight_Data(game);
    campaign::Reset_Chart(game);
    simulation::Update_Clock_Display(game);
    // The client takes the week's weather from the host.
    if (game.Game_Mode != kModeClient) simulation::Set_Sun_Times(game);
    map::Load_Map(game);
    map::Draw_Radar_Arcs(game);
    campaign::Victory_Status(game);
    campaign::Calculate_CommandPoints(game);
    campaign::Monthly_Replacements(game);
    if (game.Test_Level < 1) game.program_log().write_line("<<<<< New Game is Loaded >>>>>");
}

void Set_Game_Level(Game& game) {
    if (game.Current_Week > 1) return;
    if (game.Game_Mode == kModeEmail && game.Player_Side == kGerman &&
        game.German_Setup != kSetupPlayerDirected) {
        return;
    }
    apply_german_difficulty(game);
    apply_british_difficulty(game);
    apply_he219(game);
    apply_german_setup(game);
    apply_british_night_fighters(game);
    apply_pure_composition(game);
}

std::string Computer_Name_From_Buffer(std::string_view buffer) {
    const size_t zero = buffer.find('\0');
    if (zero == std::string_view::npos) return {};
    return std::string(buffer.substr(0, zero));
}

std::string Get_Computer_Name() {
    std::array<char, 80> buffer;
    buffer.fill(' ');
    // The result is not looked at: a buffer the call did not fill has no zero and gives "".
    static_cast<void>(gethostname(buffer.data(), buffer.size()));
    return Computer_Name_From_Buffer(std::string_view(buffer.data(), buffer.size()));
}

}  // namespace core
