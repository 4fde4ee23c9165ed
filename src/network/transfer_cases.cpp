// The receiving end of a game file sent by the host: the file begun, its lines, its end, the
// order to load it, and the order to save the game under a name in "Saved Games". No message can
// create or change a file outside "Saved Games" or replace one there: a file arrives, and a game
// is saved, under a name no file has yet, and the other computer makes only so many files in a
// session (kMostFilesFromOtherComputer) of so many bytes together (kMostBytesFromOtherComputer).
#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/night_timers.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/views.h"
#include "core/wait.h"
#include "game/load_game.h"
#include "map/logic/map_display.h"
#include "network/case_support.h"
#include "network/game_transfer.h"
#include "network/network_session.h"
#include "panels/logic/main_window_model.h"
#include "platform/files/data_folder.h"
#include "platform/files/game_path.h"

namespace network {

namespace {

using Type = core::MessageType;

constexpr int kReceivingSound = 32;
constexpr int kLoadedSound = 101;
// How long the loaded game is shown before the status line says what comes next.
constexpr int kLoadedWait = 500;
constexpr const char* kReceivingCaption = "Receiving Game Data...";
constexpr const char* kTransferWaitingOnHost = "Waiting on Host...";
constexpr int kCommandSave = 2;

// The file the message names, in "Saved Games", or when one of that name is there already the
// first free of "<name>-2.btl", "<name>-3.btl", ...: what the other computer sends never replaces
// a game of the player's own. None (and the message refused) when the name is not a bare game
// file name or the game keeps no files.
std::optional<std::filesystem::path> free_file(core::Game& game, const ParsedMessage& message) {
    const std::string name = core::Trim(message.text14());
    if (!Is_Safe_Game_File_Name(name)) {
        Refuse(game, message, "\"" + name.substr(0, 40) + "\" is not a game file name");
        return std::nullopt;
    }
    if (game.data_folder().empty()) {
        Refuse(game, message, "no data folder to keep a game file in");
        return std::nullopt;
    }
    return platform::files::unused_path(Received_Game_Path(game, name));
}

// The other computer has made all the files it may make here in this session.
bool refuse_more_files(core::Game& game, const ParsedMessage& m, NetworkSession& network) {
    return Refuse(game, m,
                  "the other computer has made " + std::to_string(network.receiver().files_made()) +
                      " files here in this session, the most it may");
}

bool file_begin(core::Game& game, const ParsedMessage& m) {
    NetworkSession* network = Find_Network(game);
    if (network == nullptr) return Refuse(game, m, "no network session");
    if (!network->receiver().room_for_file()) return refuse_more_files(game, m, *network);
    const std::optional<std::filesystem::path> path = free_file(game, m);
    if (!path) return false;
    platform::files::ensure_folder(path->parent_path());
    // A file still under way is abandoned, its temporary file removed, whatever comes of this.
    if (!network->receiver().begin(*path, path->filename().string())) {
        return Refuse(game, m, "the file cannot be opened");
    }
    map::Load_Cursor(game, core::kBusyCursor);
    core::Set_Timer(game, core::NightTimer::MPStatus, true);
    game.views().main_window().set_network_status(kReceivingCaption, std::nullopt);
    core::Play_SFX(game, kReceivingSound);
    return true;
}

bool file_line(core::Game& game, const ParsedMessage& m) {
    NetworkSession* network = Find_Network(game);
    if (network == nullptr || !network->receiver().in_progress()) {
        return Refuse(game, m, "no game file under way");
    }
    const std::string abandoned = network->receiver().line(m.text14());
    if (!abandoned.empty()) return Refuse(game, m, "game file abandoned: " + abandoned);
    return true;
}

bool file_end(core::Game& game, const ParsedMessage&) {
    NetworkSession* network = Find_Network(game);
    if (network != nullptr && network->receiver().in_progress() && !network->receiver().end()) {
        game.program_log().error("Game file not received: it cannot be put in place");
    }
    // The sender's status line waits for this reply, whatever became of the file.
    game.Net_Message = core::Session_Message(core::SessionCode::Transfer_Done);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
    return true;
}

bool load_sent_game(core::Game& game, const ParsedMessage& m) {
    NetworkSession* network = Find_Network(game);
    if (network == nullptr || network->receiver().completed().empty()) {
        return Refuse(game, m, "no game file arrived whole in this session");
    }
    if (game.data_folder().empty()) return Refuse(game, m, "no data folder");
    const std::filesystem::path path = Received_Game_Path(game, network->receiver().completed());
    // A failed load has shown its notice and left the game as it was.
    if (game::Game_File(game, core::kGameFileLoad, path)) game.Game_File_Path = path.string();
    map::Load_Cursor(game, core::kNormalCursor);
    panels::Select_Side(game);
    core::Set_Timer(game, core::NightTimer::MPStatus, false);
    game.views().main_window().hide_network_status();
    core::Play_SFX(game, kLoadedSound);
    if (!core::Wait_Milliseconds(game, kLoadedWait)) return true;
    core::Set_Timer(game, core::NightTimer::MPStatus, true);
    game.views().main_window().set_network_status(kTransferWaitingOnHost, std::nullopt);
    return true;
}

// The other player saved his game under a name: this computer saves its own under it too, while
// the session has room for another file. The order to load a game (1) is never taken from the
// other computer; any other order changes nothing.
bool file_command(core::Game& game, const ParsedMessage& m) {
    NetworkSession* network = Find_Network(game);
    if (network == nullptr) return Refuse(game, m, "no network session");
    const bool save = m.number(2) == kCommandSave;
    if (save && !network->receiver().room_for_file()) return refuse_more_files(game, m, *network);
    const std::optional<std::filesystem::path> path = free_file(game, m);
    if (!path) return false;
    if (!save) return true;
    // The copy counts against the bytes the other computer may make here, as a game it sends
    // does: its size is counted before anything is made, so that a copy past the room costs no
    // more to refuse than its count, however long the journal the other computer filled.
    const core::RandomState generator = game.random().state();
    const std::size_t bytes =
        core::Game_File_Bytes(game.state(), path->filename().string(), &generator);
    if (!network->receiver().room_for_bytes(bytes)) {
        return Refuse(game, m,
                      "a copy of " + std::to_string(bytes) + " bytes, past the " +
                          std::to_string(kMostBytesFromOtherComputer) +
                          " bytes the other computer may make here in this session (" +
                          std::to_string(network->receiver().bytes_made()) + " made)");
    }
    if (game.Test_Level < 1) {
        game.program_log().write_line("Client will save file: " + path->string());
    }
    map::Load_Cursor(game, core::kBusyCursor);
    platform::files::ensure_folder(path->parent_path());
    if (game::Game_File(game, core::kGameFileSave, *path)) {
        network->receiver().note_file_made(bytes);
    }
    map::Load_Cursor(game, core::kNormalCursor);
    return true;
}

}  // namespace

MessageCase Transfer_Case(core::MessageType type) {
    switch (type) {
        case Type::File_Begin:
            return file_begin;
        case Type::File_Line:
            return file_line;
        case Type::File_End:
            return file_end;
        case Type::Load_Sent_Game:
            return load_sent_game;
        case Type::File_Command:
            return file_command;
        default:
            return nullptr;
    }
}

}  // namespace network
