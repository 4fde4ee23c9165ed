#include "frontend/borderless.h"

#include "core/game.h"
#include "core/sound_effects.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

std::optional<TitleLook> Side_Look(int side) {
    switch (side) {
        case core::kBritish:
            return TitleLook::British;
        case core::kGerman:
            return TitleLook::German;
        default:
            return std::nullopt;
    }
}

void Set_Title_Look(ui::Label& title, TitleLook look) {
    switch (look) {
        case TitleLook::British:
            title.BackColor(kBritishTitleBack);
            title.ForeColor(render::kWhite);
            break;
        case TitleLook::German:
            title.BackColor(kGermanTitleBack);
            title.ForeColor(render::kWhite);
            break;
        case TitleLook::Neutral:
            title.BackColor(kNeutralTitleBack);
            title.ForeColor(render::kBlack);
            break;
    }
}

BorderlessForm::BorderlessForm(ui::Application& app, core::Game& game, std::string name,
                               int inner_width, int inner_height, int title_height)
    : Form(app, std::move(name)),
      lblTopic(add<ui::Label>(*this, "lblTopic")),
      picExit(add<ui::PictureBox>(*this, "picExit")),
      m_game(game) {
    BorderStyle(0);
    Move(0, 0, inner_width * ui::kTwipsPerPixel, inner_height * ui::kTwipsPerPixel);

    // The design's strip: black with white bold text, until the load handler picks a look.
    lblTopic.Move(0, 0, inner_width, title_height);
    lblTopic.BackStyle(1);
    lblTopic.BackColor(render::kBlack);
    lblTopic.ForeColor(render::kWhite);
    lblTopic.FontBold(true);
    lblTopic.UseMnemonic(false);

    picExit.Move(inner_width - 14, 2, kCloseBoxSize, kCloseBoxSize);
    picExit.BorderStyle(0);
    picExit.BackColor(render::kBlack);
    picExit.set_picture(app.pictures().resource(kCloseBoxFaces.normal));
}

void BorderlessForm::keep_on_top() {
    TopMost(true);
    app().bring_to_front(*this);
}

void BorderlessForm::set_title(std::string caption) {
    lblTopic.Caption(std::move(caption));
    lblTopic.Width(ScaleWidth());
}

void BorderlessForm::place_close_box(int from_right) {
    picExit.Move(ScaleWidth() - from_right, 2);
}

void BorderlessForm::on_close_box(std::function<void()> close, bool click_sound) {
    picExit.MouseDown = [this](int, int, float, float) {
        picExit.set_picture(app().pictures().resource(kCloseBoxFaces.pressed));
    };
    picExit.MouseUp = [this, close = std::move(close), click_sound](int, int, float, float) {
        picExit.set_picture(app().pictures().resource(kCloseBoxFaces.normal));
        if (click_sound) core::Play_SFX(m_game, core::kClickSound);
        close();
    };
}

void BorderlessForm::enable_title_drag() {
    lblTopic.MouseMove = [this](int Button, int, float, float) {
        if (Button == ui::kLeftButton) begin_title_drag();
    };
}

void Lay_Out_Line_Frame(ui::Shape& frame, ui::ControlArray<ui::Line>& lines, int width, int height,
                        int title_height) {
    frame.Move(0, 0, width, height);
    const int t = title_height;
    lines[0].set_points(2, t, width - 2, t);
    lines[1].set_points(2, t, 2, height - 3);
    lines[2].set_points(width - 3, t, width - 3, height - 3);
    lines[3].set_points(2, height - 3, width - 3, height - 3);
}

}  // namespace frontend
