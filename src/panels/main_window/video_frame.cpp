#include "panels/main_window/video_frame.h"

#include "core/game.h"
#include "core/video_clips.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

constexpr int kFrameWidth = 176;
constexpr int kFrameHeight = 180;
constexpr int kVideoTitleHeight = 15;
constexpr int kVideoLeft = 6;
constexpr int kVideoTop = 17;
constexpr int kCaptionTop = kVideoTop + core::kClipHeight + 2;

void tmrVideo_Timer(frmQRV& w) {
    w.tmrVideo.Enabled(false);
    w.game().Video_Playing = false;
}

void picVideo_Click(frmQRV& w) {
    w.picVFrame.Visible(false);
    w.MMControl1.Command("stop");
    w.game().Video_Playing = false;
}

void MMControl1_Done(frmQRV& w) {
    w.MMControl1.Command("Close");
    w.picVFrame.Visible(false);
}

}  // namespace

VideoFramePanel::VideoFramePanel(ui::Form& form, ui::PictureBox& background)
    : picVFrame(form.add<ui::PictureBox>(background, "picVFrame")),
      Label2(form.add<ui::Label>(picVFrame, "Label2")),
      picVideo(form.add<ui::PictureBox>(picVFrame, "picVideo")),
      lblVideo(form.add<ui::Label>(picVFrame, "lblVideo")),
      MMControl1(form.add<frontend::MediaControl>(form, "MMControl1")),
      tmrVideo(form.add<ui::TimerControl>(form, "tmrVideo")) {}

void Design_Video_Frame(frmQRV& w) {
    w.picVFrame.Move(20, 5, kFrameWidth, kFrameHeight);
    w.picVFrame.BackColor(render::kBlack);
    w.picVFrame.BorderStyle(1);
    w.picVFrame.Visible(false);
    header_style(w.Label2, kFrameWidth - 4, "Video");  // inside the frame's border
    w.Label2.Height(kVideoTitleHeight);
    w.picVideo.Move(kVideoLeft, kVideoTop, core::kClipWidth, core::kClipHeight);
    w.picVideo.BackColor(render::kBlack);
    w.lblVideo.Move(kVideoLeft, kCaptionTop, core::kClipWidth, 16);
    label_style(w.lblVideo, kInk, 8.25, true);
    w.lblVideo.BackStyle(1);
    w.lblVideo.BackColor(render::kBlack);
    w.lblVideo.Alignment(2);
    w.lblVideo.Caption("Fighter Control Center");
    w.MMControl1.Visible(false);
    w.MMControl1.set_game(w.game());
    w.MMControl1.Done = [&w] { MMControl1_Done(w); };
    w.tmrVideo.Enabled(false);
    w.tmrVideo.Timer = [&w] { tmrVideo_Timer(w); };
    w.picVideo.Click = [&w] { picVideo_Click(w); };
    // A key on the picture does nothing.
    w.picVideo.KeyDown = [](int& /*KeyCode*/, int /*Shift*/) {};
}

void Show_Video_Clip(frmQRV& w, const core::Video_Display& display) {
    if (display.left && display.top) {
        w.picVFrame.Move(*display.left, *display.top);
        w.picVFrame.Visible(true);
        w.picVFrame.ZOrder(0);
    }
    if (display.caption_back_color) {
        w.lblVideo.BackColor(render::Color::from_rgb_long(*display.caption_back_color));
    }
    w.lblVideo.Caption(display.caption);
    w.picVideo.Height(core::kClipHeight);
    w.picVideo.Width(core::kClipWidth);
    w.picVideo.set_picture(nullptr);
    w.picVideo.Visible(true);
    w.picVideo.ZOrder(0);
    w.MMControl1.DeviceType = "MPEGVideo";
    w.MMControl1.hWndDisplay = &w.picVideo;
    w.MMControl1.FileName = display.file;
    w.MMControl1.Command("open");
    w.MMControl1.Command("play");
    if (!w.MMControl1.is_open()) w.Label2.Caption("Video - Error");
    w.tmrVideo.Interval(display.timer_ms);
    w.tmrVideo.Enabled(true);
}

void Stop_Video_Clip(frmQRV& w) {
    w.MMControl1.Command("Close");
    w.picVFrame.Visible(false);
    w.tmrVideo.Enabled(false);
}

}  // namespace panels
