#include "frontend/network_window_parts.h"

#include <memory>

#include "core/game.h"
#include "core/sound_effects.h"
#include "core/wait.h"
#include "frontend/borderless.h"
#include "frontend/palette.h"

namespace frontend {

namespace ui = platform::ui;

namespace {

constexpr int kButtonWaitMs = 300;

}  // namespace

void Place_Step_Label(ui::Label& label, int left, int top, int width, int height,
                      const std::string& caption) {
    label.Move(left, top, width, height);
    label.BackStyle(0);
    label.ForeColor(palette::kNetworkPanelInk);
    label.FontBold(true);
    label.UseMnemonic(false);
    label.Caption(caption);
}

void Place_Network_Title(ui::Label& strip, ui::Label& title, int width, int height,
                         const std::string& caption) {
    strip.Move(0, 0, width, height);
    strip.BackStyle(1);
    Set_Title_Look(strip, TitleLook::Neutral);
    strip.Caption("");
    title.Move(4, 1, width - 24, height - 2);
    title.BackStyle(0);
    title.ForeColor(platform::render::kBlack);
    title.FontBold(true);
    title.UseMnemonic(false);
    title.Caption(caption);
}

void Place_Network_Frame(ui::Shape& frame, ui::ControlArray<ui::Line>& lines, int width, int height,
                         int title_height) {
    frame.BorderColor(palette::kFrameOuter);
    for (const auto& [index, element] : lines.elements()) {
        static_cast<ui::Line&>(*element).BorderColor(palette::kFrameInner);
    }
    Lay_Out_Line_Frame(frame, lines, width, height, title_height);
}

void Bind_Network_Buttons(core::Game& game, ui::ControlArray<ui::Image>& buttons,
                          std::function<ButtonFaces(int index)> faces,
                          std::function<void(int index)> action,
                          std::function<bool()> still_there) {
    for (const auto& [index, element] : buttons.elements()) {
        static_cast<ui::Image&>(*element).load_resource(faces(index).normal);
    }
    buttons.MouseDown = [&game, &buttons, faces](int Index, int, int, float, float) {
        core::Play_SFX(game, core::kClickSound);
        buttons[Index].load_resource(faces(Index).pressed);
    };
    auto shared = std::make_shared<std::function<void(int)>>(std::move(action));
    buttons.MouseUp = [&game, &buttons, faces, shared, still_there](int Index, int, int, float,
                                                                    float) {
        buttons[Index].load_resource(faces(Index).normal);
        const bool same_game = core::Wait_Milliseconds(game, kButtonWaitMs);
        // The player's input during the wait may have closed the window or replaced the game.
        if (!same_game || !still_there() || !buttons[Index].Enabled()) return;
        (*shared)(Index);
    };
}

}  // namespace frontend
