#include "core/analysis.h"

#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "core/text.h"

namespace core {

namespace {

void write_analysis_lines(Log& log, PrintLines& lines) {
    for (const std::string& line : lines.take()) log.write_line(line);
}

void write_raids(Game& game, Log& log) {
    for (int slot : kBritishRaids) {
        const Mission& mission = game.Missions[slot];
        const int type = mission.Mission_Type;
        if (type != 1 && type != 3 && type != 4 && type != 5) continue;
        int aircraft = 0;
        double bombing_points = 0;
        for (int u : kUnits) {
            const Unit& unit = game.Units[u];
            if (unit.Assigned_Mission != slot) continue;
            aircraft += unit.AC_Ready[1];
            const Aircraft_Type& aircraft_type = game.Aircraft_Types[unit.AC_Type[1]];
            bombing_points += Int(static_cast<double>(unit.AC_Ready[1]) *
                                  static_cast<double>(aircraft_type.Max_Bomb_Load));
        }
        std::string target_name;
        if (game.Targets.contains(mission.Target)) {
            target_name = game.Targets[mission.Target].Name.trimmed();
        }
        log.write_line("RAID #" + Str(slot));
        log.write_line("RAID NAME: " + mission.Name);
        log.write_line("TARGET: " + target_name);
        log.write_line("NUMBER OF AIRCRAFT : " + Str(aircraft));
        log.write_line("BASE BOMBING POINTS: " + Str(bombing_points));
        log.blank_line();
    }
}

void write_aircraft(Game& game, Log& log) {
    log.blank_line();
    log.write_line("----------------------AIRCRAFT---------------------------------------");
    log.write_line(" #    Name               Weapons      EW    Speed  Range  Turn");
    PrintLines lines;
    for (int code = 1; code <= 52; ++code) {
        const Aircraft_Type& type = game.Aircraft_Types[code];
        lines.text(Str(code) + "-" + type.Name.trimmed());
        lines.tab(25).text(Str(type.Main_Guns) + "/" + Str(type.Oblique_Guns) + "/" +
                           Str(type.Defensive_Guns));
        lines.tab(38).text(Str(type.EW));
        lines.tab(45).text(Str(type.Speed));
        lines.tab(52).text(Str(type.Max_Range));
        lines.tab(59).text(Str(type.Available_Turn));
        lines.end_line();
    }
    write_analysis_lines(log, lines);
}

void write_units(Game& game, Log& log) {
    log.write_line("---------UNIT INFO------------");
    for (int u : kUnits) {
        log.write_line(Str(u) + "-" + game.Units[u].Name.trimmed());
        log.write_line(std::string(29, '-'));
    }
}

void write_casualties(Game& game, Log& log) {
    log.write_line("---------GAME CASUALTY REPORT------------");
    double losses = 0;
    int strength = 0;
    for (int u : kBritishUnits) {
        const Unit& unit = game.Units[u];
        if (unit.In_Use <= 0) continue;
        losses += static_cast<double>(unit.Total_Losses);
        strength += unit.AC_Ready[1] + unit.AC_In_Repair[1];
    }
    log.write_line("*** TOTAL RAF LOSSES: " + Str(static_cast<float>(losses)));
    log.write_line("*** CURRENT RAF STRENGTH: " + Str(strength));
}

}  // namespace

void Game_Analysis(Game& game, int mode) {
    if (mode != 0) return;
    game.British_Loss_Rate = game.British_Sorties < 1
                                 ? 0.0F
                                 : narrow<float>(static_cast<double>(game.British_Losses) /
                                                 static_cast<double>(game.British_Sorties) * 100.0);
    if (game.Test_Level >= 1) return;

    Log& log = game.program_log();
    log.write_line(std::string(56, '+'));
    log.write_line("                GAME ANALYSIS DATA");
    log.blank_line();
    log.write_line("For GameFile: " + game.Game_File_Path.str());
    log.write_line("Player Side: " + Str(game.Player_Side));
    log.write_line("Total Area Destroyed to Date: " + Str(game.Area_Destroyed));
    log.write_line("Total British Sorties to Date: " + Str(game.British_Sorties));
    log.write_line("Total British Losses to Date: " + Str(game.British_Losses));
    log.write_line("Current British Loss Rate: " +
                   Format(static_cast<double>(game.British_Loss_Rate), "0.0") + "%");
    log.write_line("Total Luftwaffe Losses to Date: " + Str(game.German_Losses));
    write_raids(game, log);
    write_aircraft(game, log);
    write_units(game, log);
    write_casualties(game, log);
}

}  // namespace core
