// The rules of the scenario settings window that need no window: the lists and their words, the
// defaults a new campaign against the computer gets, the lock and the difficulty as the player
// meets it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace frontend {

inline constexpr int kSettingCount = 6;
// Rows of the window, cboHandicap(k).
inline constexpr int kGermanDifficultyRow = 0, kBritishDifficultyRow = 1, kHe219Row = 2,
                     kGermanSetupRow = 3, kBritishNFRow = 4, kGruppeCompositionRow = 5;

// The caption of row k.
const char* Setting_Caption(int k);
// The items of row k, code 0 first.
const std::vector<std::string>& Setting_Items(int k);
// The variable of row k.
int16_t& Setting_Variable(core::GameState& state, int k);
int16_t Setting_Variable(const core::GameState& state, int k);

// The word of a difficulty code ("Historical" .. "Very Hard"); none outside 0..4.
std::optional<std::string> Difficulty_Word(int code);
// The word as the opponent's difficulty reads from the other side (an easy opponent is a hard
// game): 1 "Very Hard" .. 4 "Very Easy"; none for 0 or a code outside 1..4.
std::optional<std::string> Mirrored_Difficulty_Word(int code);

// Every opening in week 1 of a game against the computer: a British player plays "Easy", a
// German player's Gruppen are "Pure".
void Apply_Settings_Defaults(core::GameState& state);

// After week 1, for the German player of a play-by-e-mail game, and on the joining computer of a
// network game, the settings are only shown. The joining computer shows the host's settings: they
// are the game's on both computers, and a choice of its own would reach neither the host nor
// the game.
bool Settings_Locked(const core::GameState& state);

// The player's own difficulty row: 1 (British) for a British player, 0 for any other side.
int Own_Difficulty_Row(const core::GameState& state);

// What the locked window writes into the own difficulty list: the own difficulty when the
// opponent's is "Historical", else the opponent's mirrored; none for a side other than 1 or 2 or a
// code outside 0..4.
std::optional<std::string> Locked_Difficulty_Text(const core::GameState& state);

}  // namespace frontend
