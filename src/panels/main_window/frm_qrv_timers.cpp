// The main window's timers: their intervals and their handlers, the night's timers that the rules
// switch, the one-shot hand-overs, the explosion, the command points' flash, the speed button's
// and the status line's blink and the auto-repeat of held buttons.
#include <stdexcept>

#include "core/game.h"
#include "core/messages.h"
#include "core/sound_effects.h"
#include "frontend/frm_player_side.h"
#include "frontend/front_end_windows.h"
#include "frontend/palette.h"
#include "game/auto_games.h"
#include "game/new_game_setup.h"
#include "game/pulse.h"
#include "panels/logic/unit_stepping.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kTimersSpeedButton = 18;
// The explosion: its length in steps, the steps that sound it, and its sound.
constexpr int kBombSteps = 36;
// The explosion's nine frames, in the order they show.
constexpr const char* kExplosionFrames[] = {"EXPLOSION1", "EXPLOSION2", "EXPLOSION3",
                                            "EXPLOSION4", "EXPLOSION5", "EXPLOSION6",
                                            "EXPLOSION7", "EXPLOSION8", "EXPLOSION9"};
constexpr int kBombSound = 4;
// The flash's colours: orange behind the window-background colour.
constexpr render::Color kFlashBack = palette::kFlashBack;
constexpr render::Color kFlashInk = render::kWhite;
constexpr int kFlashSteps = 6;
// A note stands on the status line for four seconds.
constexpr int kStatusNoteMs = 4000;

}  // namespace

MainWindowTimers::MainWindowTimers(ui::Form& form)
    : tmrGame(form.add<ui::TimerControl>(form, "tmrGame")),
      tmrGSpeed(form.add<ui::TimerControl>(form, "tmrGSpeed")),
      tmrTime(form.add<ui::TimerControl>(form, "tmrTime")),
      tmrClosing(form.add<ui::TimerControl>(form, "tmrClosing")),
      Timer3(form.add<ui::TimerControl>(form, "Timer3")),
      Timer1(form.add<ui::TimerControl>(form, "Timer1")),
      tmrBomb(form.add<ui::TimerControl>(form, "tmrBomb")),
      tmrButtonP(form.add<ui::TimerControl>(form, "tmrButtonP")),
      tmrFlash(form.add<ui::TimerControl>(form, "tmrFlash")),
      tmrMPStatus(form.add<ui::TimerControl>(form, "tmrMPStatus")),
      tmrStatusNote(form.add<ui::TimerControl>(form, "tmrStatusNote")),
      tmrTest(form.add<ui::TimerControl>(form, "tmrTest")),
      tmrNewGame(form.add<ui::TimerControl>(form, "tmrNewGame")),
      ImageList1(form.add<ui::ImageList>(form, "ImageList1")) {}

void frmQRV::Design_Timers() {
    struct TimerDesign {
        ui::TimerControl& timer;
        int interval;
        void (frmQRV::*handler)();
    };
    const TimerDesign timers[] = {
        {tmrGame, 1000, &frmQRV::tmrGame_Timer},
        {tmrGSpeed, 500, &frmQRV::tmrGSpeed_Timer},
        {tmrTime, 1000, &frmQRV::tmrTime_Timer},
        {tmrClosing, 0, &frmQRV::tmrClosing_Timer},
        {Timer3, 1, &frmQRV::Timer3_Timer},
        {Timer1, 1, &frmQRV::Timer1_Timer},
        {tmrBomb, 100, &frmQRV::tmrBomb_Timer},
        {tmrButtonP, 300, &frmQRV::tmrButtonP_Timer},
        {tmrFlash, 300, &frmQRV::tmrFlash_Timer},
        {tmrMPStatus, 500, &frmQRV::tmrMPStatus_Timer},
        {tmrTest, 5000, &frmQRV::tmrTest_Timer},
        {tmrNewGame, 1000, &frmQRV::tmrNewGame_Timer},
        {tmrStatusNote, kStatusNoteMs, &frmQRV::tmrStatusNote_Timer},
    };
    for (const TimerDesign& t : timers) {
        t.timer.Enabled(false);
        t.timer.Interval(t.interval);
        if (t.handler) t.timer.Timer = [this, handler = t.handler] { (this->*handler)(); };
    }
    for (const char* frame : kExplosionFrames) {
        ImageList1.ListImages().Add(app().pictures().named(frame));
    }
}

ui::TimerControl& frmQRV::night_timer(core::NightTimer which) {
    switch (which) {
        case core::NightTimer::Game:
            return tmrGame;
        case core::NightTimer::GameSpeed:
            return tmrGSpeed;
        case core::NightTimer::Time:
            return tmrTime;
        case core::NightTimer::MPStatus:
            return tmrMPStatus;
        case core::NightTimer::Test:
            return tmrTest;
        case core::NightTimer::NewGame:
            return tmrNewGame;
    }
    throw std::invalid_argument("not a night timer");
}

void frmQRV::note_night_timers(std::initializer_list<core::NightTimer> timers) {
    for (core::NightTimer t : timers) {
        m_game.Timers_On[static_cast<std::size_t>(t)] = night_timer(t).Enabled();
    }
}

// The night's timers run their rules; the one-shot ones switch themselves off there.
void frmQRV::tmrGame_Timer() {
    game::tmrGame_Timer(m_game);
}

void frmQRV::tmrTime_Timer() {
    ++m_game.Execution_Seconds;
}

void frmQRV::tmrTest_Timer() {
    game::tmrTest_Timer(m_game);
}

void frmQRV::tmrNewGame_Timer() {
    game::tmrNewGame_Timer(m_game);
}

void frmQRV::tmrClosing_Timer() {
    if (m_game.Test_Level < 1) m_game.program_log().write_line("Unloading closing screen...");
    app().MousePointer(ui::MousePointer::Default);
    tmrClosing.Enabled(false);
    Unload();
}

void frmQRV::Timer3_Timer() {
    Timer3.Enabled(false);
    frontend::Open_Network_Window(m_game);
}

void frmQRV::Timer1_Timer() {
    Timer1.Enabled(false);
    frontend::Open_Setup_Menu(m_game);
    core::Clear_Messages(m_game);
    Hide();
    game::Initialize_Game_Data(m_game);
    game::Start_New_Game(m_game);
}

void frmQRV::tmrBomb_Timer() {
    ++Bomb_Step;
    if (Bomb_Step == 1 || Bomb_Step == 10 || Bomb_Step == 19 || Bomb_Step == 27) {
        core::Play_SFX(m_game, kBombSound);
    }
    if (Bomb_Step == kBombSteps) {
        tmrBomb.Enabled(false);
        Bomb_Step = 0;
        imgBombing.Move(kOffScreen, kOffScreen);
        imgBombing2.Move(kOffScreen, kOffScreen);
    }
    if (Bomb_Step == 1) Bomb_Frame = 0;
    Bomb_Frame = static_cast<int16_t>((Bomb_Frame + 1) % 10);
    if (Bomb_Frame == 0) Bomb_Frame = 1;
    for (ui::Image* picture : {&imgBombing, &imgBombing2}) {
        picture->set_picture(ImageList1.ListImages(Bomb_Frame).Picture());
        picture->ZOrder(0);
    }
}

void frmQRV::tmrButtonP_Timer() {
    core::Play_SFX(m_game, core::kClickSound);
    switch (m_game.Repeat_Button) {
        case 0:
            tmrButtonP.Enabled(false);
            break;
        case 1:
            Previous_Unit(m_game);
            break;
        case 2:
            Next_Unit(m_game);
            break;
        case 3:
            imgMTime_Click(0);
            break;
        case 4:
            imgMTime_Click(1);
            break;
        case 5:
            imgRAc_Click();
            break;
        default:
            break;
    }
}

void frmQRV::tmrFlash_Timer() {
    if (Flash_Step == 0) {
        Flash_Back_Color = lblCPoints.BackColor().rgb_long();
        Flash_Fore_Color = lblCPoints.ForeColor().rgb_long();
    }
    ++Flash_Step;
    const bool lit = Flash_Step % 2 == 1;
    lblCPoints.BackColor(lit ? kFlashBack : render::Color::from_rgb_long(Flash_Back_Color));
    lblCPoints.ForeColor(lit ? kFlashInk : render::Color::from_rgb_long(Flash_Fore_Color));
    if (Flash_Step >= kFlashSteps) {
        tmrFlash.Enabled(false);
        Flash_Step = 0;
    }
}

void frmQRV::tmrGSpeed_Timer() {
    ++Speed_Blink_Step;
    if (Speed_Blink_Step == 1) {
        imgMMenu[kTimersSpeedButton].load_resource(faces::kSpeedFastFace);
    } else if (Speed_Blink_Step == 2) {
        imgMMenu[kTimersSpeedButton].load_resource(faces::kSpeedFastBlinkFace);
        Speed_Blink_Step = 0;
    }
}

// The note goes, unless the line has been taken since (a pause blinks there now).
void frmQRV::tmrStatusNote_Timer() {
    tmrStatusNote.Enabled(false);
    if (!tmrMPStatus.Enabled()) lblMPStatus.Visible(false);
}

void frmQRV::tmrMPStatus_Timer() {
    ++MPStatus_Blink_Step;
    if (MPStatus_Blink_Step == 1) {
        lblMPStatus.Visible(true);
    } else if (MPStatus_Blink_Step == 2) {
        lblMPStatus.Visible(false);
        MPStatus_Blink_Step = 0;
    }
}

void frmQRV::imgMTime_Click(int Index) {
    panels::imgMTime_Click(*this, Index);
}

}  // namespace panels
