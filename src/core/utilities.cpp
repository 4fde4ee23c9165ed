#include "core/utilities.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/game.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"

namespace core {

double Get_Distance(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - static_cast<double>(x1);
    const double dy = static_cast<double>(y2) - static_cast<double>(y1);
    return std::sqrt(dy * dy + dx * dx);
}

bool File_Exists(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

std::string Get_File_Name(Game& game, std::string_view path) {
    Log_Trace(game, "** Get File Name...");
    std::string kept;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const char c = *it;
        if (c == '\\') break;
        kept = Trim(std::string(1, c) + kept);
        if (c == '.') kept.clear();
    }
    return kept;
}

double Get_Form_Left(const Game& game, int mode, int width) {
    const double main_width = game.Main_Window_Width;
    switch (mode) {
        case 1:
            return main_width / 2 - width / 2.0;
        case 2:
            return main_width - 3700;
        default:
            return 0;
    }
}

double Get_Form_Top(const Game& game, int mode, int height) {
    const double main_height = game.Main_Window_Height;
    switch (mode) {
        case 0:
            return main_height / 2 - height / 2.0;
        case 1:
            return 2350;
        case 2:
            return main_height - height / 2.0 - 2000;
        case 3:
            return main_height - height / 2.0 - 500;
        case 4:
            return 600;
        default:
            return 0;
    }
}

double Unit_Effectiveness(const Game& game, int unit) {
    const Unit& u = game.Units[unit];
    const int16_t product = narrow<int16_t>(static_cast<int>(u.Morale) * u.Experience);
    return Int(static_cast<double>(product) / 100.0);
}

// The shortest range, not the longest, on purpose: a unit is sent only where every group it
// flies can reach and come back from, the computer's planning included.
int Unit_Range(const Game& game, int unit) {
    const Unit& u = game.Units[unit];
    int range = game.Aircraft_Types[u.AC_Type[1]].Max_Range;
    for (int group = kGroups.first + 1; group <= kGroups.last; ++group) {
        const int other = game.Aircraft_Types[u.AC_Type[group]].Max_Range;
        if (range > other && other > 0) range = other;
    }
    return range;
}

bool Unit_Available(const GameState& state, int unit, int side) {
    const Unit& u = state.Units[unit];
    if (u.In_Use <= 0) return false;
    if (u.Side != side && side != kBothSides) return false;
    if (state.Current_Week < u.Arrival_Turn || state.Current_Week > u.Departure_Turn) return false;
    return true;
}

bool Has_SingleEngine(const GameState& state, int unit) {
    const Unit& u = state.Units[unit];
    for (int group : kGroups) {
        if (state.Aircraft_Types[u.AC_Type[group]].Category == kCategorySingleEngine) return true;
    }
    return false;
}

int base_type_of(const GameState& state, int type) {
    return kAircraftTypeCodes.contains(type) ? state.Aircraft_Types[type].Base_Type : 0;
}

}  // namespace core
