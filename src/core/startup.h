// The rules of the program's start-up: the machine facts it depends on, the log's data folder
// and the date-time group of its banner. The main window's load runs the rest.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {

class Game;

// What the start-up takes from the machine. Tests give their own folders and a fixed clock.
struct Startup_Environment {
    // The per-machine data folder: the first choice, then the fallback; the program log is
    // opened in the first that works. With neither given the game's configured folder is the
    // first choice (an empty one keeps the log in memory).
    std::optional<std::filesystem::path> first_choice;
    std::optional<std::filesystem::path> fallback;
    // The local time; the system's when empty.
    std::function<std::tm()> local_time;
    // The developer's test level from the command line, applied after the start-up's own 2.
    std::optional<int> test_level;

    // The XDG data home (else ~/.local/share) followed by "Kestrane/Varnmoor", and a folder
    // under the system's temporary directory.
    static Startup_Environment From_System();
};

// The program's command line. It takes one switch, for developers only: `--test-level N` with N
// 0, 1 or 2 (0 gives the developer panel and logs, 2 is the player's game).
struct Command_Line {
    bool valid = true;
    std::optional<int> test_level;
};
Command_Line Parse_Command_Line(const std::vector<std::string>& arguments);
inline constexpr const char* kCommandLineUsage = "usage: varnmoor [--test-level 0|1|2]";

// The local time of the environment.
std::tm Local_Time(const Startup_Environment& environment);

// Day, hour and minute in two digits each, a blank and the month's three-letter abbreviation
// ("121004 Dec").
std::string Date_Time_Group(const std::tm& time);

// Opens the program log ("Data/Varnmoor.log") in the first data folder that takes it and makes
// that the data folder; the "Data" and "Saved Games" folders are created when missing. A
// failed first choice beeps high and short; a failed fallback waits half a second and beeps low
// and long, and the run goes on without a log, with the fallback as its data folder. Returns
// whether a log is open.
bool Open_Log_In_Data_Folder(Game& game, const Startup_Environment& environment);

}  // namespace core
