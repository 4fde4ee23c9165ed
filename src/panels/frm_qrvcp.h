// The research and development window frmQRVCP: the player's side's research panel with its
// arrows and levels, the three buttons, the result line, the close and help boxes.
#pragma once

#include <memory>

#include "panels/logic/research_window.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace core {
class Game;
}

namespace panels {

class frmQRVCP : public platform::ui::Form {
public:
    static constexpr int kWidth = 346;
    static constexpr int kHeight = 258;
    // imgButton(i): 0 Complete R&D, 1 Cancel Current R&D, 2 Exit R&D Window.
    static constexpr int kComplete = 0, kCancel = 1, kExit = 2;
    // imgExit(i): 0 the close box, 8 the help box.
    static constexpr int kCloseBox = 0, kHelpBox = 8;

    frmQRVCP(platform::ui::Application& app, core::Game& game);

    // The opening: the model's opening rules applied to the controls.
    void Form_Load() override;

    core::Game& game() const { return m_game; }
    // The rules of this opening.
    Research_Window_Model& model() { return *m_model; }

    // Shows what the model holds: arrows, labels, buttons, result line and frame.
    void Display_TechButtons();
    void Show_Model();

    // The arrows, the buttons and the boxes as a release or a click uses them.
    void imgMore_Released(int index);
    void imgLess_Released(int index);
    void imgButton_Released(int index);
    void imgExit_Clicked(int index);

    platform::ui::Label& lblHeader;
    platform::ui::ControlArray<platform::ui::Image>& imgExit;
    platform::ui::Shape& shpWindow;
    platform::ui::ControlArray<platform::ui::Line>& linWindow;
    platform::ui::Shape& Shape1;
    platform::ui::Label& Label2;
    platform::ui::Label& lblResults;
    platform::ui::PictureBox& picLuftwaffe;
    platform::ui::PictureBox& picRAF;
    platform::ui::ControlArray<platform::ui::Image>& imgLess;
    platform::ui::ControlArray<platform::ui::Image>& imgMore;
    platform::ui::ControlArray<platform::ui::Label>& lblValue;
    platform::ui::ControlArray<platform::ui::Image>& imgButton;

private:
    void close_if_done();

    core::Game& m_game;
    std::unique_ptr<Research_Window_Model> m_model;
};

}  // namespace panels
