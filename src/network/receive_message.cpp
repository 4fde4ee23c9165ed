#include "network/receive_message.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "core/errors.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/network_mode.h"
#include "core/send_message.h"
#include "core/text.h"
#include "network/message_cases.h"
#include "network/message_moments.h"
#include "network/message_ownership.h"
#include "network/message_parser.h"

namespace network {

namespace {

// What refused a message that no row of the table takes.
constexpr const char* kUnreadable = "unreadable";
constexpr const char* kUnknownMessage = "no message of the game";
constexpr const char* kPlayerText = "player text";
constexpr const char* kUnknownKind = "no kind of message";

// A line of player text must be one the status list can show.
std::optional<std::string> check_player_text(std::string_view text, std::string_view name) {
    if (text.size() + name.size() > kMaxMessageBytes) {
        return "player text of " + std::to_string(text.size()) + " bytes, longer than " +
               std::to_string(kMaxMessageBytes);
    }
    const auto has_control = [](std::string_view s) {
        return std::any_of(s.begin(), s.end(), core::Is_Control_Byte);
    };
    if (has_control(text) || has_control(name)) {
        return std::string("player text holding a control byte");
    }
    return std::nullopt;
}

// A game file the other computer sends is written beside the game, never into it.
bool carries_a_game_file(const MessageRow& row) {
    return row.type == core::MessageType::File_Begin || row.type == core::MessageType::File_Line ||
           row.type == core::MessageType::File_End;
}

// The messages whose case starts or loads a game as its work: a new campaign, a restart, the game
// the host sent. What follows them belongs to that game, while it is still the network game.
bool starts_a_game(const MessageRow& row) {
    using Type = core::MessageType;
    if (row.type == Type::New_Campaign || row.type == Type::Load_Sent_Game) return true;
    return row.type == Type::Session &&
           row.sub_code == static_cast<int32_t>(core::SessionCode::Restart_Game);
}

// The other player's quit: its case leaves the game as its work, and the radio keeps its line.
bool leaves_the_game(const MessageRow& row) {
    return row.type == core::MessageType::Session &&
           row.sub_code == static_cast<int32_t>(core::SessionCode::Leave_Game);
}

// A message taken: its row (null when it was refused), and whether the game it came to was left
// while its case ran.
struct Taken {
    const MessageRow* row = nullptr;
    bool game_left = false;
};

// Process_Message, with the row of the message taken.
Taken process(core::Game& game, std::string_view text, Origin origin) {
    ParsedMessage message;
    if (std::optional<std::string> reason = Parse_Message(text, message)) {
        Log_Refusal(game, kUnreadable, *reason);
        return {};
    }
    const MessageRow* row = Find_Row(message.type, message.sub_code());
    if (row == nullptr) {
        std::string id = std::to_string(message.type);
        if (message.type == 0) id += "/" + std::to_string(message.sub_code());
        Log_Refusal(game, kUnknownMessage, id + ": no message of the game");
        return {};
    }
    std::optional<std::string> reason = Check_Fields(*row, message);
    if (!reason) reason = Check_Origin(*row, origin, game.Game_Mode);
    if (!reason) reason = Check_Ownership(game.state(), *row, message, origin);
    if (!reason) reason = Check_Moment(game, *row, message, origin);
    if (reason) {
        Log_Refusal(game, Row_Name(*row), *reason);
        return {};
    }
    const MessageCase apply = Case_For(*row);
    const uint64_t generation = game.game_generation();
    bool applied = false;
    try {
        core::Run_Step(game, "Process_Message: " + Row_Name(*row),
                       [&] { applied = apply(game, message); });
    } catch (const std::exception& error) {
        // Whatever else a case meets (a file the system will not write, memory), the message is
        // refused and the game goes on.
        Log_Refusal(game, Row_Name(*row), Row_Name(*row) + ": " + error.what());
        return {};
    } catch (...) {
        Log_Refusal(game, Row_Name(*row), Row_Name(*row) + ": an unknown error");
        return {};
    }
    if (!applied) return {};
    // A wait inside the case (a sound, a film, a report's pause) ran the player's "Quit This Game"
    // or the loss of the other computer, and the game was left for a fresh one: the message was
    // the old game's, and nothing more of it goes into the new one.
    const bool replaced = game.game_generation() != generation;
    const bool its_own_work =
        leaves_the_game(*row) || (starts_a_game(*row) && core::Network_Mode(game.Game_Mode));
    if (replaced && !its_own_work) {
        return {row, true};
    }
    Note_Moment(game.state(), *row, origin);
    return {row, false};
}

}  // namespace

bool Process_Message(core::Game& game, std::string_view text, Origin origin) {
    return process(game, text, origin).row != nullptr;
}

bool Receive_Message(core::Game& game, int32_t kind, std::string_view text,
                     std::string_view sender_name) {
    if (kind == core::kKindPlayerText) {
        if (std::optional<std::string> reason = check_player_text(text, sender_name)) {
            Log_Refusal(game, kPlayerText, *reason);
            return false;
        }
        Add_Lobby_Line(game, std::string(sender_name) + ">" + std::string(text));
        return true;
    }
    if (kind != core::kKindMessage && kind != core::kKindJournalled) {
        Log_Refusal(game, kUnknownKind, "kind " + std::to_string(kind) + " is no kind of message");
        return false;
    }
    const Taken taken = process(game, text, Origin::network(kind));
    if (taken.row == nullptr) return false;
    if (taken.game_left) return true;
    const MessageRow* row = taken.row;
    const std::string received(text);
    Add_Lobby_Line(game, received);
    core::Log_Trace(game, "Received: " + received);
    if (game.Game_Mode == core::kModeClient && !carries_a_game_file(*row)) {
        core::Add_Replay_Message(game, received);
    }
    return true;
}

void Log_Refusal(core::Game& game, std::string_view kind, std::string_view reason) {
    const std::string refused = " ...ERROR: Message refused: ";
    game.program_log().write_of_kind(refused + std::string(kind), refused + std::string(reason));
}

void Add_Lobby_Line(core::Game& game, std::string line) {
    std::vector<std::string>& lines = game.Lobby_Messages;
    if (lines.size() > kLobbyListLimit) lines.clear();
    lines.insert(lines.begin(), std::move(line));
    game.views().main_window().lobby_changed();
}

}  // namespace network
