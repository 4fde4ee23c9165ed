// What the host and join windows share: their labels' look, their image buttons (the click
// sound as one is pressed, its action 300 ms after the release), and their title and frame.
#pragma once

#include <functional>
#include <string>

#include "frontend/image_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/shape.h"

namespace core {
class Game;
}

namespace frontend {

// A label of a step: transparent, bold, the panel's ink, placed and captioned.
void Place_Step_Label(platform::ui::Label& label, int left, int top, int width, int height,
                      const std::string& caption);
// The title strip in the neutral look with its title label on it.
void Place_Network_Title(platform::ui::Label& strip, platform::ui::Label& title, int width,
                         int height, const std::string& caption);
// The line frame and its four lines under the title strip.
void Place_Network_Frame(platform::ui::Shape& frame,
                         platform::ui::ControlArray<platform::ui::Line>& lines, int width,
                         int height, int title_height);

// Binds the window's image buttons: pressing plays the click sound and shows the pressed face,
// releasing shows the normal face, waits kButtonWaitMs and then runs `action` while the window
// `still_there` says so. `faces(index)` gives each button's faces.
void Bind_Network_Buttons(core::Game& game,
                          platform::ui::ControlArray<platform::ui::Image>& buttons,
                          std::function<ButtonFaces(int index)> faces,
                          std::function<void(int index)> action, std::function<bool()> still_there);

}  // namespace frontend
