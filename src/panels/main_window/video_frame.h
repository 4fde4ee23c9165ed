// The main window's video frame: the small framed picture in which the night's clips play, with
// its title, caption, multimedia control and timer, its design and its handlers.
#pragma once

#include "frontend/media_control.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace core {
struct Video_Display;
}

namespace panels {

class frmQRV;

// picVFrame lies on the background, hidden until a clip plays; picVideo, Label2 and lblVideo lie
// in it. MMControl1 draws the film into picVideo; tmrVideo clears Video_Playing after the clip.
struct VideoFramePanel {
    VideoFramePanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picVFrame;
    platform::ui::Label& Label2;
    platform::ui::PictureBox& picVideo;
    platform::ui::Label& lblVideo;
    frontend::MediaControl& MMControl1;
    platform::ui::TimerControl& tmrVideo;
};

// The frame's design: sizes, colours, the caption "Fighter Control Center" and the handlers.
void Design_Video_Frame(frmQRV& w);

// A clip shown (steps 10 to 14 of Play_Video): the frame placed and captioned, picVideo sized
// and in front, the film opened and played, tmrVideo armed. A film that cannot be played leaves
// the frame dark under the title "Video - Error"; the timer runs all the same.
void Show_Video_Clip(frmQRV& w, const core::Video_Display& display);

// The clip stopped and closed with its sound, the frame hidden, tmrVideo off.
void Stop_Video_Clip(frmQRV& w);

}  // namespace panels
