#include "devtools/logic/interception_model.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/numbers.h"
#include "core/text.h"

namespace devtools {

namespace {

constexpr int kFirstFighter = 12;
constexpr int kLastFighter = 42;
constexpr int kFirstBomber = 1;
constexpr int kLastBomber = 5;
// An aircraft with no airborne radar counts this in the sum.
constexpr float kNoRadarFactor = -5;

// The record of a type the lists offer; any other index reads the empty code 0.
const core::Aircraft_Type& listed(const core::GameState& state, int type) {
    return state.Aircraft_Types[Is_Listed_Type(type) ? type : 0];
}

float box_value(const Calculator& calc, int row) {
    return Factor_Box_Number(calc.Boxes[static_cast<std::size_t>(row)]);
}

// Steps 1, 3, 4, 5 and 6 of the chance: every factor but the illumination, read afresh.
void read_factors(const core::GameState& state, Calculator& calc) {
    calc.Air_To_Air_Factor = box_value(calc, kRowAirToAir);
    calc.Radar_Factor = listed(state, calc.Attacker_Type).EW;
    Read_Factor_Boxes(calc);
}

// Steps 8 to 10: the sum, the speed, morale and experience, and the floor of 1.
float chance_of(const core::GameState& state, const Calculator& calc) {
    const float sum = calc.Air_To_Air_Factor + calc.Illumination_Factor + calc.Radar_Factor +
                      calc.Small_Raid_Factor + calc.Ace_Factor + calc.Handicap_Factor +
                      calc.AI_Factor + calc.Additional_Factor;
    const float chance = (sum + static_cast<float>(SpeedD(state, calc))) * calc.Morale_Fraction *
                         calc.Experience_Fraction;
    return chance < 1 ? 1.0f : chance;
}

float fixed_light_chance(const core::GameState& state, Calculator& calc, float illumination) {
    read_factors(state, calc);
    calc.Illumination_Factor = illumination;
    if (calc.Radar_Factor == 0) calc.Radar_Factor = kNoRadarFactor;
    return chance_of(state, calc);
}

std::string percent_text(float value) {
    return core::Format(value, "##.#");
}

std::string trimmed_name(const core::GameState& state, int type) {
    return listed(state, type).Name.trimmed();
}

std::vector<std::string> factor_block(const Calculator& calc) {
    const auto line = [](const char* label, float value) { return label + core::Str(value) + "%"; };
    return {line("Technical Advantage: ", calc.Air_To_Air_Factor),
            line("Experience: ", calc.Experience_Fraction * 100.0f),
            line("Morale: ", calc.Morale_Fraction * 100.0f),
            line("Ace Factor: ", calc.Ace_Factor),
            line("AI Fighter Factor: ", calc.AI_Factor),
            line("Additional Modifiers: ", calc.Additional_Factor)};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

}  // namespace

float Factor_Box_Number(std::string_view text) {
    const double value = core::Val(text);
    if (std::isnan(value)) return 0;
    return static_cast<float>(std::clamp(value, kLowestFactor, kHighestFactor));
}

bool Is_Listed_Type(int type) {
    return type >= kFirstListedType && type <= kLastListedType;
}

bool Set_Attacker(Calculator& calc, int type) {
    if (!Is_Listed_Type(type)) return false;
    calc.Attacker_Type = static_cast<int16_t>(type);
    return true;
}

bool Set_Defender(Calculator& calc, int type) {
    if (!Is_Listed_Type(type)) return false;
    calc.Defender_Type = static_cast<int16_t>(type);
    return true;
}

bool Is_Analysed_Fighter(int type) {
    constexpr int kSkipped[] = {13, 17, 18, 21, 25, 27, 28, 33, 40, 41};
    return type >= kFirstFighter && type <= kLastFighter &&
           std::find(std::begin(kSkipped), std::end(kSkipped), type) == std::end(kSkipped);
}

int16_t Get_LightF(Calculator& calc) {
    const int light = (calc.Moon_Value + 5 - calc.Cloud_Level) * 10;
    calc.Light_Level = core::narrow<int16_t>(light);
    if (light >= 0 && light <= 20) return -10;
    if (light >= 21 && light <= 40) return -5;
    if (light >= 41 && light <= 60) return 0;
    if (light >= 61 && light <= 80) return 5;
    if (light >= 81 && light <= 100) return 10;
    // The window's choices never leave 0..100.
    return 0;
}

int16_t SpeedD(const core::GameState& state, const Calculator& calc) {
    const int lead =
        listed(state, calc.Attacker_Type).Speed - listed(state, calc.Defender_Type).Speed;
    switch (lead) {
        case 1:
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
        case 5:
            return 10;
        case 6:
            return 11;
        default:
            return lead >= 7 && lead <= 30 ? 15 : -10;
    }
}

void Read_Factor_Boxes(Calculator& calc) {
    calc.Air_To_Air_Factor = box_value(calc, kRowAirToAir);
    calc.Morale_Fraction = box_value(calc, kRowMorale) / 100.0f;
    calc.Experience_Fraction = box_value(calc, kRowExperience) / 100.0f;
    calc.Small_Raid_Factor = box_value(calc, kRowSmallRaid);
    calc.Ace_Factor = box_value(calc, kRowAce);
    calc.Handicap_Factor = box_value(calc, kRowHandicap);
    calc.AI_Factor = box_value(calc, kRowAIFighter);
    calc.Additional_Factor = box_value(calc, kRowAdditional);
}

float IP(core::Game& game, Calculator& calc) {
    calc.Air_To_Air_Factor = box_value(calc, kRowAirToAir);
    calc.Illumination_Factor = Get_LightF(calc);
    calc.Radar_Factor = listed(game, calc.Attacker_Type).EW;
    Read_Factor_Boxes(calc);
    if (calc.Radar_Factor == 0) calc.Radar_Factor = kNoRadarFactor;

    core::Log& log = game.program_log();
    log.write_line("-------------------------------");
    log.write_line(trimmed_name(game, calc.Attacker_Type) + " vs. " +
                   trimmed_name(game, calc.Defender_Type));
    log.write_line("Air-to-Air: " + core::Str(calc.Air_To_Air_Factor));
    log.write_line("Illumination: " + core::Str(calc.Illumination_Factor));
    log.write_line("Speed: " + core::Str(SpeedD(game, calc)));
    log.write_line("EW: " + core::Str(calc.Radar_Factor));
    log.write_line("Morale: " + core::Str(calc.Morale_Fraction));
    log.write_line("Experience: " + core::Str(calc.Experience_Fraction));
    log.write_line("Small Raid: " + core::Str(calc.Small_Raid_Factor));
    log.write_line("Ace Factor: " + core::Str(calc.Ace_Factor));
    const float chance = chance_of(game, calc);
    log.write_line("IP: " + percent_text(chance));
    return chance;
}

float IPBad(const core::GameState& state, Calculator& calc) {
    return fixed_light_chance(state, calc, -10);
}

float IPOK(const core::GameState& state, Calculator& calc) {
    return fixed_light_chance(state, calc, 0);
}

float IPBest(const core::GameState& state, Calculator& calc) {
    return fixed_light_chance(state, calc, 10);
}

void PHitKill(const core::GameState& state, Calculator& calc) {
    struct Band {
        int last_class;
        int kill;
        int damaged;
    };
    // The damaged chance of the heaviest class is lower than the one below it, as rated.
    constexpr Band kBands[] = {{2, 4, 8},    {6, 6, 12},   {8, 8, 16},   {10, 11, 22},
                               {12, 14, 28}, {16, 16, 32}, {20, 24, 46}, {30, 32, 38}};
    const int guns = listed(state, calc.Attacker_Type).Main_Guns;
    calc.Kill_Chance = 0;
    calc.Damaged_Chance = 0;
    if (guns < 1) return;
    for (const Band& band : kBands) {
        if (guns <= band.last_class) {
            calc.Kill_Chance = static_cast<float>(band.kill) / 100.0f;
            calc.Damaged_Chance = static_cast<float>(band.damaged) / 100.0f;
            return;
        }
    }
}

Calculation_Result Calculate_Results(core::Game& game, Calculator& calc) {
    Calculation_Result result;
    result.chance = percent_text(IP(game, calc));
    PHitKill(game, calc);
    // The chances follow the interception chance as shown, to one decimal.
    const double shown = core::Val(result.chance);
    calc.Kill_Chance = core::narrow<float>(static_cast<double>(calc.Kill_Chance) * shown);
    calc.Damaged_Chance = core::narrow<float>(static_cast<double>(calc.Damaged_Chance) * shown);
    result.kill_and_damaged =
        percent_text(calc.Kill_Chance) + "% / " + percent_text(calc.Damaged_Chance) + "%";
    return result;
}

std::vector<std::string> Interception_Row(const std::string& fighter, float bad, float ok,
                                          float best) {
    core::PrintLines row;
    row.text("   " + fighter).tab(20).text(percent_text(bad) + "%");
    row.tab(26).text(percent_text(ok) + "%").tab(32).text(percent_text(best) + "%");
    return row.take();
}

std::vector<std::string> Kill_Row(const std::string& fighter, const std::array<float, 6>& chances) {
    const auto pair = [&chances](std::size_t light) {
        return percent_text(chances[2 * light]) + "%/" + percent_text(chances[2 * light + 1]) + "%";
    };
    core::PrintLines row;
    row.text("   " + fighter).tab(20).text(pair(0)).tab(33).text(pair(1)).tab(50).text(pair(2));
    return row.take();
}

std::vector<std::string> Print_Analysis(core::Game& game, Calculator& calc) {
    const int16_t shown_attacker = calc.Attacker_Type;
    const int16_t shown_defender = calc.Defender_Type;
    read_factors(game, calc);
    calc.Illumination_Factor = Get_LightF(calc);

    std::vector<std::string> lines;
    lines.emplace_back("------------------QRV INTERCEPT PROBABLITIES--------------------");
    append(lines, factor_block(calc));
    for (int bomber = kFirstBomber; bomber <= kLastBomber; ++bomber) {
        Set_Defender(calc, bomber);
        lines.emplace_back("---------------------BOMBER--------------------------");
        append(lines, core::PrintLines()
                          .text(trimmed_name(game, bomber))
                          .tab(20)
                          .text("Bad   Good  Best")
                          .take());
        for (int fighter = kFirstFighter; fighter <= kLastFighter; ++fighter) {
            if (!Is_Analysed_Fighter(fighter)) continue;
            Set_Attacker(calc, fighter);
            const float bad = IPBad(game, calc);
            const float ok = IPOK(game, calc);
            const float best = IPBest(game, calc);
            append(lines, Interception_Row(trimmed_name(game, fighter), bad, ok, best));
        }
    }

    lines.emplace_back("-------------QRV KILL/DAMAGED PROBABLITIES---------------");
    append(lines, factor_block(calc));
    for (int bomber = kFirstBomber; bomber <= kLastBomber; ++bomber) {
        Set_Defender(calc, bomber);
        lines.emplace_back("------------------------BOMBER--------------------------------");
        append(lines, core::PrintLines()
                          .text(trimmed_name(game, bomber))
                          .tab(20)
                          .text("Bad          Good             Best")
                          .take());
        for (int fighter = kFirstFighter; fighter <= kLastFighter; ++fighter) {
            Set_Attacker(calc, fighter);
            PHitKill(game, calc);
            if (!Is_Analysed_Fighter(fighter)) continue;
            std::array<float, 6> chances{};
            chances[0] = IPBad(game, calc) * calc.Kill_Chance;
            chances[1] = IPBad(game, calc) * calc.Damaged_Chance;
            chances[2] = IPOK(game, calc) * calc.Kill_Chance;
            chances[3] = IPOK(game, calc) * calc.Damaged_Chance;
            chances[4] = IPBest(game, calc) * calc.Kill_Chance;
            chances[5] = IPBest(game, calc) * calc.Damaged_Chance;
            append(lines, Kill_Row(trimmed_name(game, fighter), chances));
        }
    }

    for (const std::string& line : lines) game.program_log().write_line(line);
    // The next calculation rates the pair the lists show, not the last of the tables.
    calc.Attacker_Type = shown_attacker;
    calc.Defender_Type = shown_defender;
    return lines;
}

}  // namespace devtools
