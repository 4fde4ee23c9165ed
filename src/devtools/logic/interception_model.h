// The interception calculator's model: the odds of one night-fighter type against one bomber
// type under chosen light and modifiers, its log report and the printed analysis tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Game;
struct GameState;
struct Aircraft_Type;
}  // namespace core

namespace devtools {

// The aircraft types the calculator's lists offer, and so the only ones it rates.
inline constexpr int kFirstListedType = 1;
inline constexpr int kLastListedType = 52;

// The factor rows of the window, txt1(k).
inline constexpr int kFactorRows = 11;
inline constexpr int kRowAirToAir = 0, kRowIllumination = 1, kRowSpeed = 2, kRowRadar = 3,
                     kRowMorale = 4, kRowExperience = 5, kRowSmallRaid = 6, kRowAce = 7,
                     kRowHandicap = 8, kRowAIFighter = 9, kRowAdditional = 10;

// Moon and cloud choices.
inline constexpr int kNoMoon = -1, kHalfMoon = 3, kFullMoon = 6;
inline constexpr int kNoClouds = 1, kOvercast = 4;

// The calculator's state. Attacker and defender are its own: nothing else in the game moves
// them, and they only take types the lists offer.
struct Calculator {
    int16_t Attacker_Type = 0;
    int16_t Defender_Type = 0;
    int16_t Moon_Value = 0;
    int16_t Cloud_Level = 0;
    int16_t Light_Level = 0;
    float Air_To_Air_Factor = 0;
    float Illumination_Factor = 0;
    float Radar_Factor = 0;
    float Morale_Fraction = 0;
    float Experience_Fraction = 0;
    float Small_Raid_Factor = 0;
    float Ace_Factor = 0;
    float Handicap_Factor = 0;
    float AI_Factor = 0;
    float Additional_Factor = 0;
    float Kill_Chance = 0;
    float Damaged_Chance = 0;
    // The texts of the factor boxes as the window last handed them over.
    std::array<std::string, kFactorRows> Boxes{};
};

// The number a factor box holds: its leading number, fraction and all, held within the 16-bit
// range as the editors' boxes hold theirs ("1e39" and forty nines read 32767, none 0). Held so,
// the eleven factors' sum and its product with morale and experience stay far inside the range
// of a single, so a chance is always a number the displays can show.
inline constexpr double kLowestFactor = -32768;
inline constexpr double kHighestFactor = 32767;
float Factor_Box_Number(std::string_view text);

// True for a type the lists offer (1..52).
bool Is_Listed_Type(int type);
// Sets the attacker or the defender; a type outside 1..52 is refused and nothing changes.
bool Set_Attacker(Calculator& calc, int type);
bool Set_Defender(Calculator& calc, int type);

// The illumination factor for the moon and cloud cover; stores Light_Level.
int16_t Get_LightF(Calculator& calc);
// The speed factor of the attacker against the defender.
int16_t SpeedD(const core::GameState& state, const Calculator& calc);
// The factor boxes read into the state (every factor but illumination and radar).
void Read_Factor_Boxes(Calculator& calc);
// The interception chance in percent (at least 1), with its eleven-line report in the program
// log.
float IP(core::Game& game, Calculator& calc);
// The same chance with the illumination fixed at -10, 0 and +10; nothing is logged.
float IPBad(const core::GameState& state, Calculator& calc);
float IPOK(const core::GameState& state, Calculator& calc);
float IPBest(const core::GameState& state, Calculator& calc);
// Kill_Chance and Damaged_Chance as fractions, from the attacker's firepower class; an attacker
// with no forward guns (a class outside 1..30) gets 0 and 0.
void PHitKill(const core::GameState& state, Calculator& calc);

// "Calculate Results": the chance as shown ("##.#") and the kill and damaged line
// ("##.#% / ##.#%"), the report logged.
struct Calculation_Result {
    std::string chance;
    std::string kill_and_damaged;
};
Calculation_Result Calculate_Results(core::Game& game, Calculator& calc);

// One row of the first analysis table: three blanks and the fighter's name, then the three
// chances at columns 20, 26 and 32. A name that reaches column 20 pushes the chances onto a
// line of their own.
std::vector<std::string> Interception_Row(const std::string& fighter, float bad, float ok,
                                          float best);
// One row of the second table: kill and damaged chances for the three light levels at columns
// 20, 33 and 50.
std::vector<std::string> Kill_Row(const std::string& fighter, const std::array<float, 6>& chances);

// "Print Analysis": both tables for bombers 1..5 against the fixed fighters, written to the
// program log and returned. The attacker and defender the lists show are kept.
std::vector<std::string> Print_Analysis(core::Game& game, Calculator& calc);

// The fighters the analysis rates: types 12..42 but 13, 17, 18, 21, 25, 27, 28, 33, 40 and 41.
bool Is_Analysed_Fighter(int type);

}  // namespace devtools
