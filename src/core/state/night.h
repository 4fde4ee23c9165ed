// Not saved: the running night (pulses, day or night, tonight's bombing weather) and the loss
// and interception tallies, which a load leaves as they were.
#pragma once

#include <cstdint>
#include <string>

#include "core/night_timers.h"
#include "core/records.h"

namespace core {

struct NightState {
    // "Day" or "Night": which map pictures the clock shows.
    std::string Day_Night;
    int16_t Current_Pulse = 0;
    int16_t Pulse_Tick = 0;
    int16_t First_Takeoff_Pulse = 0;
    int16_t AI_Patrol_Pulse = 0;
    int16_t Night_Pulses = 0;
    int16_t Sunset_Pulse = 0;
    int16_t Bombing_Weather = 0;
    // Real seconds the night has run, counted by tmrTime.
    int32_t Execution_Seconds = 0;
    // True while Start_Execution starts a night, until the state says the night has begun.
    bool Night_Starting = false;
    // Which of the main window's night timers are on.
    NightTimerFlags Timers_On{};
    // A press on the maps or unit panels went unheeded while the night is paused: the status
    // line says why until the night is resumed or paused again.
    bool Paused_Press_Refused = false;

    bool operator==(const NightState&) const = default;
};

struct TallyState {
    // This turn's British tallies, by cause 1..5.
    CauseArray<int16_t> British_Destroyed;
    CauseArray<int16_t> British_Damaged;
    // The campaign's German tallies; causes 2..5 are used (5 is never counted).
    CauseArray<int16_t> German_Destroyed;
    CauseArray<int16_t> German_Damaged;
    int16_t Nachtjagd_Interceptions = 0;
    int16_t Nachtjagd_Attacks = 0;
    // Tonight's share of those two of each British raid, for the raid's own report.
    IndexedArray<int16_t, kBritishRaids.first, kBritishRaids.last> Raid_Interceptions{};
    IndexedArray<int16_t, kBritishRaids.first, kBritishRaids.last> Raid_Attacks{};

    bool operator==(const TallyState&) const = default;
};

}  // namespace core
