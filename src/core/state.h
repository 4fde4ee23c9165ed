// The game state: the record arrays and the module-level variables under their given names,
// grouped by role. Game derives from GameState, so every name reads game.Current_Week.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/fixed_string.h"
#include "core/indexed_array.h"
#include "core/records.h"

namespace core {

// Codes of Game_Mode.
inline constexpr int kModeNone = 0;
inline constexpr int kModeComputer = 1;
inline constexpr int kModeHost = 2;
inline constexpr int kModeClient = 3;
inline constexpr int kModeEmail = 4;
inline constexpr int kModeLeaving = 6;

// Codes of Game_State.
inline constexpr int kStatePlanning = 10;
inline constexpr int kStateRaidPlanner = 13;
inline constexpr int kStatePulse = 20;
inline constexpr int kStateReplaying = 21;
inline constexpr int kStateNightRunning = 30;
inline constexpr int kStateUnitEditor = 200;

// Size of the main window in twips (15 to a pixel) for a 1024 x 768 screen.
inline constexpr int kTwipsPerPixel = 15;

struct RecordState {
    IndexedArray<Mission, 1, 45> Missions;
    IndexedArray<Unit, 0, 200> Units;
    IndexedArray<Target, 1, 100> Targets;
    IndexedArray<Aircraft_Type, 0, 75> Aircraft_Types;
    IndexedArray<Week_Event, 1, 15> Week_Events;
    IndexedArray<Message_Line, 0, 50> Message_Lines;
    // The ring line filled by the last Post_Message, 1..50.
    int16_t Last_Message_Line = 0;
    IndexedArray<Week_Stats, 0, 44> Campaign_Weeks;
    // Element 0 is never used; records 1..Raid_Result_Count follow.
    std::vector<Raid_Result> Raid_Results = std::vector<Raid_Result>(1);
    // The journal of the turn's game messages; element 0 stays empty.
    std::vector<std::string> Replay_List = std::vector<std::string>(1);
    // Polygon regions of the map: 1..7 the areas, 8 and 9 the western strips, 10 unused.
    IndexedArray<std::vector<Map_Point>, 1, 10> Map_Regions;
};

// What the combat report list of the main window shows: the window binds to it.
struct CombatReportView {
    std::vector<std::string> Items;
    int ListIndex = -1;

    bool operator==(const CombatReportView&) const = default;
};

struct ProgramState {
    int16_t Test_Level = 0;
    std::string Version_String;
    std::string Data_Folder;
    float Twips_Per_Pixel_X = 0, Twips_Per_Pixel_Y = 0;
    float UK_Base_X = 0, UK_Base_Y = 0;
    std::string Tab_Char;
    std::string Escort_Distance;
    // The main window's place and size in twips, which dialogs are placed against.
    int32_t Main_Window_Left = 0;
    int32_t Main_Window_Top = 0;
    int32_t Main_Window_Width = 1024 * kTwipsPerPixel;
    int32_t Main_Window_Height = 768 * kTwipsPerPixel;
};

struct FlowState {
    int16_t Game_Mode = 0;
    int16_t Player_Side = 0;
    int16_t AI_Side = 0;
    int16_t Game_State = 0;
    bool Game_Running = false;
    bool Replaying_Turn = false;
    bool Is_New_Game = false;
    bool Password_Failed = false;
    bool Quitting = false;
    int16_t Pending_Action = 0;
    int16_t Planning_Done = 0;
    int16_t Game_Speed = 0;
};

struct ClockState {
    int16_t Current_Week = 0;
    int16_t Game_Day = 0;
    std::string Game_Month;
    // 0..24; 24 stands for midnight until the next clock step turns it into 0.
    int16_t Game_Hour = 0;
    int16_t Game_Minute = 0;
    std::string Game_Time;
    std::string Sunrise_Time, Sunset_Time;
    std::string Day_Night;
    int16_t Current_Pulse = 0;
    int16_t Pulse_Tick = 0;
    int16_t First_Takeoff_Pulse = 0;
    int16_t AI_Patrol_Pulse = 0;
    int16_t Night_Pulses = 0;
    int16_t Sunset_Pulse = 0;
};

struct WeatherState {
    int16_t Moon_Phase = 0;
    int16_t High_Clouds = 0;
    int16_t Low_Clouds = 0;
    int16_t Illumination = 0;
    int16_t Bombing_Weather = 0;
    std::string Landing_Conditions;
};

struct CommandState {
    int16_t British_CP_Base = 0, German_CP_Base = 0;
    int16_t British_Command_Points = 0, German_Command_Points = 0;
    int16_t Events_CP = 0;
    int16_t Current_Event = 0;
    int16_t Directive_Target = 0;
    int16_t Required_Bombers = 0;
    int16_t Directive_Failed = 0;
    int16_t Morale_Check_Result = 0;
    int16_t Intel_Coup = 0;
};

// Research categories: 1..4 British (ground radar countermeasures, airborne radar
// countermeasures, doctrine, bombing accuracy), 5..8 German (ground radar, airborne radar,
// doctrine, He 219 production).
struct ResearchState {
    IndexedArray<int16_t, 1, 8> Research_Level;
    IndexedArray<int16_t, 1, 8> Research_Points;
    // Positions 1..6 hold the levels of categories 1, 2, 3, 5, 6 and 7.
    IndexedArray<int16_t, 1, 6> Reported_Level;
    int16_t Ground_Radar_Gap = 0;
    int16_t Airborne_Radar_Gap = 0;
    int16_t Doctrine_Gap = 0;
    int16_t Total_Tech_Gap = 0;
    int16_t RD_Investment = 0;
    int16_t British_RD_Investment = 0, German_RD_Investment = 0;
};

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
};

// Base type codes: 1 Wellington, 2 Stirling, 3 Halifax, 4 Lancaster, 5 Mosquito, 6 Beaufighter,
// 7 Fortress, 8 Do 215, 9 Do 217, 10 Bf 110, 11 Ju 88, 12 He 219, 13 Ta 154, 14 Bf 109,
// 15 Fw 190.
struct PoolState {
    // Indexed by base type; 6, 8 and 13 have no pool and stay 0. Flak is kept apart.
    IndexedArray<int16_t, 1, 15> Replacement_Pool;
    int16_t Flak_Replacements = 0;
    int16_t Flak_Reserves = 0;
    int16_t Flak_In_Transit = 0;
    // Positions 1..6: the type issued now for Do 217, Bf 110, Ju 88, He 219, Bf 109, Fw 190.
    IndexedArray<int16_t, 1, 6> Current_Models;
};

struct StatisticsState {
    int32_t British_Sorties = 0;
    int32_t British_Losses = 0;
    float British_Loss_Rate = 0;
    int32_t German_Losses = 0;
    int32_t German_Losses_Today = 0;
    int16_t British_Losses_Today = 0;
    int32_t Area_Destroyed = 0;
    int32_t Target3_Acres = 0;
    int32_t Target31_Acres = 0;
    int32_t AcresF = 0;
    int16_t Penalty_Points = 0;
    int16_t German_Bonus_Points = 0;
    int16_t Victory_Points = 0;
    int16_t Victory_Level = 0;
    // This turn's British tallies, by cause 1..5.
    CauseArray<int16_t> British_Destroyed;
    CauseArray<int16_t> British_Damaged;
    // The campaign's German tallies; causes 2..5 are used (5 is never counted).
    CauseArray<int16_t> German_Destroyed;
    CauseArray<int16_t> German_Damaged;
    int16_t Nachtjagd_Interceptions = 0;
    int16_t Nachtjagd_Attacks = 0;
    int16_t Main_Force_Roll_Total = 0, Main_Force_Roll_Count = 0;
    int16_t Other_Raid_Roll_Total = 0, Other_Raid_Roll_Count = 0;
    int16_t Raid_Result_Count = 0;
    int32_t Replay_Count = 0;
};

// Shared scratch values and loop counters: their value after a call is whatever the last user
// left, as the callers expect.
struct ScratchState {
    int16_t Dieroll = 0;
    int16_t Radar_Detection_Chance = 0;
    std::string Message_Text;
    std::string Net_Message;
    int16_t Loop_Index = 0;
    int16_t Unit_Loop_Index = 0;
    int16_t Target_Index = 0;
};

struct SelectionState {
    int16_t Current_Unit = 0;
    int16_t Last_Selected_Unit = 0;
    int16_t Current_Mission = 0;
    int16_t Previous_Mission = 0;
    int16_t Selected_Target = 0;
    int16_t Info_List_Kind = 0;
    int16_t Info_List_Row = 0;
    IndexedArray<int16_t, 1, 200> Unit_List_Ids;
    IndexedArray<int16_t, 1, 100> Target_List_Ids;
    int16_t First_Side_Unit = 0, Last_Side_Unit = 0;
    int16_t Alert_Tab = 0;
    int16_t Repeat_Button = 0;
    int16_t File_Dialog_Mode = 0;
};

struct MapViewState {
    int16_t Map_Zoomed = 0;
    float Map_Scale = 0;
    float World_Point_X = 0, World_Point_Y = 0;
    float Map_Scroll_X = 0, Map_Scroll_Y = 0;
    float Last_Map_Scroll_X = 0, Last_Map_Scroll_Y = 0;
    float Map_Mouse_X = 0, Map_Mouse_Y = 0;
};

// The question box's inputs and the pressed button's word.
struct QuestionState {
    std::string Answer_Title;
    std::string Answer_Text;
    std::string Answer_Buttons;
    int16_t Answer_Style = 0;
    std::string Answer_Result;
};

struct PreferenceState {
    bool Play_Sound = false;
    bool Play_Game_Videos = false;
    bool Play_Opening_Video = false;
    bool Show_Gruppe_Ranges = false;
    bool German_Pause = false;
    bool German_Units_Visible = false;
    IndexedArray<int16_t, 0, 80> Videos_Played;
};

struct FileState {
    FixedString<100> Game_File_Path;
    FixedString<100> Aircraft_File_Path;
    std::string Last_Folder, Last_Drive;
    // Stored scrambled, as the saved game holds them.
    std::string British_Password, German_Password;
    // The player's side's password as a loaded turn file holds it, unscrambled.
    std::string Password_Buffer;
};

struct OpponentState {
    int16_t AI_Posture = 0;
    int16_t AI_Gruppe_Strategy = 0;
    int16_t Auto_Games_Played = 0;
    int16_t Auto_Games_Limit = 0;
};

// The order in which the saved game stores the pools: base types, with 0 standing for
// Flak_Replacements. In memory the pools stay indexed by base type.
inline constexpr std::array<int, 13> kSavedPoolOrder = {10, 9, 11, 12, 14, 15, 0, 2, 1, 3, 4, 5, 7};
// The order in which the saved game stores Research_Level (categories).
inline constexpr std::array<int, 8> kSavedResearchOrder = {5, 6, 8, 7, 1, 2, 4, 3};
// The research categories that Reported_Level positions 1..6 hold.
inline constexpr std::array<int, 6> kReportedCategories = {1, 2, 3, 5, 6, 7};

// The whole state of one game, copyable so that a load can fill a staging copy first.
struct GameState : RecordState,
                   ProgramState,
                   FlowState,
                   ClockState,
                   WeatherState,
                   CommandState,
                   ResearchState,
                   ScenarioState,
                   PoolState,
                   StatisticsState,
                   ScratchState,
                   SelectionState,
                   MapViewState,
                   QuestionState,
                   PreferenceState,
                   FileState,
                   OpponentState {
    CombatReportView Combat_Reports;
};

}  // namespace core
