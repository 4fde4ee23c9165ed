// The computer opponent's shared state: AI_Gruppe_Strategy is saved in block 10, the rest is
// not saved (AI_Side, AI_Fighter_Factor and Map_Regions live with the session, the settings and
// the tables).
#pragma once

#include <cstdint>

namespace core {

struct OpponentState {
    int16_t AI_Posture = 0;
    int16_t AI_Gruppe_Strategy = 0;
    // The developer's automatic series of computer-against-computer campaigns.
    int16_t Auto_Games_Played = 0;
    int16_t Auto_Games_Limit = 0;
    // The force levels of both sides (0..100) and the sums of unit effectiveness behind them,
    // judged at the start of every planning turn of the computer.
    int16_t BForces = 0, GForces = 0;
    int16_t British_Effect_Sum = 0, German_Effect_Sum = 0;
    // The British raid budget of the turn: 4, 6 or 8, fewer when command points run short; 0
    // after a German turn.
    int16_t AI_Raid_Points = 0;
    // British squadrons in service flying night-fighter types.
    int16_t AI_RAF_NF_Units = 0;
    // The raid mix of the turn.
    int16_t AI_Main_Force_Raids = 0, AI_Spoof_Raids = 0, AI_Intruder_Raids = 0, AI_NF_Raids = 0;
    // The night's targets (location numbers, 0 none) and their companions.
    int16_t AI_Primary_Target = 0, AI_Secondary_Target = 0;
    int16_t AI_Spoof_Target_1 = 0, AI_Spoof_Target_2 = 0;
    int16_t AI_Intruder_Target_1 = 0, AI_Intruder_Target_2 = 0;
    int16_t AI_Spoof_Target_3 = 0, AI_Extra_Spoof = 0;
    int16_t AI_Primary_Route_Group = 0, AI_Primary_Outbound = 0;
    // The raid loop's counter and the planned time over the primary target.
    int16_t AI_Raid_Counter = 0, AI_Reference_Pulse = 0;
    // How many location numbers the computer's list in Target_List_Ids holds.
    int16_t AI_Location_Count = 0;
};

}  // namespace core
