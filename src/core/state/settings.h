// Saved in block 10: the scenario settings chosen for a campaign and the combat modifiers of
// the starting scenario.
#pragma once

#include <cstdint>

namespace core {

struct ScenarioState {
    int16_t British_Difficulty = 0, German_Difficulty = 0;
    int16_t German_Setup = 0;
    int16_t He219_Availability = 0;
    int16_t British_NF_Availability = 0;
    int16_t Gruppe_Composition = 0;
    int16_t German_Intercept_Modifier = 0;
    int16_t British_Bombing_Modifier = 0;
    int16_t German_Attack_Bonus = 0;
    int16_t RAF_NF_Attack_Base = 0;
    int16_t Main_Force_Bombing_Modifier = 0;
    int16_t Key_Target_Bonus = 0;
    int16_t AI_Fighter_Factor = 0;
    int16_t NF_Ammo = 0;
    int16_t Flak_Transit_Limit = 0;

    bool operator==(const ScenarioState&) const = default;
};

}  // namespace core
