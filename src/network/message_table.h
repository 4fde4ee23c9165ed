// The table of game messages: for each type (and each sub-code of type 0) its name, the kinds it
// is sent with, which computer sends it, whether a turn file may carry it, and a rule for every
// field it has. A message is checked against its row before anything changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_messages.h"
#include "core/save_game_ranges.h"
#include "network/message_parser.h"

namespace network {

// Which computer of a network game sends a message: a row names one when only the host or only
// the client ever does; a message arriving from the other one is refused.
enum class Sender : uint8_t { Host, Client, Either };

// The kinds a message is sent with, as a set.
enum KindSet : uint8_t { kKind5 = 1, kKind6 = 2, kKind5Or6 = 3 };

enum class FieldKind : uint8_t {
    Number16,   // a number held in 16 bits, within its range
    Number32,   // a number held in 32 bits, within its range
    Code,       // a number one of a set of codes
    Text,       // a free text: no control byte, not longer than its limit
    File_Name,  // a file name without any folder, not longer than its limit
    Entry,      // a recorded game message: no control byte, separators allowed
    Exact,      // a text that is one of at most two given texts
};

// The rule of one field, or of a run of fields that share it (fields 3..13 all "0").
struct FieldRule {
    int first = 0;
    int last = 0;
    const char* name = "";
    FieldKind kind = FieldKind::Number16;
    core::FieldRange range{};
    // For a Code: whether a value is one, and how the log names the set.
    bool (*is_code)(int32_t value) = nullptr;
    const char* codes = "";
    // For the texts: the most bytes, or the texts allowed.
    std::size_t max_bytes = 0;
    std::string_view exact_1{}, exact_2{};
};

// One entry of the protocol.
struct MessageRow {
    core::MessageType type = core::MessageType::Session;
    // The sub-code of a Session message; -1 for the other types.
    int32_t sub_code = -1;
    const char* name = "";
    uint8_t kinds = kKind5;
    Sender sender = Sender::Either;
    // Sent with kind 6 and so journalled: a play-by-e-mail turn file may carry it.
    bool turn_file = false;
    // The fields after the type (or the sub-code), and the last field the message may have.
    std::span<const FieldRule> fields;
    int last_field = 1;
    // A rule over several fields (a field whose range depends on a sub-code); the reason a
    // message breaks it.
    std::optional<std::string> (*whole)(const ParsedMessage&) = nullptr;
};

// Every row: the 11 sub-codes of type 0, then the 66 other types, in number order.
std::span<const MessageRow> Message_Table();

// The row of a type (and, for type 0, its sub-code); none for a message the game does not know.
const MessageRow* Find_Row(int32_t type, int32_t sub_code);

// "41 Mission_Target", "0/2 Client_Ready": how the log names a row.
std::string Row_Name(const MessageRow& row);

// Checks a parsed message against its row; the reason it breaks the row (the field, its value
// and what it may hold), none when it keeps it.
std::optional<std::string> Check_Fields(const MessageRow& row, const ParsedMessage& message);

// Where a message comes from: the other computer of a network game, with the kind it was sent
// with, or a turn file's journal.
struct Origin {
    enum class Road : uint8_t { Network, Turn_File };
    Road road = Road::Network;
    int32_t kind = 0;

    static Origin network(int32_t kind) { return {Road::Network, kind}; }
    static Origin turn_file() { return {Road::Turn_File, 0}; }
};

// Checks that a message of `row` may come this way: from the network with one of its kinds and,
// in a network game (`game_mode` host or client), from the computer that sends it; from a turn
// file only when a turn file carries it.
std::optional<std::string> Check_Origin(const MessageRow& row, Origin origin, int game_mode);

}  // namespace network
