#include "core/ai_log.h"

#include <string>

#include "core/game.h"
#include "platform/files/data_folder.h"
#include "platform/files/game_path.h"

namespace core {

namespace {

constexpr std::string_view kAILogPath = "\\Data\\QRV_AI_Test.log";
constexpr std::size_t kRuleWidth = 72;

}  // namespace

bool Open_AI_Log(core::Game& game, std::string_view date_time_group) {
    core::Log& log = game.ai_log();
    if (game.data_folder().empty()) {
        log.open_in_memory();
    } else {
        const std::filesystem::path path =
            platform::files::map_game_path(game.data_folder(), kAILogPath);
        platform::files::ensure_folder(path.parent_path());
        if (!log.open(path)) return false;
    }
    log.write_line(kAILogBanner);
    log.blank_line();
    log.write_line("Program launched at " + std::string(date_time_group));
    log.blank_line();
    log.write_line(std::string(kRuleWidth, '*'));
    return true;
}

bool AI_Logging(core::Game& game) {
    return game.Test_Level < 1 && game.ai_log().is_open();
}

void ai_log_heading(core::Game& game, const char* heading) {
    if (!AI_Logging(game)) return;
    game.ai_log().blank_line();
    game.ai_log().write_line(heading);
    game.ai_log().blank_line();
}

void AI_Log(core::Game& game, std::string_view line) {
    if (AI_Logging(game)) game.ai_log().write_line(line);
}

}  // namespace core
