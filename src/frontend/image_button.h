// The image buttons of every dialog: a bitmap face from the resources, the face one number up
// while the mouse button is held, the click sound and then the button's action.
#pragma once

#include <functional>

#include "platform/ui/control_array.h"
#include "platform/ui/image.h"

namespace core {
class Game;
}

namespace frontend {

// When a button sounds and acts. Most dialogs sound and act on Click, after the release has
// restored the normal face; a few windows sound the moment the button is pressed and act on the
// release wherever the mouse then is.
enum class ButtonTiming { OnClick, PressAndRelease };

// A button's two faces (picture numbers): the one it shows at rest and the one while it is held.
// Each window keeps its faces in one table of these, named k...Faces; 0 there means no face.
struct ButtonFaces {
    int normal = 0;
    int pressed = 0;
};

// The face a button shows while pressed, for most buttons the next number up.
constexpr int Pressed_Face(int normal_face) {
    return normal_face + 1;
}

// Binds one image button: shows `faces.normal` now and runs `action` when it is used.
void Bind_Image_Button(core::Game& game, platform::ui::Image& button, ButtonFaces faces,
                       std::function<void()> action, ButtonTiming timing = ButtonTiming::OnClick);
// The same, pressed showing the face one number up.
void Bind_Image_Button(core::Game& game, platform::ui::Image& button, int normal_face,
                       std::function<void()> action, ButtonTiming timing = ButtonTiming::OnClick);

// Binds every element of an image-button array, present and future: `faces(index)` gives each
// element's faces, `action(index)` what it does. Existing elements show their normal face.
void Bind_Image_Buttons(core::Game& game, platform::ui::ControlArray<platform::ui::Image>& buttons,
                        std::function<ButtonFaces(int index)> faces,
                        std::function<void(int index)> action,
                        ButtonTiming timing = ButtonTiming::OnClick);
// The same, given each element's normal face; pressed shows the face one number up.
void Bind_Image_Buttons(core::Game& game, platform::ui::ControlArray<platform::ui::Image>& buttons,
                        std::function<int(int index)> normal_face,
                        std::function<void(int index)> action,
                        ButtonTiming timing = ButtonTiming::OnClick);

}  // namespace frontend
