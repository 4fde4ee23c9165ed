// Research: the gaps between the paired categories of the two sides, the success roll of one
// category, and one side's resolution of its four investments with the limit on a side's lead.
#pragma once

#include <array>
#include <string_view>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace campaign {

// A side researches four categories: slot k (1..4) is category k for the British side and
// k + 4 for the German side.
inline constexpr int kResearchSlots = 4;
// No side may lead a pair of categories by more than this many levels after resolving research.
inline constexpr int kMostResearchLead = 3;

// The result line of a resolution.
inline constexpr std::string_view kResearchSucceededText =
    "Results:  Combat development was successful!";
inline constexpr std::string_view kResearchFailedText = "Results:  Combat development failed!";

// The category of slot `slot` (1..4) of `side` (1 British, 2 German).
int Research_Category(int side, int slot);

// The other side's category that `category` (1..8) is paired with (1 and 5, 2 and 6, 3 and 7);
// 0 for Bombing Accuracy (4) and He 219 Production (8), which have no counterpart.
int Paired_Category(int category);

// The level of paired category `category` as it stood at the last turn change, which is what
// the other side is shown of it; 0 for categories 4 and 8, which are never reported.
int Reported_Level_Of(const core::GameState& state, int category);

// Ground_Radar_Gap, Airborne_Radar_Gap and Doctrine_Gap (German level minus British level of
// each pair: above 0 a German lead) and Total_Tech_Gap, their sum, from the current levels.
void Update_Tech_Difference(core::Game& game);

// One success roll of `category` with `investment` points put in now and `points` accumulated
// by its earlier failures. No investment fails without a roll. Otherwise the target is the
// investment plus the points (on a d12 for categories 4 and 8, where the points add 0..3 by
// bands; on a d8 for the others, where they add in full) plus, for a paired category, the gap
// by which its side is behind (as the gaps stand now). Success when Dieroll is at most the
// target. Against the computer below test level 1 the roll goes to the opponent's log. Changes
// no research state.
bool Research_Roll(core::Game& game, int investment, int category, int points);

// What the research window shows after a resolution.
struct ResearchOutcome {
    // Slot k - 1 holds the side's k-th category: its level after the roll and the lead limit,
    // and whether its roll succeeded.
    std::array<int, kResearchSlots> levels{};
    std::array<bool, kResearchSlots> succeeded{};

    bool any_succeeded() const;
    // kResearchSucceededText when any roll succeeded, else kResearchFailedText.
    std::string_view results_text() const;
};

// Resolves `side`'s four investments (slot k - 1 holds slot k's, 0..2 each) when its player
// completes research. RD_Investment becomes the side's count of the turn, which goes to the
// other computer too ("71", side and count). Each category is
// rolled in turn (Research_Roll): a success raises its level by one and clears its points, a
// failure adds the investment to its points. Then no side may lead a pair by more than
// kMostResearchLead: the British categories are cut first, then the German ones, each to its
// counterpart's level + 3. Only then is each of the side's four categories sent to the other
// computer ("70", level and points, an uninvested one too), followed by each category of the
// other side that the limit cut, so that both computers hold the same levels. The gaps are left
// for the next Update_Tech_Difference. A side other than 1 or 2 is an IndexOutOfRange.
ResearchOutcome Get_Results(core::Game& game, int side,
                            const std::array<int, kResearchSlots>& investments);

}  // namespace campaign
