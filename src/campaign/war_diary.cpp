#include "campaign/war_diary.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/text.h"

namespace campaign {

namespace {

// Opens and empties the diary file; its lines are lost when it cannot be opened.
void open_diary_file(core::Game& game) {
    core::Log& diary = game.war_diary();
    if (game.data_folder().empty()) {
        diary.open_in_memory();
        return;
    }
    const std::filesystem::path folder = game.data_folder() / "Data";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    diary.open(folder / "Radio.txt", core::LogOpenMode::Replace);
}

// The fields of a journal entry: each is the text before a separator; what follows the last
// separator is not a field.
std::vector<std::string_view> fields_of(std::string_view message) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t end = message.find(core::kFieldSeparator); end != std::string_view::npos;
         end = message.find(core::kFieldSeparator, start)) {
        fields.push_back(message.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// A numeric field as the rebuild reads it: its value rounded to a whole number.
double whole_value(std::string_view field) {
    return core::Round_Half_Even(core::Val(field));
}

}  // namespace

std::string Diary_Header(const core::GameState& state, int stars) {
    const std::string rule(static_cast<std::size_t>(stars), '*');
    return rule + "Operational Summary for " + core::Str(state.Game_Day) + " " + state.Game_Month +
           rule;
}

void Open_War_Diary(core::Game& game) {
    open_diary_file(game);
    core::Log& diary = game.war_diary();
    diary.write_line(Diary_Header(game, kNightHeaderStars));
    diary.blank_line();
}

void Close_War_Diary(core::Game& game) {
    game.war_diary().close();
}

void Diary_Entry(core::Game& game, std::string_view text) {
    if (game.Replaying_Turn) return;
    game.war_diary().write_line(text);
    game.Net_Message = core::Diary_Line_Message(text);
    core::Send_Message(game, core::kKindJournalled, game.Net_Message);
}

void Write_Radio_Log(core::Game& game) {
    open_diary_file(game);
    core::Log& diary = game.war_diary();
    diary.write_line(Diary_Header(game, kRebuiltHeaderStars));
    diary.blank_line();

    // The count is taken whole (a long journal is not cut at 32767), and never beyond the list.
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int32_t>(game.Replay_Count, 0)),
                              game.Replay_List.empty() ? 0 : game.Replay_List.size() - 1);
    for (std::size_t i = 1; i <= last; ++i) {
        const std::vector<std::string_view> fields = fields_of(game.Replay_List[i]);
        if (fields.size() < 3) continue;
        const double type = whole_value(fields[0]);
        const double side = whole_value(fields[1]);
        const bool diary_type = type == static_cast<double>(core::MessageType::Game_Message) ||
                                type == static_cast<double>(core::MessageType::Diary_Line);
        if (diary_type && (side == 0 || side == game.Player_Side)) diary.write_line(fields[2]);
    }
    diary.close();
}

}  // namespace campaign
