#include "network/message_cases.h"

#include <cstdint>
#include <utility>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "network/case_support.h"
#include "network/radio.h"
#include "network/receive_message.h"

namespace network {

namespace {

using Type = core::MessageType;

// Understood, and nothing to do (229; 221, which the sender sends for no receiver).
bool nothing(core::Game&, const ParsedMessage&) {
    return true;
}

bool test_message(core::Game& game, const ParsedMessage&) {
    game.views().main_window().set_test_caption(kTestMessageCaption);
    return true;
}

// A line on the network radio from the other player: field 14 the text, 15 the sender's nick.
bool radio_chat(core::Game& game, const ParsedMessage& message) {
    Receive_Radio(game, message.text_15, message.text_14);
    return true;
}

// A message the table knows but no case receives is refused and changes nothing.
bool no_receiver_yet(core::Game& game, const ParsedMessage& message) {
    return Refuse(game, message, "no receiver yet");
}

}  // namespace

bool Refuse(core::Game& game, const ParsedMessage& message, const std::string& reason) {
    const MessageRow* row = Find_Row(message.type, message.sub_code());
    const std::string name = row ? Row_Name(*row) : std::string("?");
    Log_Refusal(game, name, name + ": " + reason);
    return false;
}

bool Fits_16(int64_t value) {
    return std::in_range<int16_t>(value);
}

bool Unit_In_Use(const core::GameState& state, int unit) {
    return core::kUnits.contains(unit) && state.Units[unit].In_Use > 0;
}

bool Location_Is(const core::GameState& state, int location, int kind) {
    return core::kLocations.contains(location) && state.Targets[location].Kind == kind;
}

bool Network_Game(const core::GameState& state) {
    return core::Network_Mode(state.Game_Mode);
}

MessageCase Case_For(const MessageRow& row) {
    if (MessageCase found = Session_Case(row)) return found;
    if (MessageCase found = Planning_Order_Case(row.type)) return found;
    if (MessageCase found = Night_Case(row.type)) return found;
    if (MessageCase found = Results_Case(row.type)) return found;
    if (MessageCase found = Transfer_Case(row.type)) return found;
    switch (row.type) {
        case Type::Planning_Button:
        case Type::Ignored:
            return nothing;
        case Type::Test_Message:
            return test_message;
        case Type::Radio_Chat:
            return radio_chat;
        default:
            return no_receiver_yet;
    }
}

}  // namespace network
