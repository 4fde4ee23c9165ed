#include "frontend/frm_settings.h"

#include <cmath>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "core/wait.h"
#include "frontend/application_loop.h"
#include "frontend/frm_qrv_host.h"
#include "frontend/frm_settings_model.h"
#include "frontend/image_button.h"
#include "frontend/palette.h"
#include "game/new_game_setup.h"
#include "panels/logic/main_window_model.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

// imgButton(i)'s faces: 0 OK, 1 Cancel (never shown).
constexpr ButtonFaces kSettingsFaces[] = {{104, 105}, {106, 107}};
constexpr int kSettingsFirstRowTop = 26;
constexpr int kSettingsRowHeight = 29;
constexpr int kSettingsCaptionLeft = 18;
constexpr int kListLeft = 226;
constexpr int kSettingsListWidth = 146;
constexpr int kSettingsButtonTop = 214;

// COLOR_HIGHLIGHTTEXT and COLOR_APPWORKSPACE of the classic scheme: a usable row and a row that
// belongs to the other side.
constexpr render::Color kActiveCaption = render::kWhite;
constexpr render::Color kInactiveCaption = ui::look::kGrayText;

}  // namespace

frmGLevel::frmGLevel(ui::Application& app, core::Game& game)
    : BorderlessForm(app, game, "frmGLevel", kInnerWidth, kInnerHeight, kTitleHeight),
      cboHandicap(add_array<ui::ComboBox>(*this, "cboHandicap")),
      Label2(add_array<ui::Label>(*this, "Label2")),
      imgButton(add_array<ui::Image>(*this, "imgButton")),
      shpWindow(add<ui::Shape>(*this, "shpWindow")),
      ShpWindow2(add<ui::Shape>(*this, "ShpWindow2")),
      Command1(add<ui::CommandButton>(*this, "Command1")),
      Timer1(add<ui::TimerControl>(*this, "Timer1")) {
    BackColor(palette::kPanelBack);

    for (int k = 0; k < kSettingCount; ++k) {
        ui::ComboBox& list = k == 0 ? cboHandicap[0] : add_element(cboHandicap, *this, k);
        ui::Label& caption = k == 0 ? Label2[0] : add_element(Label2, *this, k);
        const int top = kSettingsFirstRowTop + k * kSettingsRowHeight;
        caption.Move(kSettingsCaptionLeft, top + 3, kListLeft - kSettingsCaptionLeft - 6, 16);
        caption.BackStyle(0);
        caption.ForeColor(kActiveCaption);
        caption.FontBold(true);
        caption.UseMnemonic(false);
        caption.Caption(Setting_Caption(k));
        list.Move(kListLeft, top, kSettingsListWidth, 21);
        list.Style(ui::kComboDropDown);
        for (const std::string& item : Setting_Items(k)) list.AddItem(item);
        list.ListIndex(0);
    }
    cboHandicap.Click = [this](int k) { cboHandicap_Click(k); };

    add_element(imgButton, *this, 1);
    imgButton[0].Move(kOKLeft, kSettingsButtonTop, 75, 28);
    imgButton[1].Move(kOKLeft + 85, kSettingsButtonTop, 75, 28);
    // OK sounds as it is pressed and acts as it is released; the second button is never shown.
    Bind_Image_Buttons(
        game, imgButton, [](int index) { return kSettingsFaces[index]; },
        [this](int index) { imgButton_MouseUp(index); }, ButtonTiming::PressAndRelease);

    shpWindow.BorderColor(palette::kFrameOuter);
    ShpWindow2.BorderColor(palette::kFrameInner);

    Command1.Caption("Command1");
    Timer1.Interval(kFocusDelayMs);
    Timer1.Enabled(true);
    Timer1.Timer = [this] { Timer1_Timer(); };
}

void frmGLevel::Form_Load() {
    core::Game& g = game();
    Apply_Settings_Defaults(g);

    if (g.Game_Mode == core::kModeClient) {
        keep_on_top();
        // The wait for the host is over: the status line stops blinking, so it does not come
        // back through this player's planning.
        core::Set_Timer(g, core::NightTimer::MPStatus, false);
        g.views().main_window().hide_network_status();
    }

    set_title(kSettingsTitle);
    set_title_look(TitleLook::Neutral);
    shpWindow.Move(0, 0, kInnerWidth, kInnerHeight);
    ShpWindow2.Move(2, 15, kInnerWidth - 4, kInnerHeight - 17);

    // Each player sets his own side's difficulty: the other side's row is greyed.
    const bool british = g.Player_Side == core::kBritish;
    cboHandicap[kGermanDifficultyRow].Enabled(!british);
    cboHandicap[kBritishDifficultyRow].Enabled(british);
    Label2[kGermanDifficultyRow].ForeColor(british ? kInactiveCaption : kActiveCaption);
    Label2[kBritishDifficultyRow].ForeColor(british ? kActiveCaption : kInactiveCaption);

    m_loading = true;
    for (int k = 0; k < kSettingCount; ++k) {
        const int code = Setting_Variable(g, k);
        ui::ComboBox& list = cboHandicap[k];
        // A code the list does not hold leaves the list without a choice.
        list.ListIndex(code >= 0 && code < list.ListCount() ? code : -1);
    }
    m_loading = false;

    Command1.Move(-300, -300);
    if (Settings_Locked(g)) Lock_Settings();

    imgButton[0].Move(kOKLeft, kSettingsButtonTop);
    imgButton[1].Visible(false);
    picExit.Visible(false);
}

void frmGLevel::Lock_Settings() {
    const core::Game& g = game();
    for (int k = 0; k < kSettingCount; ++k) cboHandicap[k].Enabled(false);
    if (auto text = Locked_Difficulty_Text(g)) {
        m_loading = true;
        cboHandicap[Own_Difficulty_Row(g)].Text(*text);
        m_loading = false;
    }
}

void frmGLevel::Timer1_Timer() {
    Timer1.Enabled(false);
    SetFocus(Command1);
}

void frmGLevel::cboHandicap_Click(int k) {
    if (m_loading) return;
    core::Game& g = game();
    core::Play_SFX(g, core::kClickSound);
    Setting_Variable(g, k) = static_cast<int16_t>(cboHandicap[k].ListIndex());
}

void frmGLevel::imgButton_MouseUp(int index) {
    if (index != 0 || m_accepted) return;
    m_accepted = true;
    core::Game& g = game();
    // The joining computer and the German e-mail player only close: their closing steps run
    // first, and the settings are accepted below (the joining computer took the host's as they
    // arrived).
    if (g.Game_Mode == core::kModeClient) {
        g.views().main_window().hide_planning_cover();
        Unload();
    }
    if (g.Game_Mode == core::kModeEmail && g.Player_Side == core::kGerman) Unload();

    game::Accept_Scenario_Settings(g);
    core::Wait_Milliseconds(g, 200);
    if (Loaded()) Unload();
}

void frmGLevel::Form_Unload(int& /*Cancel*/) {
    core::Game& g = game();
    if (auto& sound = g.sound_effects()) {
        sound->device().stop(sound->buffer(core::kTitleMusicBuffer));
    }
    game::Scenario_Settings_Closed(g);
    if (g.Game_Mode == core::kModeHost) Host_Game_Chosen(g);
}

frmGLevel* Open_Scenario_Settings(core::Game& game) {
    ui::Application* app = Application_Of(game);
    if (app == nullptr) {
        game::Set_Game_Level(game);
        return nullptr;
    }
    frmGLevel& window = app->load<frmGLevel>(game);
    const double left = core::Get_Form_Left(game, 1, window.Width());
    const double top = core::Get_Form_Top(game, 0, window.Height());
    window.Move(core::to_whole(std::round(left)), core::to_whole(std::round(top)));
    if (game.Game_Mode == core::kModeClient) {
        window.Show();
        return &window;
    }
    window.Show(1);
    return nullptr;
}

}  // namespace frontend
