#include "network/radio.h"

#include "core/game.h"
#include "core/game_messages.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "map/orders/map_orders.h"
#include "network/case_support.h"

namespace network {

void Push_Radio_Entry(core::GameState& state, const std::string& from, const std::string& text) {
    auto& history = state.Radio_History;
    for (int i = core::kRadioEntries.last; i > core::kRadioEntries.first; --i) {
        history[i] = history[i - 1];
    }
    history[core::kRadioEntries.first] = core::Radio_Entry{1, from, text};
}

std::vector<std::string> Radio_Lines(const core::GameState& state) {
    std::vector<std::string> lines;
    for (int i = core::kRadioEntries.first; i <= kRadioShownLines; ++i) {
        const core::Radio_Entry& entry = state.Radio_History[i];
        if (entry.Used <= 0) continue;
        lines.push_back(" From " + core::Trim(entry.From) + ": " + core::Trim(entry.Text));
    }
    return lines;
}

bool Radio_Key_Allowed(int key) {
    if (key == kKeyBackspace || key == kKeyEnter) return true;
    if (key < 32 || key > 255 || key == 127) return false;
    if (key == '|' || key == static_cast<unsigned char>(core::kFieldSeparator)) return false;
    // The five bytes Windows-1252 leaves without a character.
    for (int unused : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        if (key == unused) return false;
    }
    return true;
}

Radio_Key_Result Radio_Key(core::Game& game, int key, const std::string& text) {
    Radio_Key_Result result;
    if (!Radio_Key_Allowed(key)) {
        game.Radio_Char_Count = 0;
        result.refused = true;
        result.reaches_box = false;
        return result;
    }
    if (key == kKeyEnter) {
        game.Radio_Char_Count = 0;
        result.send = true;
        result.reaches_box = false;
        return result;
    }
    // The count follows the text, so that a corrected text is not sent early.
    const int length = static_cast<int>(text.size());
    const int after = key == kKeyBackspace ? (length > 0 ? length - 1 : 0) : length + 1;
    // Too long: the text goes out (the send empties the count) and the key starts the next one.
    result.send = after > kRadioLongestText;
    if (!result.send) game.Radio_Char_Count = static_cast<int16_t>(after);
    return result;
}

void Begin_Radio_Text(core::Game& game) {
    map::Begin_Radio_Typing(game);
    game.Radio_Char_Count = 0;
}

void Send_Radio(core::Game& game, const std::string& text) {
    map::Radio_Message_Sent(game);
    game.Radio_Char_Count = 0;
    if (Network_Game(game.state())) {
        game.Net_Message = core::Radio_Chat_Message(text, game.Player_Nick);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    }
    Push_Radio_Entry(game.state(), game.Player_Nick, text);
    game.views().main_window().radio_changed(false);
}

void Receive_Radio(core::Game& game, const std::string& from, const std::string& text) {
    Push_Radio_Entry(game.state(), from, text);
    game.Radio_Flash = kRadioFlashStart;
    game.views().main_window().radio_changed(true);
    core::Play_SFX(game, kRadioArrivalSound);
}

Radio_Flash_Step Step_Radio_Flash(core::GameState& state) {
    state.Radio_Flash = static_cast<int16_t>(state.Radio_Flash - 1);
    switch (state.Radio_Flash) {
        case 5:
        case 3:
        case 1:
            return {Radio_List_Colour::Window, false};
        case 4:
        case 2:
            return {Radio_List_Colour::Menu, false};
        case 0:
            return {Radio_List_Colour::Menu, true};
        default:
            return {};
    }
}

}  // namespace network
