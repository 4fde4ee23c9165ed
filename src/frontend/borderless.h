// The chrome every dialog draws for itself: a borderless window with a title strip in one of
// three looks, a close box, a frame of shapes and lines, kept on top and dragged by its title.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/questions.h"
#include "frontend/image_button.h"
#include "frontend/palette.h"
#include "platform/render/color.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace core {
class Game;
}

namespace frontend {

// The looks of a title strip: the British and German sides' colours and a neutral one for
// messages that belong to neither.
enum class TitleLook { British, German, Neutral };

using palette::kBritishTitleBack;
using palette::kGermanTitleBack;
using palette::kNeutralTitleBack;

// The look of a side (1 British, 2 German); none for any other value.
std::optional<TitleLook> Side_Look(int side);
void Set_Title_Look(platform::ui::Label& title, TitleLook look);

// The close box every dialog shares: its faces and its size.
inline constexpr ButtonFaces kCloseBoxFaces{364, 365};
inline constexpr int kCloseBoxSize = 11;

// The title that opens with two blanks as its left margin, as the rules name it.
using core::kTitleVarnmoor;

// A dialog window: no border, a title strip `lblTopic` across the top and a close box `picExit`,
// holding the game it belongs to. Windows derive from it and add their own controls in their
// constructor; their Form_Load calls the helpers below in the order their design needs.
class BorderlessForm : public platform::ui::Form {
public:
    // The inner size is in pixels; the window itself is sized in twips from it.
    BorderlessForm(platform::ui::Application& app, core::Game& game, std::string name,
                   int inner_width, int inner_height, int title_height);

    core::Game& game() const { return m_game; }

    // Above every window that is not kept on top, also when another one is active.
    void keep_on_top();
    // The title strip across the whole inner width, with `caption`.
    void set_title(std::string caption);
    void set_title_look(TitleLook look) { Set_Title_Look(lblTopic, look); }
    // The close box 2 pixels below the top, its left side `from_right` pixels from the right.
    void place_close_box(int from_right);
    // Pressing shows the pressed face; releasing shows the normal face and then runs `close`
    // (with the click sound first when `click_sound`). Nothing happens while it is disabled.
    void on_close_box(std::function<void()> close, bool click_sound = false);
    // Dragging the title strip with the left button moves the window.
    void enable_title_drag();

    platform::ui::Label& lblTopic;
    platform::ui::PictureBox& picExit;

private:
    core::Game& m_game;
};

// The line frame: `frame` over the whole inner area and four lines, under the title strip (at
// `title_height`), down both sides and along the bottom, so that every window keeps the same
// distances to its right and bottom edges whatever its size.
void Lay_Out_Line_Frame(platform::ui::Shape& frame,
                        platform::ui::ControlArray<platform::ui::Line>& lines, int width,
                        int height, int title_height);

}  // namespace frontend
