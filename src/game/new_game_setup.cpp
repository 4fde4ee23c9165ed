#include "game/new_game_setup.h"

#include "campaign/command_points.h"
#include "campaign/replacements.h"
#include "campaign/victory.h"
#include "campaign/weekly_stats.h"
#include "core/game.h"
#include "core/game_identity.h"
#include "core/game_messages.h"
#include "core/messages.h"
#include "core/new_game.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/record_reset.h"
#include "core/save_game.h"
#include "core/scenario_settings.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "core/video_clips.h"
#include "game/load_game.h"
#include "map/logic/map_display.h"
#include "map/orders/route_table.h"
#include "panels/logic/main_window_model.h"
#include "simulation/clock.h"
#include "simulation/weather.h"

namespace game {

namespace {

struct Scenario_Settings {
    int16_t British_Difficulty, German_Difficulty, German_Setup, He219_Availability,
        British_NF_Availability, Gruppe_Composition;
};

Scenario_Settings remember_settings(const core::Game& game) {
    return {game.British_Difficulty, game.German_Difficulty,       game.German_Setup,
            game.He219_Availability, game.British_NF_Availability, game.Gruppe_Composition};
}

void restore_settings(core::Game& game, const Scenario_Settings& s) {
    game.British_Difficulty = s.British_Difficulty;
    game.German_Difficulty = s.German_Difficulty;
    game.German_Setup = s.German_Setup;
    game.He219_Availability = s.He219_Availability;
    game.British_NF_Availability = s.British_NF_Availability;
    game.Gruppe_Composition = s.Gruppe_Composition;
}

// 16-bit products, as the game computes its modifiers.
int16_t times(int16_t value, int factor) {
    return core::narrow<int16_t>(static_cast<int>(value) * factor);
}

void send_set_up(core::Game& game, const std::string& text) {
    if (game.Game_Mode == core::kModeClient) return;
    game.Net_Message = text;
    core::Send_Message(game, core::kKindMessage, text);
}

void apply_german_difficulty(core::Game& game) {
    int16_t base = game.German_CP_Base;
    switch (game.German_Difficulty) {
        case core::kLevelHistorical:
            base = 7;
            game.German_Intercept_Modifier = 0;
            break;
        case core::kDifficultyVeryEasy:
            base = 9;
            game.German_Intercept_Modifier = times(game.German_Intercept_Modifier, 2);
            game.British_Bombing_Modifier = times(game.British_Bombing_Modifier, -2);
            break;
        case core::kDifficultyEasy:
            base = 8;
            break;
        case core::kDifficultyHard:
            base = 6;
            game.German_Intercept_Modifier = times(game.German_Intercept_Modifier, -1);
            break;
        case core::kDifficultyVeryHard:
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

void apply_british_difficulty(core::Game& game) {
    int16_t base = game.British_CP_Base;
    switch (game.British_Difficulty) {
        case core::kLevelHistorical:
            base = 10;
            game.British_Bombing_Modifier = 0;
            break;
        case core::kDifficultyVeryEasy:
            base = 14;
            game.British_Bombing_Modifier = times(game.British_Bombing_Modifier, 2);
            game.German_Intercept_Modifier = times(game.German_Intercept_Modifier, -2);
            break;
        case core::kDifficultyEasy:
            base = 12;
            break;
        case core::kDifficultyHard:
            base = 8;
            game.British_Bombing_Modifier = times(game.British_Bombing_Modifier, -1);
            break;
        case core::kDifficultyVeryHard:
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

void apply_he219(core::Game& game) {
    switch (game.He219_Availability) {
        case core::kLevelHistorical:
            game.Research_Level[core::kHe219Research] = 0;
            game.Replacement_Pool[core::kHe219BaseType] = 1;
            break;
        case core::kAvailabilityEarly:
            game.Research_Level[core::kHe219Research] = 3;
            game.Replacement_Pool[core::kHe219BaseType] = 3;
            break;
        case core::kAvailabilityNone:
            game.Research_Level[core::kHe219Research] = 0;
            game.Replacement_Pool[core::kHe219BaseType] = 0;
            game.Units[1].AC_Type[1] = 26;
            game.Units[1].Primary_Type = 10;
            break;
        default:
            break;
    }
}

void take_gruppen_off_airfields(core::Game& game) {
    for (int g : core::kGermanUnits) {
        core::Unit& unit = game.Units[g];
        if (unit.Airfield <= 0) continue;
        if (unit.Airfield <= core::kLocations.last) game.Targets[unit.Airfield].Based_Unit = 0;
        unit.Airfield = 0;
        send_set_up(game, core::Airfield_Leave_Message(g));
    }
}

bool free_airfield_left(const core::Game& game) {
    for (int t : core::kLocations) {
        if (game.Targets[t].Kind == core::kKindAirfield && game.Targets[t].Based_Unit == 0)
            return true;
    }
    return false;
}

// Each Gruppe takes the first free airfield, in location order, on which a roll of 1 in 10
// falls, passing over the locations again until one does. When no airfield is free at all the
// passes would never end: the Gruppe stays unbased and the log says so.
void base_gruppen_at_random(core::Game& game) {
    for (int g : core::kGermanUnits) {
        if (!core::Unit_Available(game, g, core::kGerman)) continue;
        if (!free_airfield_left(game)) {
            game.program_log().error("No free airfield for Gruppe" + core::Str(g));
            continue;
        }
        bool based = false;
        while (!based) {
            for (int t = core::kLocations.first; t <= core::kLocations.last && !based; ++t) {
                core::Target& target = game.Targets[t];
                if (target.Kind != core::kKindAirfield || target.Based_Unit != 0) continue;
                if (core::to_whole(core::Int(core::Rnd(game) * 10 + 1)) != 1) continue;
                target.Based_Unit = core::narrow<int16_t>(g);
                game.Units[g].Airfield = core::narrow<int16_t>(t);
                based = true;
                send_set_up(game, core::Airfield_Assign_Message(g, t));
            }
        }
    }
}

void apply_german_setup(core::Game& game) {
    if (game.German_Setup == core::kSetupPlayerDirected) {
        take_gruppen_off_airfields(game);
    } else if (game.German_Setup == core::kSetupRandom) {
        take_gruppen_off_airfields(game);
        base_gruppen_at_random(game);
    }
}

void apply_british_night_fighters(core::Game& game) {
    if (game.British_NF_Availability == core::kAvailabilityEarly) {
        for (int u : {107, 109, 110, 111}) game.Units[u].Arrival_Turn = 1;
    } else if (game.British_NF_Availability == core::kAvailabilityNone) {
        for (int u = 106; u <= 111; ++u) game.Units[u].Arrival_Turn = 99;
    }
}

// The model issued for a Gruppe's primary type; 0 for a type without a model of its own.
int model_for(const core::Game& game, int primary_type) {
    switch (primary_type) {
        case 9:
            return game.Current_Models[1];
        case 10:
            return game.Current_Models[2];
        case 11:
            return game.Current_Models[3];
        case 12:
            return game.He219_Availability == core::kAvailabilityNone ? game.Current_Models[3]
                                                                      : game.Current_Models[4];
        case 14:
            return game.Current_Models[5];
        case 15:
            return game.Current_Models[6];
        default:
            return 0;
    }
}

int setup_base_type_of(const core::Game& game, int type) {
    return game.Aircraft_Types.contains(type) ? game.Aircraft_Types[type].Base_Type : 0;
}

// A Gruppe whose primary type has no model of its own is left as it is, rather than given the
// model of the Gruppe before it.
void apply_pure_composition(core::Game& game) {
    if (game.Gruppe_Composition != core::kCompositionPure) return;
    for (int g : core::kGermanUnits) {
        core::Unit& unit = game.Units[g];
        const int model = model_for(game, unit.Primary_Type);
        if (model == 0) continue;
        const int model_base = setup_base_type_of(game, model);
        for (int s : core::kGroups) {
            if (setup_base_type_of(game, unit.AC_Type[s]) != model_base) {
                unit.AC_Type[s] = core::narrow<int16_t>(model);
            }
        }
    }
}

}  // namespace

void Initialize_Game_Data(core::Game& game) {
    core::Log& log = game.program_log();
    log.step_begin("Initialize Game Data...");
    if (game.Test_Level < 1) game.turn_log().close();
    game.war_diary().close();
    game.Game_Speed = 1000;
    for (core::NightTimer t :
         {core::NightTimer::Game, core::NightTimer::GameSpeed, core::NightTimer::Time})
        game.Timers_On[static_cast<std::size_t>(t)] = false;
    game.views().main_window().night_stopped(game.Game_Speed);
    for (int slot : core::kMissionSlots) core::Zero_Raid(game, slot);
    core::Clear_Messages(game);
    map::Draw_Raid_Route(game, 1, 0);
    log.step_end("Game Data Initialized. <<<<<");
}

void Start_New_Game(core::Game& game) {
    game.program_log().step_begin("Starting a New Game...");
    game.next_game_generation();
    game.views().main_window().start_afresh();
    core::Stop_Video(game);
    game.Is_New_Game = true;
    game.Game_Running = true;
    game.Replaying_Turn = false;
    if (game.Map_Zoomed == 1) map::Switch_Maps(game);
    game.views().main_window().clock_stopped();

    const bool both_computer = game.AI_Side == core::kBothSides;
    const Scenario_Settings settings = remember_settings(game);

    const std::filesystem::path start = game.install_folder() / "Data" / "start.qrv";
    game.Game_File_Path = start.string();
    Game_File(game, core::kGameFileLoad, start);

    for (int t : core::kLocations) {
        core::Target& target = game.Targets[t];
        if (target.Kind != core::kKindAirfield) continue;
        target.Status = 100;
        target.Size_Acres = 100;
        target.Intact_Acres = 100;
    }
    // Every campaign variable back to week 1, the pools and units left as the scenario has them.
    core::Set_New_Game_Values(game);
    // A campaign of its own, whose turn files no other campaign's are taken for.
    game.Game_Identity = core::New_Game_Identity(game.config().identity_bits);
    if (both_computer) restore_settings(game, settings);

    map::Init_Target_Flight_Data(game);
    campaign::Reset_Chart(game);
    simulation::Update_Clock_Display(game);
    // The client takes the week's weather from the host.
    if (game.Game_Mode != core::kModeClient) simulation::Set_Sun_Times(game);
    map::Load_Map(game);
    map::Draw_Radar_Arcs(game);
    campaign::Victory_Status(game);
    campaign::Calculate_CommandPoints(game);
    campaign::Monthly_Replacements(game);
    if (game.Test_Level < 1) game.program_log().write_line("<<<<< New Game is Loaded >>>>>");
}

void Set_Game_Level(core::Game& game) {
    if (game.Current_Week > 1) return;
    if (game.Game_Mode == core::kModeEmail && game.Player_Side == core::kGerman &&
        game.German_Setup != core::kSetupPlayerDirected) {
        return;
    }
    apply_german_difficulty(game);
    apply_british_difficulty(game);
    apply_he219(game);
    apply_german_setup(game);
    apply_british_night_fighters(game);
    apply_pure_composition(game);
}

void Accept_Scenario_Settings(core::Game& game) {
    if (game.Game_Mode == core::kModeClient) return;
    Set_Game_Level(game);
    if (game.Game_Mode == core::kModeHost) {
        core::Send_Message(game, core::kKindMessage,
                           core::Scenario_Settings_Message(core::Scenario_Settings_Of(game)));
    }
}

void Scenario_Settings_Closed(core::Game& game) {
    if (game.Game_Mode == core::kModeHost) {
        // The host always plays the German side.
        game.Player_Side = core::kGerman;
        core::Send_Message(game, core::kKindMessage, core::Set_Side_Message(core::kBritish));
        panels::Select_Side(game);
    } else if (game.Game_Mode == core::kModeClient) {
        core::Send_Message(game, core::kKindMessage, core::Settings_Accepted_Message());
        core::Send_Message(game, core::kKindMessage, core::Ready_To_Play_Message(game.Player_Nick));
        core::Set_Timer(game, core::NightTimer::MPStatus, false);
        game.views().main_window().hide_network_status();
        core::Play_SFX(game, core::kOpeningSound);
    }
}

void Set_Received_Game_Level(core::Game& game) {
    if (game.Current_Week > 1) return;
    // The host sends the modifiers its own difficulties already transformed.
    const int16_t intercept = game.German_Intercept_Modifier;
    const int16_t bombing = game.British_Bombing_Modifier;
    apply_german_difficulty(game);
    apply_british_difficulty(game);
    game.German_Intercept_Modifier = intercept;
    game.British_Bombing_Modifier = bombing;
    apply_he219(game);
    apply_british_night_fighters(game);
    apply_pure_composition(game);
}

}  // namespace game
