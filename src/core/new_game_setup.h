// Setting up a fresh campaign: stopping the night machinery, loading the starting scenario,
// applying the scenario settings, and the computer's name.
#pragma once

#include <string>
#include <string_view>

namespace core {

class Game;

// Codes of the scenario settings.
inline constexpr int kLevelHistorical = 0;
inline constexpr int kDifficultyVeryEasy = 1, kDifficultyEasy = 2, kDifficultyHard = 3,
                     kDifficultyVeryHard = 4;
inline constexpr int kSetupRandom = 1, kSetupPlayerDirected = 2;
inline constexpr int kAvailabilityEarly = 1, kAvailabilityNone = 2;
inline constexpr int kCompositionPure = 1;

// Research category of He 219 production and the He 219 base type.
inline constexpr int kHe219Research = 8;
inline constexpr int kHe219BaseType = 12;

// Closes the night's files, stops the main window's timers and greys its pause and speed buttons,
// empties the mission slots and the combat reports and takes the route off the maps.
void Initialize_Game_Data(Game& game);

// Loads the starting scenario ("\Data\start.qrv" of the install folder) and sets every campaign
// variable to its value at the start of week 1: 1 August, 09:00, planning. It is another game
// from here on (Game::game_generation), so a procedure waiting on the old one gives up.
void Start_New_Game(Game& game);

// Applies the six scenario settings to a campaign in week 1: command points and combat
// modifiers by difficulty, the He 219 programme, the basing of the Gruppen, the British night
// fighters' arrival and the Gruppen's equipment. Nothing happens after week 1, nor on the German
// computer of a play-by-e-mail game unless the Gruppen are to be placed by the player.
void Set_Game_Level(Game& game);

// The computer's network name; empty when the system gives none.
std::string Get_Computer_Name();
// The name in a buffer the system filled: the text before the first zero, empty without one.
std::string Computer_Name_From_Buffer(std::string_view buffer);

}  // namespace core
