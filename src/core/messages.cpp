#include "core/messages.h"

#include <utility>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/menu_faces.h"
#include "core/network_mode.h"
#include "core/night_timers.h"
#include "core/send_message.h"
#include "core/text.h"
#include "core/wait.h"

namespace core {

namespace {

// The list shows the used lines of the ring, trimmed, in order. A report added to a list that
// matched the ring before it (`used_before` lines) only adds its own line, and drops the oldest
// when the ring scrolled; any other list is built afresh.
void rebuild_list(Game& game, std::size_t used_before, bool scrolled) {
    CombatReportView& view = game.Combat_Reports;
    if (view.Items.size() == used_before) {
        // The new report is the message text the ring took (scrolled, its line is empty now).
        view.Items.push_back(Trim(game.Message_Text));
        if (scrolled) view.Items.erase(view.Items.begin());
    } else {
        view.Items.clear();
        for (int i = 1; i <= kMessageRingLines; ++i) {
            const Message_Line& line = game.Message_Lines[i];
            if (line.Used > 0) view.Items.push_back(Trim(line.Text));
        }
    }
    // The newest entry is selected; after a scroll the list is one line shorter than the ring.
    int index = game.Last_Message_Line - 1;
    if (index < 0 || index >= static_cast<int>(view.Items.size()))
        index = game.Last_Message_Line - 2;
    view.ListIndex = index;
    game.views().main_window().combat_reports_changed(view);
}

// The speed button's face at the normal speed: greyed while it cannot be pressed (in planning, and
// through the British player's night in a network game), else the normal face.
int normal_speed_face(const GameState& state) {
    const bool british_network = state.Player_Side == kBritish && Network_Mode(state.Game_Mode);
    if (state.Game_State < kStatePulse || british_network) return menu_faces::kSpeedGreyedFace;
    return menu_faces::kSpeedNormalFace;
}

}  // namespace

void Post_Message(Game& game) {
    if (game.Game_Mode != kModeClient && game.Game_Mode != kModeLeaving && !game.Replaying_Turn) {
        game.Net_Message = Combat_Report_Message(game.Message_Text);
        Send_Message(game, kKindJournalled, game.Net_Message);
    }
    game.war_diary().write_line(game.Message_Text);
    if (game.Test_Level < 1) game.turn_log().write_line(game.Message_Text);

    game.Message_Text = Trim(game.Game_Time) + ":  " + game.Message_Text;

    int line = 1;
    while (line < kMessageRingLines && game.Message_Lines[line].Used != 0) ++line;
    game.Last_Message_Line = static_cast<int16_t>(line);
    game.Message_Lines[line] = Message_Line{1, game.Message_Text};

    const bool scrolled = line == kMessageRingLines;
    if (scrolled) {
        // The oldest report is dropped and line 50 is free again.
        for (int k = 2; k <= kMessageRingLines; ++k) {
            game.Message_Lines[k - 1] = std::move(game.Message_Lines[k]);
        }
        game.Message_Lines[kMessageRingLines] = Message_Line{};
    }
    rebuild_list(game, static_cast<std::size_t>(line - 1), scrolled);

    if (game.Game_Speed == 200 || game.Game_Speed == 1000) Wait_Milliseconds(game, 300);
}

void post_report(Game& game, std::string text) {
    game.Message_Text = std::move(text);
    Post_Message(game);
}

std::string report_unit_name(const Game& game, int unit) {
    return Trim(game.Units[unit].Name.view());
}

std::string report_type_name(const Game& game, int type) {
    return Trim(game.Aircraft_Types[type].Name.view());
}

void Clear_Messages(Game& game) {
    for (int i = 1; i <= kMessageRingLines; ++i) game.Message_Lines[i] = Message_Line{};
    game.Game_Speed = 1000;
    game.Combat_Reports = CombatReportView{};
    MainWindowView& window = game.views().main_window();
    window.combat_reports_changed(game.Combat_Reports);
    window.set_game_timer_interval(game.Game_Speed);
    window.set_pulse_length_caption("1 sec");
    // A fast speed chosen before (the speed button's or the developer panel's) is over: the
    // button stops blinking its fast faces and shows the normal speed.
    if (game.Timers_On[static_cast<std::size_t>(NightTimer::GameSpeed)]) {
        Set_Timer(game, NightTimer::GameSpeed, false);
        window.set_menu_face(menu_faces::kSpeedButton, normal_speed_face(game.state()));
    }
}

}  // namespace core
