#include "network/message_cases.h"

#include "core/game.h"
#include "core/game_messages.h"
#include "game/night_start.h"

namespace network {

namespace {

using Type = core::MessageType;
using Code = core::SessionCode;

// The planning handshake: the procedure itself ignores a code meant for the other end.
bool planning_handshake(core::Game& game, const ParsedMessage& message) {
    game::Receive_Planning_Handshake(game, static_cast<Code>(message.sub_code()));
    return true;
}

// Understood, and nothing to do (229; 221, which the sender sends for no receiver).
bool nothing(core::Game&, const ParsedMessage&) {
    return true;
}

bool test_message(core::Game& game, const ParsedMessage&) {
    game.views().main_window().set_test_caption(kTestMessageCaption);
    return true;
}

// LATER: the cases of the session, transfer, planning-order, night and results messages; until
// each is written its message is refused here and changes nothing.
bool no_receiver_yet(core::Game& game, const ParsedMessage& message) {
    const MessageRow* row = Find_Row(message.type, message.sub_code());
    game.program_log().error("Message refused: " + (row ? Row_Name(*row) : std::string("?")) +
                             ": no receiver yet");
    return false;
}

}  // namespace

MessageCase Case_For(const MessageRow& row) {
    switch (row.type) {
        case Type::Session:
            switch (static_cast<Code>(row.sub_code)) {
                case Code::Client_Ready:
                case Code::Host_Ready:
                case Code::Begin_Execution:
                    return planning_handshake;
                default:
                    return no_receiver_yet;
            }
        case Type::Planning_Button:
        case Type::Ignored:
            return nothing;
        case Type::Test_Message:
            return test_message;
        default:
            return no_receiver_yet;
    }
}

}  // namespace network
