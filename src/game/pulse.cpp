#include "game/pulse.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "campaign/raid_report.h"
#include "campaign/units.h"
#include "campaign/war_diary.h"
#include "core/analysis.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/menu_faces.h"
#include "core/messages.h"
#include "core/network_mode.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/save_game.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/views.h"
#include "core/wait.h"
#include "game/flight_steps.h"
#include "game/load_game.h"
#include "game/night_mirror.h"
#include "game/weekly_turn.h"
#include "map/logic/map_display.h"
#include "map/logic/night_map.h"
#include "map/logic/raid_display.h"
#include "map/orders/raid_selection.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "platform/files/game_path.h"
#include "simulation/clock.h"
#include "simulation/landing.h"
#include "simulation/routes.h"
#include "simulation/weather.h"

namespace game {

namespace {

namespace faces = core::menu_faces;

// The first take-off pulse of a night with no raid: no raid planned for it or later counts.
constexpr int kNoRaidsPulse = 96;
// The last pulse whose flights may still go on; from the next one on everything lands.
constexpr int kLastFlyingPulse = 96;
// "12¦2¦": the game timer found the night paused; the status line shows it on red.
constexpr int kPulseFoundPaused = 2;
constexpr int32_t kPausedStatusColour = 255;
constexpr int kNightOverSound = 58;
// The pulse the computer opponent launches its patrols, after the first take-off.
constexpr int kPatrolDelay = 6;
// The night's speeds: normal, the fast-forward's "no wait" sent to the other computer, and the
// automatic computer-against-computer game.
constexpr int kPulseNormalSpeed = 1000;
constexpr int kFastForwardSpeed = 0;
constexpr int kAutomaticGameSpeed = 10;
// The speeds a player chooses with the speed button (or the developer's key): five and ten
// times as fast.
constexpr int kPlayerSpeed = 200, kDeveloperSpeed = 100;
// What the status line says when the take-off undoes the player's fast clock.
constexpr const char* kSpeedResetNote = "Take-off: back to normal speed";
// The waits after the last report of a night that ends by itself.
constexpr double kNoRaidsWaitMs = 2000;
constexpr double kAllLandedWaitMs = 1000;
// Game_Analysis's one mode.
constexpr int kAnalysisMode = 0;
// Show_Cities' normal map.
constexpr int kCitiesNormal = 0;
// Get_Unit's mode, which it does not read.
constexpr int kUnitPanelMode = 1;
// The stars of the turn log's pulse lines and the slashes of its header.
constexpr std::size_t kPulseLineLeft = 24;
constexpr std::size_t kPulseLineRight = 27;
constexpr std::size_t kHeaderSlashes = 12;

// One pulse at work: the game it began on. Every call that can wait may run the player's input,
// which can start or load another game; from then on the pulse touches nothing more.
class PulseRun {
public:
    explicit PulseRun(core::Game& game) : game(game), m_generation(game.game_generation()) {}

    bool replaced() const { return game.game_generation() != m_generation; }

    // Posts `text` as a combat report; false when the game was replaced in its wait.
    bool post(const std::string& text) {
        game.Message_Text = text;
        core::Post_Message(game);
        return !replaced();
    }

    bool wait(double milliseconds) {
        core::Wait_Milliseconds(game, milliseconds);
        return !replaced();
    }

    core::Game& game;

private:
    uint64_t m_generation;
};

void send_game_state(core::Game& game, int state) {
    if (game.Game_Mode == core::kModeClient) return;
    game.Net_Message = core::Game_State_Change_Message(state);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
}

void send_speed(core::Game& game, int interval_ms) {
    game.Net_Message = core::Speed_Change_Message(interval_ms);
    core::Send_Message(game, core::kKindJournalled, game.Net_Message);
}

// The game timer's interval, told to the window with the developer panel's caption.
void set_game_speed(core::Game& game, int interval_ms, const std::string& caption) {
    game.Game_Speed = core::narrow<int16_t>(interval_ms);
    core::MainWindowView& window = game.views().main_window();
    window.set_game_timer_interval(interval_ms);
    window.set_pulse_length_caption(caption);
}

void show_speed_button(core::Game& game, const Speed_Button& button) {
    core::MainWindowView& window = game.views().main_window();
    window.set_menu_face(faces::kSpeedButton, button.face);
    if (button.enabled) window.enable_menu_button(faces::kSpeedButton, *button.enabled);
}

bool in_flight(const core::Mission& mission) {
    return mission.Activity >= core::kActivityOrdered &&
           mission.Activity <= core::kActivityLandingLast;
}

bool anything_in_flight(const core::Game& game) {
    for (int slot : core::kMissionSlots) {
        if (in_flight(game.Missions[slot])) return true;
    }
    return false;
}

// The end of a night: the weekly processing, then the normal pointer.
void end_night(PulseRun& run) {
    game::New_Turn(run.game);
    if (run.replaced()) return;
    map::Load_Cursor(run.game, core::kNormalCursor);
}

// The first call: the night's first take-off, and the week's end at once when no raid flies.
// False when the pulse ends here.
bool first_call(PulseRun& run) {
    core::Game& game = run.game;
    Find_First_Takeoff(game);
    game.German_Losses_Today = 0;
    game.British_Losses_Today = 0;
    if (game.First_Takeoff_Pulse != kNoRaidsPulse) return true;

    if (!run.post("No raids took place last week.")) return false;
    end_night(run);
    return false;
}

// A file of the data folder by its game path, its folder made when missing.
std::filesystem::path in_data_folder(const core::Game& game, std::string_view game_path) {
    const std::filesystem::path path =
        platform::files::map_game_path(game.data_folder(), game_path);
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return path;
}

void open_turn_log(core::Game& game) {
    core::Log& log = game.turn_log();
    if (game.data_folder().empty()) {
        log.open_in_memory();
    } else {
        log.open(in_data_folder(game, "\\Data\\Game Turn.log"));
    }
    log.write_line(Turn_Log_Header(core::Date_Time_Group(core::Local_Time({}))));
    log.blank_line();
    log.write_line(Pulse_Line(game.Current_Pulse));
    core::Game_Analysis(game, kAnalysisMode);
}

// Pulse 1: the window laid out for the night, the turn log, tonight's weather, and the clock
// run on to the first take-off. False when the game was replaced.
bool set_up_night(PulseRun& run) {
    core::Game& game = run.game;
    core::MainWindowView& window = game.views().main_window();
    window.lay_out_for_phase();
    if (game.Test_Level < 1) open_turn_log(game);
    map::Show_Cities(game, kCitiesNormal);
    map::Load_Cursor(game, core::kNormalCursor);

    simulation::Change_Weather(game);
    if (run.replaced()) return false;
    if (game.Game_Mode != core::kModeClient) {
        game.Net_Message = core::Weather_Message(game.Illumination, game.High_Clouds,
                                                 game.Low_Clouds, game.Moon_Phase);
        core::Send_Message(game, core::kKindJournalled, game.Net_Message);
    }
    window.show_combat_reports();

    if (game.First_Takeoff_Pulse > 1) {
        // The clock runs on to the first take-off without pulses; the other computer hears the
        // speed 0 so that it plays no pulse sound for these steps.
        send_speed(game, kFastForwardSpeed);
        while (game.Current_Pulse < game.First_Takeoff_Pulse) {
            game.Current_Pulse = core::narrow<int16_t>(game.Current_Pulse + 1);
            simulation::Advance_Game_Clock(game);
        }
        send_speed(game, kPulseNormalSpeed);
    }

    show_speed_button(game, Speed_Button_Of(game.state(), true));
    if (game.Game_Mode != core::kModeClient) {
        game.Net_Message = core::Night_Over_Message();
        core::Send_Message(game, core::kKindJournalled, game.Net_Message);
    }
    return true;
}

// The save after a night that ended by itself, "AAR.btl" in the data folder's saved games.
void save_after_action(core::Game& game) {
    map::Load_Cursor(game, core::kBusyCursor);
    if (!game.data_folder().empty()) {
        const std::filesystem::path path = in_data_folder(game, "\\Saved Games\\AAR.btl");
        game.Game_File_Path = path.string();
        game::Game_File(game, core::kGameFileSave, path);
    }
    map::Load_Cursor(game, core::kNormalCursor);
}

// Pulses 2..96: does the night go on? When nothing is in flight any more it ends here: the
// report, the after-action save, and the weekly processing. False when the pulse ends here.
bool night_goes_on(PulseRun& run) {
    core::Game& game = run.game;
    if (game.AI_Side == core::kBothSides) {
        set_game_speed(game, kAutomaticGameSpeed, ".01 sec");
        core::Set_Timer(game, core::NightTimer::GameSpeed, true);
    }
    if (game.Test_Level < 1) game.turn_log().write_line(Pulse_Line(game.Current_Pulse));

    if (anything_in_flight(game)) {
        if (game.Current_Pulse == 2) return run.post("RAF prepares for tonight's raids");
        return true;
    }

    if (game.Current_Pulse == 2) {
        if (!run.post("No raids were planned for tonight!") || !run.wait(kNoRaidsWaitMs))
            return false;
    } else {
        if (!run.post("All air units have landed!") || !run.wait(kAllLandedWaitMs)) return false;
    }
    if (game.Game_State != core::kStateReplaying) save_after_action(game);
    core::Play_SFX(game, kNightOverSound);
    end_night(run);
    return false;
}

// A unit back from the night: a little more experienced and confident, and its strength held
// within its limits.
void unit_back(core::Game& game, int unit) {
    core::Unit& u = game.Units[unit];
    u.Experience = core::narrow<int16_t>(u.Experience + 1);
    u.Morale = core::narrow<int16_t>(u.Morale + 1);
    campaign::Check_Unit_Strength(game, unit);
}

// The last pulses: every flight still up or waiting lands, in slot order, and the week ends.
// There is no report that all have landed, no after-action save and no closing sound.
void land_everything(PulseRun& run) {
    core::Game& game = run.game;
    for (int slot : core::kMissionSlots) {
        if (!in_flight(game.Missions[slot])) continue;
        simulation::Land_Raid(game, slot);
        if (run.replaced()) return;
        core::Mission& mission = game.Missions[slot];
        if (mission.Side == core::kGerman) {
            // A German sortie is flown by the unit of its slot's number.
            mission.Activity = core::kActivityFree;
            mission.Order = core::kOrderNone;
            unit_back(game, slot);
            campaign::Diary_Entry(game, core::Trim(game.Units[slot].Name.str()) + " has landed.");
        } else if (mission.Side == core::kBritish) {
            if (simulation::Lost_In_Landing(mission)) continue;
            const std::string report = game.Player_Side == core::kBritish
                                           ? "Raid " + core::Trim(mission.Name) + " has landed!"
                                           : "Raid has landed!";
            if (!run.post(report)) return;
            // A raid that never took off has no result record: the report fills none for it.
            campaign::Raid_Report(game, slot);
            if (run.replaced()) return;
            core::Mission& landed = game.Missions[slot];
            landed.Activity = core::kActivityFree;
            landed.Order = core::kOrderNone;
            landed.Mission_Type = 0;
            for (int unit : core::kUnits) {
                if (game.Units[unit].Assigned_Mission == slot) unit_back(game, unit);
            }
        }
    }
    end_night(run);
}

// The panels brought up to date after the flights have moved. A word of refusal in the raid
// panel was said of the raids as they stood before this pulse: it goes.
void refresh_panels(core::Game& game) {
    game.views().main_window().show_raid_refusal("");
    if (game.Current_Unit > 0 && game.Player_Side == core::kGerman) {
        panels::Get_Unit(game, game.Current_Unit, kUnitPanelMode);
    }
    if (core::kBritishRaids.contains(game.Current_Mission)) {
        const core::Mission& shown = game.Missions[game.Current_Mission];
        if (game.Player_Side == core::kBritish && shown.Mission_Type > 0) {
            map::Get_Raid(game, game.Current_Mission);
            map::Show_Raid_Distance(game, game.Current_Mission);
        } else if (game.Player_Side == core::kGerman && shown.Mission_Type > 0 &&
                   shown.Plotted > 0) {
            map::Get_Raid(game, game.Current_Mission);
        }
    } else {
        game.Current_Mission = static_cast<int16_t>(core::kBritishRaids.last);
        map::Next_Raid(game);
    }
}

// The pulse proper: the clock step, the flight steps, what they changed told to the client, and
// the game timer on again.
void pulse_body(PulseRun& run, const std::optional<Night_Snapshot>& before) {
    core::Game& game = run.game;
    simulation::Advance_Game_Clock(game);
    if (!Flight_Steps(game) || run.replaced()) return;
    if (before) Send_Night_Changes(game, *before);

    game.Game_State = core::kStateNightRunning;
    send_game_state(game, core::kStateNightRunning);
    refresh_panels(game);
    if (run.replaced()) return;
    map::Draw_SUnits(game);
    core::Set_Timer(game, core::NightTimer::Game, true);
}

bool runs_pulses(const core::GameState& state) {
    return state.Game_Mode == core::kModeComputer || state.Game_Mode == core::kModeHost ||
           (state.Game_Mode == core::kModeEmail && state.Player_Side == core::kGerman);
}

}  // namespace

void Find_First_Takeoff(core::Game& game) {
    game.First_Takeoff_Pulse = kNoRaidsPulse;
    for (int slot : core::kBritishRaids) {
        const int takeoff = game.Missions[slot].Takeoff_Pulse;
        if (takeoff > 0 && takeoff < game.First_Takeoff_Pulse) {
            game.First_Takeoff_Pulse = core::narrow<int16_t>(takeoff);
            game.AI_Patrol_Pulse = core::narrow<int16_t>(takeoff + kPatrolDelay);
        }
    }
}

Speed_Button Speed_Button_Of(const core::GameState& state, bool night_set_up) {
    if (state.Player_Side == core::kBritish) {
        if (state.Game_Mode == core::kModeComputer || state.Game_Mode == core::kModeEmail) {
            return {faces::kSpeedNormalFace, true};
        }
        return {faces::kSpeedGreyedFace, false};
    }
    if (night_set_up) return {faces::kSpeedNormalFace, true};
    return {faces::kSpeedNormalFace, std::nullopt};
}

std::string Turn_Log_Header(const std::string& date_time_group) {
    const std::string slashes(kHeaderSlashes, '/');
    return slashes + "QRV GAME LOG: " + date_time_group + slashes;
}

std::string Pulse_Line(int pulse) {
    return std::string(kPulseLineLeft, '*') + "PULSE " + core::Str(pulse) + " " +
           std::string(kPulseLineRight, '*');
}

bool Next_Tick_Runs_Pulse(const core::GameState& state) {
    // Tick 8 turns to 1; only the first tick after the program starts comes from 0.
    return state.Game_Running && runs_pulses(state) && !state.Replaying_Turn &&
           (state.Pulse_Tick == kTicksPerPulse || state.Pulse_Tick == 0);
}

void tmrGame_Timer(core::Game& game) {
    // A night is not played on past the loss of the other computer: the loop tells it next.
    if (core::Network_Mode(game.Game_Mode) && game.views().peer_link().link_lost()) return;
    if (!game.Game_Running) {
        core::Pause_Display paused = simulation::Pause_Display_Of(game.state());
        paused.lblMPStatus = simulation::Paused_Status_Text(game.state(), "Game Paused");
        paused.lblMPStatus_BackColor = kPausedStatusColour;
        game.views().main_window().show_pause(paused);
        game.Net_Message = core::Pause_State_Message(kPulseFoundPaused);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
        return;
    }
    // A question or notice in front of the player holds the night: no pulse passes unseen.
    if (game.clock_held()) return;
    if (game.Game_Speed == kPulseNormalSpeed)
        show_speed_button(game, Speed_Button_Of(game.state(), false));
    Game_Timer_Tick(game);
}

void Game_Timer_Tick(core::Game& game) {
    game.Pulse_Tick = core::narrow<int16_t>(game.Pulse_Tick + 1);
    if (game.Pulse_Tick == kTicksPerPulse + 1) game.Pulse_Tick = 1;

    const bool german_email =
        game.Game_Mode == core::kModeEmail && game.Player_Side == core::kGerman;
    if (game.Game_Mode == core::kModeComputer || game.Game_Mode == core::kModeHost) {
        game.Net_Message = core::Clock_Tick_Message(game.Pulse_Tick);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    } else if (german_email) {
        game.Net_Message = core::Clock_Tick_Message(game.Pulse_Tick);
        core::Send_Message(game, core::kKindJournalled, game.Net_Message);
    }

    if (const auto sweep = simulation::Sweep_Hand_Point(game.Pulse_Tick)) {
        game.views().main_window().show_sweep_hand(*sweep);
    }

    // A tick of a recorded turn being replayed never runs a pulse, whatever the game type: the
    // journal holds the recorded night's pulses as messages of their own, and a pulse here would
    // fly a second night on top of them. Like the British player's replay of a game by e-mail,
    // it waits one game timer's interval instead, which paces the replay; a game quit inside the
    // wait ends it at once.
    const bool replayed = game.Replaying_Turn;
    if (runs_pulses(game.state()) && !replayed) {
        if (game.Pulse_Tick == 1) {
            Game_Pulse(game);
            // The pulse's lines of the war diary are on disk before the next one runs.
            game.war_diary().flush();
        }
    } else if (game.Game_Mode == core::kModeEmail || (replayed && runs_pulses(game.state()))) {
        core::Wait_Unless_Replaced(game, game.Game_Speed);
    }
}

void Game_Pulse(core::Game& game) {
    PulseRun run(game);
    core::Set_Timer(game, core::NightTimer::Game, false);
    map::Count_Fighter_Units(game);
    core::Play_SFX(game, core::kPulseSound);
    game.Game_State = core::kStatePulse;
    send_game_state(game, core::kStatePulse);

    if (game.Current_Pulse == 0 && !first_call(run)) return;
    const std::optional<Night_Snapshot> before = Snapshot_For_Client(game.state());

    game.Current_Pulse = core::narrow<int16_t>(game.Current_Pulse + 1);
    if (game.Current_Pulse == game.First_Takeoff_Pulse) {
        // A fast clock chosen before the take-off is undone by it, as the rule goes: the player
        // is told, or the press would seem lost.
        if (game.Game_Speed == kPlayerSpeed || game.Game_Speed == kDeveloperSpeed) {
            game.views().main_window().show_status_note(kSpeedResetNote);
        }
        set_game_speed(game, kPulseNormalSpeed, "1 sec");
        send_speed(game, game.Game_Speed);
        core::Set_Timer(game, core::NightTimer::GameSpeed, false);
        map::Load_Cursor(game, core::kNormalCursor);
    }

    if (game.Current_Pulse == 1) {
        if (!set_up_night(run)) return;
    } else if (game.Current_Pulse <= kLastFlyingPulse) {
        if (!night_goes_on(run)) return;
    } else {
        land_everything(run);
        return;
    }
    pulse_body(run, before);
}

}  // namespace game
