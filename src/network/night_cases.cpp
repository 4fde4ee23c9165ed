// The night as the computer that runs it tells it: the game state and the turn, the flights on
// the maps, the weather, the clock and its speed, sounds, films, combat reports and the war
// diary. The client (and the British player replaying a turn file) shows the night through these
// and never runs a pulse of its own.
#include <string>

#include "core/game.h"
#include "core/log.h"
#include "core/menu_faces.h"
#include "core/messages.h"
#include "core/night_timers.h"
#include "core/record_reset.h"
#include "core/records.h"
#include "core/sound_effects.h"
#include "core/video_clips.h"
#include "game/pulse.h"
#include "game/weekly_turn.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "map/logic/night_map.h"
#include "map/logic/raid_display.h"
#include "network/case_support.h"
#include "simulation/clock.h"
#include "simulation/map_position.h"
#include "simulation/routes.h"
#include "simulation/weather.h"

namespace network {

namespace {

using Type = core::MessageType;
namespace faces = core::menu_faces;

// The game-timer intervals of the speeds: 0 the run to the first take-off, the developer's 10,
// the fast 100 and 200, the normal 1000.
bool is_game_speed(int interval) {
    return interval == 0 || interval == 10 || interval == 100 || interval == 200 ||
           interval == 1000;
}

// -- game state and turn

bool game_state_change(core::Game& game, const ParsedMessage& m) {
    game.Game_State = static_cast<int16_t>(m.number(2));
    game.views().main_window().lay_out_for_phase();
    map::Draw_SUnits(game);
    return true;
}

bool run_new_turn(core::Game& game, const ParsedMessage&) {
    const uint64_t generation = game.game_generation();
    game::New_Turn(game);
    // The turn may end the campaign and start another game: that one keeps its slots.
    if (game.game_generation() != generation) return true;
    for (int slot : core::kMissionSlots) core::Zero_Raid(game, slot);
    return true;
}

// -- missions in flight

// The British player's play-back of a turn file starts from the morning after the night, when no
// raid is in use yet, so the raid panel has nothing to show at its start; and no pulse runs here
// to refresh it. Once the current raid is in use (its icon in selection brackets), the panel shows
// it, with its own times, as the live night's pulse shows the current raid.
void show_current_raid_in_play_back(core::Game& game, int slot) {
    if (!game.Replaying_Turn || game.Player_Side != core::kBritish) return;
    if (slot != game.Current_Mission || !core::kBritishRaids.contains(slot)) return;
    if (game.Missions[slot].Mission_Type <= 0) return;
    map::Get_Raid(game, slot);
    if (const auto measure = simulation::Raid_Route_Measure_Of(game, slot)) {
        game.views().main_window().show_raid_route_texts(measure->texts);
    }
}

// A slot sent with no side and no kind of mission was freed by the sender (a sortie's turnaround
// done): it is freed here too, its markers parked.
bool mission_position(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    if (m.number(9) == 0 && m.number(12) == 0) {
        core::Zero_Raid(game, slot);
        map::Draw_SUnits(game);
        return true;
    }
    core::Mission& mission = game.Missions[slot];
    mission.X = static_cast<float>(m.number(3));
    mission.Y = static_cast<float>(m.number(4));
    mission.Dest_X = static_cast<float>(m.number(5));
    mission.Dest_Y = static_cast<float>(m.number(6));
    mission.Activity = static_cast<int16_t>(m.number(7));
    mission.Plotted = static_cast<int16_t>(m.number(8));
    mission.Side = static_cast<int16_t>(m.number(9));
    mission.Identified = static_cast<int16_t>(m.number(10));
    mission.Attackers = static_cast<int16_t>(m.number(11));
    mission.Mission_Type = static_cast<int16_t>(m.number(12));
    simulation::Update_Raid_Position(game, slot);
    show_current_raid_in_play_back(game, slot);
    for (int raid : core::kBritishRaids) {
        const core::Mission& flying = game.Missions[raid];
        if (flying.Side == core::kBritish && flying.Activity > 0) {
            game.views().main_window().raise_mission_markers(raid);
        }
    }
    map::Draw_SUnits(game);
    return true;
}

bool mission_icon(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    core::Mission& mission = game.Missions[slot];
    mission.Side = static_cast<int16_t>(m.number(3));
    mission.Attackers = static_cast<int16_t>(m.number(4));
    mission.Identified = static_cast<int16_t>(m.number(5));
    map::Raid_Icon(game, slot);
    show_current_raid_in_play_back(game, slot);
    return true;
}

bool mission_strength(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    game.Missions[slot].Aircraft = static_cast<int16_t>(m.number(3));
    if (slot == game.Current_Mission) map::Get_Raid(game, slot);
    return true;
}

// What a flight does next beyond its position, as the sender's pulse left it; the raid panel
// shows the raid's new heading when the raid is the one it shows.
bool mission_course(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    core::Mission& mission = game.Missions[slot];
    mission.Order = static_cast<int16_t>(m.number(3));
    mission.Target_Mission = static_cast<int16_t>(m.number(4));
    mission.Speed = static_cast<int16_t>(m.number(5));
    mission.Fuel = static_cast<int16_t>(m.number(6));
    mission.Heading = static_cast<int16_t>(m.number(7));
    mission.Route_Leg = static_cast<int16_t>(m.number(8));
    mission.Patrol_Time = static_cast<int16_t>(m.number(9));
    mission.Turnaround = static_cast<int16_t>(m.number(10));
    mission.Pulses_Flown = static_cast<int16_t>(m.number(11));
    if (slot == game.Current_Mission) map::Get_Raid(game, slot);
    return true;
}

// -- weather, clock and speed

bool weather(core::Game& game, const ParsedMessage& m) {
    game.Illumination = static_cast<int16_t>(m.number(2));
    game.High_Clouds = static_cast<int16_t>(m.number(3));
    game.Low_Clouds = static_cast<int16_t>(m.number(4));
    game.Moon_Phase = static_cast<int16_t>(m.number(5));
    // The forecast follows the weather, as on the computer that rolled it, and so does the panel.
    simulation::Set_Weather_Effects(game);
    simulation::Show_Received_Weather(game);
    return true;
}

bool clock_tick(core::Game& game, const ParsedMessage&) {
    game::Game_Timer_Tick(game);
    return true;
}

// The sender numbers a pulse for each step of its clock, the fast-forward's steps included, so
// this computer counts the night's pulses as the steps arrive.
bool clock_pulse(core::Game& game, const ParsedMessage& m) {
    if (!Fits_16(game.Current_Pulse + 1)) return Refuse(game, m, "the night has no more pulses");
    game.Current_Pulse = static_cast<int16_t>(game.Current_Pulse + 1);
    simulation::Advance_Game_Clock(game);
    if (game.Game_Speed > 0) core::Play_SFX(game, core::kPulseSound);
    // The sender's pulse ran on its tick 1, so the hand steps to 1 with it; before the sender's
    // timer has ticked at all (its first night's first pulse runs at once) the hand stays at 0.
    if (game.Pulse_Tick == 0) return true;
    game.Pulse_Tick = game::kTicksPerPulse;
    game::Game_Timer_Tick(game);
    return true;
}

bool speed_change(core::Game& game, const ParsedMessage& m) {
    const int interval = m.number(2);
    if (!is_game_speed(interval)) {
        return Refuse(game, m, "interval " + std::to_string(interval) + " is no game speed");
    }
    // A play-back goes at the speed its player chose, not at the one the recording computer's
    // player chose.
    if (game.Replaying_Turn) return true;
    core::MainWindowView& window = game.views().main_window();
    game.Game_Speed = static_cast<int16_t>(interval);
    window.set_game_timer_interval(interval);
    if (interval == 0 || interval == 100 || interval == 200) {
        window.set_menu_face(faces::kSpeedButton, faces::kSpeedFastFace);
        core::Set_Timer(game, core::NightTimer::GameSpeed, true);
    } else if (interval == 1000) {
        window.set_menu_face(faces::kSpeedButton, faces::kSpeedNormalFace);
        core::Set_Timer(game, core::NightTimer::GameSpeed, false);
    }
    return true;
}

// -- sound, films, reports and the diary

bool sound_effect(core::Game& game, const ParsedMessage& m) {
    core::Play_SFX(game, m.number(2));
    return true;
}

bool bombing_marker(core::Game& game, const ParsedMessage& m) {
    const core::Target& target = game.Targets[m.number(2)];
    map::Show_Bombing(game, target.X, target.Y);
    return true;
}

bool video_clip(core::Game& game, const ParsedMessage& m) {
    core::Play_Video(game, m.number(2), m.number(3), m.number(4), m.number(5));
    return true;
}

bool game_message(core::Game& game, const ParsedMessage& m) {
    game.Message_Text = m.text14();
    core::Post_Message(game);
    return true;
}

bool diary_line(core::Game& game, const ParsedMessage& m) {
    const int side = m.number(2);
    if (side != 0 && side != game.Player_Side) return true;
    core::Log& diary = game.war_diary();
    if (!diary.is_open()) {
        // The line is the other computer's and the message is sound: it is taken, and lost.
        game.program_log().error("Diary_Line: the war diary is not open, the line is not written");
        return true;
    }
    game.Message_Text = m.text14();
    diary.write_line(game.Message_Text);
    return true;
}

bool night_over(core::Game& game, const ParsedMessage&) {
    const game::Speed_Button button = game::Speed_Button_Of(game.state(), true);
    core::MainWindowView& window = game.views().main_window();
    window.set_menu_face(faces::kSpeedButton, button.face);
    if (button.enabled) window.enable_menu_button(faces::kSpeedButton, *button.enabled);
    return true;
}

}  // namespace

MessageCase Night_Case(core::MessageType type) {
    switch (type) {
        case Type::Game_State_Change:
            return game_state_change;
        case Type::Run_New_Turn:
            return run_new_turn;
        case Type::Mission_Position:
            return mission_position;
        case Type::Mission_Icon:
            return mission_icon;
        case Type::Mission_Strength:
            return mission_strength;
        case Type::Mission_Course:
            return mission_course;
        case Type::Weather:
            return weather;
        case Type::Clock_Tick:
            return clock_tick;
        case Type::Clock_Pulse:
            return clock_pulse;
        case Type::Speed_Change:
            return speed_change;
        case Type::Sound_Effect:
            return sound_effect;
        case Type::Bombing_Marker:
            return bombing_marker;
        case Type::Video_Clip:
            return video_clip;
        case Type::Game_Message:
            return game_message;
        case Type::Diary_Line:
            return diary_line;
        case Type::Night_Over:
            return night_over;
        default:
            return nullptr;
    }
}

}  // namespace network
