#include "frontend/frm_amessage.h"

#include <cmath>

#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "frontend/application_loop.h"
#include "frontend/palette.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kDesignHeight = frmAMessage::kNoticeHeightTwips / ui::kTwipsPerPixel;
constexpr int kNoticeMessageTop = 32;
constexpr int kNoticeMessageHeight = 18;
constexpr int kStripHeight = frmAMessage::kTitleHeight;

// One style's layout: the title look (none: by the player's side), whether it shows the
// background texture and the unit list, and its two rectangles.
struct StyleLayout {
    std::optional<TitleLook> look;
    bool textured;
    bool list;
    int outer_height;
    render::Rect inner;
};

const StyleLayout kStyles[] = {
    {std::nullopt, true, true, 107, {2, 15, 366, 90}},
    {TitleLook::British, true, false, 62, {2, 15, 366, 45}},
    {TitleLook::German, true, false, 62, {2, 15, 366, 45}},
    {TitleLook::Neutral, false, false, 42, {2, 2, 366, 38}},
    {TitleLook::Neutral, false, false, 42, {2, 2, 366, 38}},
    {TitleLook::Neutral, false, false, 42, {2, 2, 366, 38}},
};

// The bare line that closes itself, which the passing words use.
constexpr int kPassingStyle = 5;

bool Bare_Line_Style(int style) {
    return style == 3 || style == 5;
}

}  // namespace

frmAMessage::frmAMessage(ui::Application& app, core::Game& game)
    : BorderlessForm(app, game, "frmAMessage", kInnerWidth, kDesignHeight, kTitleHeight),
      lblMsg(add<ui::Label>(*this, "lblMsg")),
      List1(add<ui::ListBox>(*this, "List1")),
      shpWindow(add<ui::Shape>(*this, "shpWindow")),
      ShpWindow2(add<ui::Shape>(*this, "ShpWindow2")),
      tmrForm(add<ui::TimerControl>(*this, "tmrForm")) {
    BackColor(palette::kPanelBack);

    lblMsg.Move(0, kNoticeMessageTop, kInnerWidth, kNoticeMessageHeight);
    lblMsg.BackStyle(0);
    lblMsg.ForeColor(palette::kPanelInk);
    lblMsg.Alignment(2);
    lblMsg.FontBold(true);
    lblMsg.UseMnemonic(false);

    List1.Move(10, 52, kInnerWidth - 20, 48);
    List1.BackColor(palette::kListBack);
    List1.ForeColor(palette::kPanelInk);
    List1.Visible(false);

    shpWindow.BorderColor(palette::kFrameOuter);
    shpWindow.Move(0, 0, kInnerWidth, kDesignHeight);
    ShpWindow2.BorderColor(palette::kFrameInner);
    ShpWindow2.Move(2, 15, kInnerWidth - 4, kDesignHeight - 17);

    tmrForm.Interval(kSelfCloseMs);
    tmrForm.Enabled(false);
    tmrForm.Timer = [this] { tmrForm_Timer(); };

    Click = [this] { Unload(); };
    on_close_box([this] { Unload(); });
}

int frmAMessage::Height_For_Style(int style) {
    switch (style) {
        case 0:
            return kListHeightTwips;
        case 1:
        case 2:
            return kNoticeHeightTwips;
        default:
            return kLineHeightTwips;
    }
}

void frmAMessage::Form_Load() {
    core::Game& g = game();
    keep_on_top();
    core::Play_SFX(g, core::kOpeningSound);

    const int style = g.Answer_Style;
    Lay_Out_Style(style);

    if (Bare_Line_Style(style)) {
        picExit.Visible(false);
    } else {
        lblMsg.Caption(g.Answer_Text);
        lblMsg.ZOrder(0);
        set_title(g.Answer_Title);
        place_close_box(13);
        picExit.Visible(true);
        picExit.ZOrder(0);
    }
}

void frmAMessage::Lay_Out_Style(int style) {
    if (style < 0 || style > 5) return;
    const StyleLayout& layout = kStyles[style];
    const core::Game& g = game();

    set_picture(layout.textured ? app().pictures().resource(kBackgroundPicture) : nullptr);
    List1.Visible(layout.list);
    if (layout.look) {
        set_title_look(*layout.look);
    } else {
        set_title_look(g.Player_Side == core::kBritish ? TitleLook::British : TitleLook::German);
    }
    shpWindow.Move(0, 0, kInnerWidth, layout.outer_height);
    ShpWindow2.Move(layout.inner.x, layout.inner.y, layout.inner.w, layout.inner.h);

    if (style >= 3) {
        lblMsg.Move(0, 0);
        // The line lies on the neutral strip, so it takes that look's dark text.
        lblMsg.ForeColor(render::kBlack);
        lblMsg.Caption(g.Answer_Text);
        lblMsg.Visible(true);
        lblMsg.ZOrder(0);
        if (style == 5) tmrForm.Enabled(true);
    }
}

void frmAMessage::tmrForm_Timer() {
    tmrForm.Enabled(false);
    Unload();
}

frmAMessage* Show_Notice(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return nullptr;
    const int style = game.Answer_Style;
    // A unit list left open would otherwise be reused as it is, with its old text and list: the
    // new notice replaces it and lays itself out afresh.
    if (frmAMessage* open = app->loaded<frmAMessage>()) app->unload(*open);
    frmAMessage& box = app->load<frmAMessage>(game);
    box.Height(frmAMessage::Height_For_Style(style));
    box.Width(frmAMessage::kWidthTwips);
    const double left = core::Get_Form_Left(game, 1, box.Width());
    const double top = core::Get_Form_Top(game, 0, box.Height());
    box.Move(core::to_whole(std::round(left)), core::to_whole(std::round(top)));
    if (style == 0) {
        box.Show(0);
        return &box;
    }
    const core::ClockHold hold(game);
    box.Show(1);
    return nullptr;
}

frmAMessage* Show_Passing_Notice(core::Game& game, const std::string& text) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return nullptr;
    if (frmAMessage* open = app->loaded<frmAMessage>()) {
        if (open->m_passing_text.empty()) return nullptr;
        app->unload(*open);
    }
    // The box lays itself out from the Answer_ variables as it loads; they are given back after.
    const core::QuestionState kept = game.state();
    game.Answer_Style = kPassingStyle;
    game.Answer_Text = text;
    game.Answer_Title.clear();
    frmAMessage& box = app->load<frmAMessage>(game);
    box.m_passing_text = text;
    box.Height(frmAMessage::Height_For_Style(kPassingStyle));
    box.Width(frmAMessage::kWidthTwips);
    const double left = core::Get_Form_Left(game, 1, box.Width());
    const double top = core::Get_Form_Top(game, 0, box.Height());
    box.Move(core::to_whole(std::round(left)), core::to_whole(std::round(top)));
    // The word stands in the middle of the box under its strip, in the notices' ink.
    const int below_strip = box.ScaleHeight() - kStripHeight;
    box.lblMsg.Move(0, kStripHeight + (below_strip - kNoticeMessageHeight) / 2);
    box.lblMsg.ForeColor(palette::kPanelInk);
    box.Show(0);
    static_cast<core::QuestionState&>(game.state()) = kept;
    return &box;
}

void Close_Passing_Notice(core::Game& game, const std::string& text) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) return;
    frmAMessage* open = app->loaded<frmAMessage>();
    if (open != nullptr && !text.empty() && open->passing_text() == text) app->unload(*open);
}

}  // namespace frontend
