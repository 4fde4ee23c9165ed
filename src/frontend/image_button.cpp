#include "frontend/image_button.h"

#include <memory>

#include "core/game.h"
#include "core/sound_effects.h"

namespace frontend {

namespace ui = platform::ui;

void Bind_Image_Button(core::Game& game, ui::Image& button, ButtonFaces faces,
                       std::function<void()> action, ButtonTiming timing) {
    button.load_resource(faces.normal);
    button.MouseDown = [&game, &button, faces, timing](int, int, float, float) {
        button.load_resource(faces.pressed);
        if (timing == ButtonTiming::PressAndRelease) core::Play_SFX(game, core::kClickSound);
    };
    // The action is shared by the two handlers that may run it.
    auto shared_action = std::make_shared<std::function<void()>>(std::move(action));
    button.MouseUp = [&button, faces, timing, shared_action](int, int, float, float) {
        button.load_resource(faces.normal);
        if (timing == ButtonTiming::PressAndRelease && *shared_action) (*shared_action)();
    };
    if (timing == ButtonTiming::OnClick) {
        button.Click = [&game, shared_action] {
            core::Play_SFX(game, core::kClickSound);
            if (*shared_action) (*shared_action)();
        };
    }
}

void Bind_Image_Button(core::Game& game, ui::Image& button, int normal_face,
                       std::function<void()> action, ButtonTiming timing) {
    Bind_Image_Button(game, button, ButtonFaces{normal_face, Pressed_Face(normal_face)},
                      std::move(action), timing);
}

void Bind_Image_Buttons(core::Game& game, ui::ControlArray<ui::Image>& buttons,
                        std::function<ButtonFaces(int index)> faces,
                        std::function<void(int index)> action, ButtonTiming timing) {
    for (const auto& [index, element] : buttons.elements()) {
        static_cast<ui::Image&>(*element).load_resource(faces(index).normal);
    }
    buttons.MouseDown = [&game, &buttons, faces, timing](int Index, int, int, float, float) {
        buttons[Index].load_resource(faces(Index).pressed);
        if (timing == ButtonTiming::PressAndRelease) core::Play_SFX(game, core::kClickSound);
    };
    auto shared_action = std::make_shared<std::function<void(int)>>(std::move(action));
    buttons.MouseUp = [&buttons, faces, timing, shared_action](int Index, int, int, float, float) {
        buttons[Index].load_resource(faces(Index).normal);
        if (timing == ButtonTiming::PressAndRelease && *shared_action) (*shared_action)(Index);
    };
    if (timing == ButtonTiming::OnClick) {
        buttons.Click = [&game, shared_action](int Index) {
            core::Play_SFX(game, core::kClickSound);
            if (*shared_action) (*shared_action)(Index);
        };
    }
}

void Bind_Image_Buttons(core::Game& game, ui::ControlArray<ui::Image>& buttons,
                        std::function<int(int index)> normal_face,
                        std::function<void(int index)> action, ButtonTiming timing) {
    Bind_Image_Buttons(
        game, buttons,
        [normal_face = std::move(normal_face)](int index) {
            const int normal = normal_face(index);
            return ButtonFaces{normal, Pressed_Face(normal)};
        },
        std::move(action), timing);
}

}  // namespace frontend
