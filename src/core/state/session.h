// Not saved: the program's environment, the kind of game and its phase, and the shared scratch
// values and loop counters.
#pragma once

#include <cstdint>
#include <string>

#include "core/projection.h"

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

struct ProgramState {
    int16_t Test_Level = 0;
    std::string Version_String;
    std::string Data_Folder;
    float Twips_Per_Pixel_X = 0, Twips_Per_Pixel_Y = 0;
    // The British home point: the main window's layout puts it under its base marker, which
    // stands on this point, so that a game without a window flies from the same place.
    float UK_Base_X = static_cast<float>(kHomeMapPoint.X);
    float UK_Base_Y = static_cast<float>(kHomeMapPoint.Y);
    std::string Tab_Char;
    std::string Escort_Distance;
    // The main window's place and size in twips, which dialogs are placed against.
    int32_t Main_Window_Left = 0;
    int32_t Main_Window_Top = 0;
    int32_t Main_Window_Width = 1024 * kTwipsPerPixel;
    int32_t Main_Window_Height = 768 * kTwipsPerPixel;
};

// Player_Side and AI_Side hold the side codes of records.h (kBritish, kGerman, kBothSides).
struct FlowState {
    int16_t Game_Mode = 0;
    int16_t Player_Side = 0;
    int16_t AI_Side = 0;
    int16_t Game_State = 0;
    bool Game_Running = false;
    bool Is_New_Game = false;
    bool Password_Failed = false;
    // The German e-mail player loaded the start of a night broken off: the set-up menu flies it
    // (game::Fly_Broken_Night) instead of starting the week's planning.
    bool Broken_Night_Taken = false;
    bool Quitting = false;
    int16_t Pending_Action = 0;
    int16_t Game_Speed = 0;
    // The map mode kept while the radio window takes the keys (Pending_Action 600).
    int16_t Saved_Pending_Action = 0;
    // The weekly processing is under way (its waits may run the player's input meanwhile).
    bool Weekly_Turn_Running = false;
    // The game (by its generation), week and side whose new aircraft the player was last shown:
    // the notice comes once a week, though the command points report and the unit list both
    // announce them.
    struct Shown_Week {
        uint64_t generation = 0;
        int16_t week = 0;
        int16_t side = 0;
    };
    Shown_Week New_Aircraft_Shown;
};

// Shared scratch values and loop counters: their value after a call is whatever the last user
// left, as the callers expect.
struct ScratchState {
    int16_t Dieroll = 0;
    int16_t Radar_Detection_Chance = 0;
    std::string Message_Text;
    int16_t Loop_Index = 0;
    int16_t Unit_Loop_Index = 0;
    int16_t Target_Index = 0;
};

}  // namespace core
