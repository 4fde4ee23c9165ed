#include "frontend/image_button.h"

#include <memory>

#include "core/game.h"
#include "core/sound_effects.h"

namespace frontend {

namespace ui = platform::ui;

void Bind_Image_Button(core::Game& game, ui::Image& button, int normal_face,
                       std::function<void()> action, ButtonTiming timing) {
    button.load_resource(normal_face);
    button.MouseDown = [&game, &button, normal_face, timing](int, int, float, float) {
        button.load_resource(Pressed_Face(normal_face));
        if (timing == ButtonTiming::PressAndRelease) core::Play_SFX(game, core::kClickSound);
    };
    // The action is shared by the two handlers that may run it.
    auto shared_action = std::make_shared<std::function<void()>>(std::move(action));
    button.MouseUp = [&button, normal_face, timing, shared_action](int, int, float, float) {
        button.load_resource(normal_face);
        if (timing == ButtonTiming::PressAndRelease && *shared_action) (*shared_action)();
    };
    if (timing == ButtonTiming::OnClick) {
        button.Click = [&game, shared_action] {
            core::Play_SFX(game, core::kClickSound);
            if (*shared_action) (*shared_action)();
        };
    }
}

void Bind_Image_Buttons(core::Game& game, ui::ControlArray<ui::Image>& buttons,
                        std::function<int(int index)> normal_face,
                        std::function<void(int index)> action, ButtonTiming timing) {
    for (const auto& [index, element] : buttons.elements()) {
        static_cast<ui::Image&>(*element).load_resource(normal_face(index));
    }
    buttons.MouseDown = [&game, &buttons, normal_face, timing](int Index, int, int, float, float) {
        buttons[Index].load_resource(Pressed_Face(normal_face(Index)));
        if (timing == ButtonTiming::PressAndRelease) core::Play_SFX(game, core::kClickSound);
    };
    auto shared_action = std::make_shared<std::function<void(int)>>(std::move(action));
    buttons.MouseUp = [&buttons, normal_face, timing, shared_action](int Index, int, int, float,
                                                                     float) {
        buttons[Index].load_resource(normal_face(Index));
        if (timing == ButtonTiming::PressAndRelease && *shared_action) (*shared_action)(Index);
    };
    if (timing == ButtonTiming::OnClick) {
        buttons.Click = [&game, shared_action](int Index) {
            core::Play_SFX(game, core::kClickSound);
            if (*shared_action) (*shared_action)(Index);
        };
    }
}

}  // namespace frontend
