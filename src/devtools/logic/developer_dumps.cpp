#include "devtools/logic/developer_dumps.h"

#include <array>
#include <ctime>

#include "core/game.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/startup.h"
#include "core/target_damage.h"
#include "core/text.h"

namespace devtools {

namespace {

constexpr const char* kRule = "************************************************";
constexpr const char* kDumpTab = "\t";

// A family of aircraft in the strength lists: its label as it stands, and its replacements.
struct Family_Line {
    int family;
    const char* label;
    const char* label_with_replacements;
    int replacements;
};
constexpr std::array<Family_Line, 12> kFamilies = {{
    {1, "Wellington X: ", "Wellington X + 70:", 70},
    {2, "Stirling III: ", "Stirling III + 0: ", 0},
    {3, "Halifax III: ", "Halifax III + 653: ", 653},
    {4, "Lancaster III: ", "Lancaster III + 966: ", 966},
    {5, "Mosquito: ", "Mosquito + 506: ", 506},
    {7, "Fortress III: ", "Fortress III + 19: ", 19},
    {9, "Do 217: ", "Do 217 + 99: ", 99},
    {11, "Ju 88: ", "Ju 88 + 423: ", 423},
    {10, "Bf 110: ", "Bf 110 + 658: ", 658},
    {12, "He 219: ", "He 219 + 82: ", 82},
    {14, "Bf 109: ", "Bf 109 + 302: ", 302},
    {15, "Fw 190: ", "Fw 190 + 51: ", 51},
}};
constexpr int kLastFamily = 15;

// The German families whose aircraft in groups 2..4 count too.
bool german_family(int family) {
    return (family >= 9 && family <= 12) || family == 14 || family == 15;
}

bool dump_known_type(int type) {
    return type >= 0 && type <= core::kAircraftTypeCodes.last;
}

// The family of aircraft type `type`, 0 for a type outside the table.
int family_of(const core::GameState& state, int type) {
    if (!dump_known_type(type)) return 0;
    const int family = state.Aircraft_Types[type].Base_Type;
    return family >= 1 && family <= kLastFamily ? family : 0;
}

std::string group_line(const core::GameState& state, const core::Unit& unit, int group) {
    const int type = unit.AC_Type[group];
    const std::string name = dump_known_type(type) ? state.Aircraft_Types[type].Name.trimmed() : "";
    return "       " +
           core::Trim(core::Str(unit.AC_Ready[group]) + "/" + core::Str(unit.AC_In_Repair[group])) +
           kDumpTab + name + kDumpTab + core::Str(type);
}

void unit_lines(const core::GameState& state, int u, std::vector<std::string>& lines) {
    const core::Unit& unit = state.Units[u];
    lines.push_back(kRule);
    lines.push_back(core::Str(u) + ". " + unit.Name.trimmed());
    lines.push_back("     Morale: " + core::Str(unit.Morale) +
                    "   Experience: " + core::Str(unit.Experience));
    lines.push_back("     # of A/C   A/C Type        Type #");
    lines.push_back("     ----------------------------------");
    lines.push_back(group_line(state, unit, core::kGroups.first));
    if (unit.Side != core::kGerman) return;
    for (int group = core::kGroups.first + 1; group <= core::kGroups.last; ++group) {
        if (unit.AC_Ready[group] + unit.AC_In_Repair[group] > 0) {
            lines.push_back(group_line(state, unit, group));
        }
    }
}

// Ready aircraft by family (index 1..15) of every unit in use.
std::array<int, kLastFamily + 1> family_totals(const core::GameState& state) {
    std::array<int, kLastFamily + 1> totals{};
    for (int u : core::kUnits) {
        const core::Unit& unit = state.Units[u];
        if (unit.In_Use <= 0) continue;
        for (int group : core::kGroups) {
            const int family = family_of(state, unit.AC_Type[group]);
            if (family == 0) continue;
            if (group == core::kGroups.first || german_family(family)) {
                totals[static_cast<size_t>(family)] += unit.AC_Ready[group];
            }
        }
    }
    return totals;
}

// A dump is hundreds of lines: gathered and written to the file in one piece, where a line at a
// time took several milliseconds. The program log is otherwise written through line by line.
void write_dump_lines(core::Game& game, const std::vector<std::string>& lines) {
    core::Log& log = game.program_log();
    log.set_buffered(true);
    for (const std::string& line : lines) log.write_line(line);
    log.set_buffered(false);
}

std::string now_group() {
    return core::Date_Time_Group(core::Local_Time({}));
}

}  // namespace

std::vector<std::string> Location_Dump(const core::GameState& state,
                                       const std::string& date_time_group) {
    std::vector<std::string> lines = {
        "//////////////////////QRV TARGET Database////////////////////////",
        "                       as of " + date_time_group,
        " ",
    };
    for (int t : core::kLocations) {
        const core::Target& target = state.Targets[t];
        if (target.Kind < 1) continue;
        lines.push_back(kRule);
        lines.push_back(core::Str(t) + ". " + target.Name.trimmed());
        if (target.Kind == core::kKindAirfield) {
            lines.push_back(" Status(%): " + core::Str(target.Status));
            const int based = target.Based_Unit;
            const bool known = based >= 0 && based <= core::kUnits.last;
            lines.push_back(" Unit: " + (known ? state.Units[based].Name.trimmed() : ""));
        } else if (target.Kind == core::kKindCity) {
            lines.push_back(" Size: " + core::Str(target.Size_Acres) + " Acres");
            lines.push_back(" Damage: " + core::LTrim(core::Str(core::Target_Damage(target))) +
                            "%");
            lines.push_back(" Flak:" + core::Str(target.Flak_Strength));
        }
        lines.push_back(" Pulses to Target: " + core::Str(target.Pulses_To_Target));
    }
    return lines;
}

std::vector<std::string> Unit_Dump(const core::GameState& state,
                                   const std::string& date_time_group) {
    std::vector<std::string> lines = {
        "//////////////////////QRV Unit Database////////////////////////",
        "                        as of " + date_time_group,
    };
    for (int u : core::kUnits) {
        if (state.Units[u].In_Use > 0) unit_lines(state, u, lines);
    }
    lines.push_back("///////////////CURRENT AIRPLANE STRENGTHS////////////////////");
    lines.push_back("                  as of " + date_time_group);
    const std::array<int, kLastFamily + 1> totals = family_totals(state);
    lines.insert(lines.end(), {"", "", "----------Start/Arrival Strength-------------", ""});
    for (const Family_Line& f : kFamilies) {
        lines.push_back(f.label + core::Str(totals[static_cast<size_t>(f.family)]));
    }
    lines.insert(lines.end(), {"", "", "----------Plus Replacement Aircraft-------------", ""});
    for (const Family_Line& f : kFamilies) {
        lines.push_back(f.label_with_replacements +
                        core::Str(totals[static_cast<size_t>(f.family)] + f.replacements));
    }
    return lines;
}

void Write_Location_Dump(core::Game& game) {
    if (game.Test_Level >= 1) return;
    write_dump_lines(game, Location_Dump(game.state(), now_group()));
}

void Write_Unit_Dump(core::Game& game) {
    if (game.Test_Level >= 1) return;
    write_dump_lines(game, Unit_Dump(game.state(), now_group()));
}

}  // namespace devtools
