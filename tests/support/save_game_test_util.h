// Helpers of the saved-game tests: temporary folders, sample games and a snapshot of what a
// failed load must leave untouched.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "game/weekly_turn.h"
#include "temp_folder.h"

namespace core::testing_util {

using test_support::TempFolder;

inline void fill_mid_campaign(Game& game, uint64_t seed = 7) {
    Fill_Sample_Campaign(game.state(), 23, 140, 3000, seed);
}

inline void fill_week_one(Game& game, uint64_t seed = 3) {
    Fill_Sample_Campaign(game.state(), 1, 0, 0, seed);
}

// A game as the German e-mail player hands it over once the night is over: the clock at 15:50 and
// a journal holding the night (its beginning, the weather, a clock step).
inline void make_german_turn(Game& game) {
    game.Game_Time = game::kHandOverTime;
    game.Game_Hour = static_cast<int16_t>(game::kHandOverHour);
    game.Game_Minute = static_cast<int16_t>(game::kHandOverMinute);
    game.Replay_List = {std::string(), Night_Begins_Message(), Weather_Message(60, 2, 3, 1),
                        Clock_Pulse_Message()};
    game.Replay_Count = 3;
}

// A game as the British e-mail player leaves its planning: the morning clock, and no raid result
// of its own week (a week's results open only when its raids take off).
inline void make_british_turn(Game& game) {
    game.Game_Time = "0900";
    game.Game_Hour = static_cast<int16_t>(game::kDayStartHour);
    game.Game_Minute = 0;
    for (Raid_Result& result : game.Raid_Results) {
        if (result.Week >= game.Current_Week)
            result.Week = static_cast<int16_t>(game.Current_Week - 1);
    }
}

// What a failed load must not change: the whole saved content and the records with their
// fields the file does not hold.
struct StateSnapshot {
    std::string text;
    std::string path;
    IndexedArray<Unit, 0, 200> units;
    IndexedArray<Target, 1, 100> targets;
    IndexedArray<Mission, 1, 45> missions;
    std::vector<Raid_Result> raids;
    std::vector<std::string> journal;
    int16_t game_speed = 0;

    explicit StateSnapshot(const GameState& s)
        : text(Game_File_Text(s, "x")),
          path(s.Game_File_Path.str()),
          units(s.Units),
          targets(s.Targets),
          missions(s.Missions),
          raids(s.Raid_Results),
          journal(s.Replay_List),
          game_speed(s.Game_Speed) {}

    bool operator==(const StateSnapshot&) const = default;
};

// Empty when the texts are equal, else the first line where they differ; keeps failure output
// short for files of thousands of lines.
std::vector<std::string> split_lines(const std::string& text);
inline std::string first_difference(const std::string& a, const std::string& b) {
    if (a == b) return {};
    const std::vector<std::string> la = split_lines(a);
    const std::vector<std::string> lb = split_lines(b);
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string left = i < la.size() ? la[i] : "<none>";
        const std::string right = i < lb.size() ? lb[i] : "<none>";
        if (left != right) return "line " + std::to_string(i + 1) + ": " + left + " | " + right;
    }
    return "line ends differ";
}

// A fresh game that a load would not change: its command-point bases are not 0.
inline void loadable(Game& game) {
    game.British_CP_Base = 10;
    game.German_CP_Base = 7;
}

inline std::string join_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Replaces field `index` (from 1) of a writer's line, quotes respected.
inline std::string with_field(const std::string& line, int index, const std::string& value) {
    int field = 1;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const bool end = i == line.size() || (line[i] == ',' && !quoted);
        if (i < line.size() && line[i] == '"') quoted = !quoted;
        if (!end) continue;
        if (field == index) return line.substr(0, start) + value + line.substr(i);
        ++field;
        start = i + 1;
    }
    ADD_FAILURE() << "no field " << index << " in " << line;
    return line;
}

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace core::testing_util
