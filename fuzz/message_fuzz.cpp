// Feeds arbitrary bytes to the receiving side of a mid-campaign game: as the host or the client,
// the host playing either side, at any moment of the week, with the week's event and directive
// awaited or not, as player text or a game message of kind 5 or 6, or as an entry of a turn
// file. Nothing may
// crash, a message that is refused must leave the game exactly as it was, and one that is taken
// must leave a game that keeps every saved range; no case may meet a game-rule error on the way.
// The game has a data folder and a network session's receiving end, so that the game-file
// messages write as they would: after every input nothing outside "Saved Games" (logs aside) may
// have been created or changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "campaign/command_points.h"
#include "core/game.h"
#include "core/save_game_ranges.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "message_fuzz_input.h"
#include "network/network_session.h"
#include "network/receive_message.h"

namespace {

constexpr const char* kPath = "Fuzz.btl";

// One game for the whole run, set back to the same mid-campaign state before every input.
namespace fs = std::filesystem;

// The run's own folder: the game's data folder inside it, so that a file written beside the data
// folder is seen too.
fs::path run_folder() {
    return fs::temp_directory_path() / ("varnmoor_message_fuzz_" + std::to_string(::getpid()));
}

core::GameConfig config() {
    core::GameConfig c;
    c.data_folder = run_folder() / "data";
    fs::remove_all(run_folder());
    fs::create_directories(c.data_folder / "Saved Games");
    return c;
}

// True when a file other than a log lies in the run's folder outside "Saved Games".
bool file_outside_saved_games() {
    const fs::path saved = run_folder() / "data" / "Saved Games";
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(run_folder(), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory()) continue;
        const fs::path& path = it->path();
        // Logs, and the war diary a night's beginning opens, are the game's own to write.
        if (path.extension() == ".log" || path.filename() == "Radio.txt") continue;
        if (path.parent_path() != saved) return true;
    }
    return false;
}

struct Campaign {
    Campaign() : game(config()) {
        core::Fill_Sample_Campaign(game.state(), 9, 6, 12, 3);
        start = game.state();
        saved = core::Game_File_Text(start, kPath);
        network::Network_Of(game);
    }
    ~Campaign() {
        std::error_code ec;
        fs::remove_all(run_folder(), ec);
    }

    core::Game game;
    core::GameState start;
    std::string saved;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Campaign campaign;
    if (size == 0) return 0;
    core::Game& game = campaign.game;
    game.state() = campaign.start;
    // The log of this input alone: a refusal writes a line, and the run's millions of them
    // would only fill memory.
    game.program_log().open_in_memory();

    // The first byte says how the rest arrives (message_fuzz_input.h).
    const uint8_t how = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool host = (how & fuzz_input::kOnTheHost) != 0;
    const bool british_host = (how & fuzz_input::kBritishHost) != 0;
    game.Game_Mode = static_cast<int16_t>(host ? core::kModeHost : core::kModeClient);
    game.Player_Side = static_cast<int16_t>(host == british_host ? core::kBritish : core::kGerman);
    game.Network_Moment = fuzz_input::Moment_Of(how);
    if ((how & fuzz_input::kWeekTurnAwaited) != 0) {
        game.Week_Events_Awaited = campaign::Drawable_Week_Events(game.state());
        game.Directive_Awaited = true;
        game.Withdrawal_Awaited = true;
    }
    bool taken = false;
    switch ((how >> 1) % 4) {
        case 0:
            taken = network::Receive_Message(game, core::kKindMessage, text, "peer");
            break;
        case 1:
            taken = network::Receive_Message(game, core::kKindJournalled, text, "peer");
            break;
        case 2:
            taken = network::Receive_Message(game, core::kKindPlayerText, text, "peer");
            break;
        default:
            game.Game_Mode = core::kModeEmail;
            taken = network::Process_Message(game, text, network::Origin::turn_file());
            break;
    }
    // A case that meets a game-rule error (a number that does not fit, a record out of range)
    // has let through what its checks should have refused: the step boundary caught it.
    for (const std::string& line : game.program_log().lines()) {
        if (line.rfind(" ...ERROR: Process_Message", 0) == 0) std::abort();
    }
    if (file_outside_saved_games()) std::abort();
    // Every input starts from an empty "Saved Games" and no file under way.
    network::Find_Network(game)->receiver().reset();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(run_folder() / "data" / "Saved Games", ec)) {
        fs::remove_all(entry.path(), ec);
    }
    if (!taken) {
        if (!game.Lobby_Messages.empty()) std::abort();
        if (core::Game_File_Text(game.state(), kPath) != campaign.saved) std::abort();
    } else if (core::Check_Game_Ranges(game.state())) {
        // A message taken leaves a game every rule can use and every load takes again.
        std::abort();
    }
    return 0;
}
