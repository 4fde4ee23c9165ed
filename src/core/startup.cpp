#include "core/startup.h"

#include <array>
#include <chrono>
#include <system_error>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/wait.h"
#include "platform/files/data_folder.h"

namespace core {

namespace {

// The two kinds of beep: a failed first choice, and no log at all.
constexpr int kHighBeepHz = 1000, kHighBeepMs = 100;
constexpr int kLowBeepHz = 100, kLowBeepMs = 1000;

void beep(Game& game, int hz, int ms) {
    if (EventLoop* loop = game.event_loop()) loop->beep(hz, ms);
}

// Makes the folders the game writes into, so that the first autosave on a fresh machine has
// somewhere to go, and opens the log there.
bool open_log_in(Game& game, const std::filesystem::path& folder) {
    std::error_code error;
    if (!platform::files::ensure_folder(folder / "Data", error)) return false;
    platform::files::ensure_folder(folder / "Saved Games", error);
    return game.program_log().open(folder / "Data" / "Varnmoor.log");
}

}  // namespace

Startup_Environment Startup_Environment::From_System() {
    Startup_Environment environment;
    environment.first_choice = platform::files::xdg_data_folder();
    environment.fallback = platform::files::fallback_data_folder();
    return environment;
}

Command_Line Parse_Command_Line(const std::vector<std::string>& arguments) {
    Command_Line line;
    // Arguments come in pairs: "--test-level" and its level, once.
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& level = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
        if (arguments[i] != "--test-level" || line.test_level ||
            (level != "0" && level != "1" && level != "2")) {
            return {false, std::nullopt};
        }
        line.test_level = level[0] - '0';
    }
    return line;
}

std::tm Local_Time(const Startup_Environment& environment) {
    if (environment.local_time) return environment.local_time();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string Date_Time_Group(const std::tm& time) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto two = [](int value) {
        const int v = value < 0 ? 0 : value % 100;
        return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    };
    const std::string digits = two(time.tm_mday) + two(time.tm_hour) + two(time.tm_min);
    const int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
    return digits + " " + kMonths[static_cast<size_t>(month)];
}

bool Open_Log_In_Data_Folder(Game& game, const Startup_Environment& environment) {
    std::optional<std::filesystem::path> first = environment.first_choice;
    const std::optional<std::filesystem::path>& fallback = environment.fallback;
    if (!first && !fallback) {
        // Tests and tools without a machine: the configured folder, or a log kept in memory.
        if (game.data_folder().empty()) {
            game.program_log().open_in_memory();
            game.Data_Folder.clear();
            return true;
        }
        first = game.data_folder();
    }
    if (first && open_log_in(game, *first)) {
        game.set_data_folder(*first);
        game.Data_Folder = first->string();
        return true;
    }
    beep(game, kHighBeepHz, kHighBeepMs);
    const std::filesystem::path second = fallback.value_or(std::filesystem::path());
    const bool opened = !second.empty() && open_log_in(game, second);
    if (!opened) {
        game.program_log().close();
        Wait_Milliseconds(game, 500);
        beep(game, kLowBeepHz, kLowBeepMs);
    }
    // The fallback is the data folder whether or not its log opened: preferences, the diary and
    // saved games are sought there.
    game.set_data_folder(second);
    game.Data_Folder = second.string();
    return opened;
}

}  // namespace core
