// Where the 1024 x 768 frame sits in a real window of any size, and back again for the mouse.
#pragma once

#include "platform/render/color.h"

namespace platform::backend {

// The frame scaled as large as fits with its aspect kept, centred, with black bars on the
// two sides that are left over.
class FrameView {
public:
    FrameView(int frame_width, int frame_height)
        : m_frame_w(frame_width), m_frame_h(frame_height) {}

    // Fits the frame into a drawing area of this size (the renderer's output pixels).
    void fit(int output_width, int output_height);
    // The frame's place in the output.
    render::Rect dest() const { return m_dest; }
    // True when the frame is shown pixel for pixel.
    bool unscaled() const { return m_dest.w == m_frame_w && m_dest.h == m_frame_h; }

    // An output position as a frame pixel, clamped into the frame (a press on a bar lands on
    // the nearest edge, as the game's windows cover the whole frame).
    render::Point to_frame(int x, int y) const;

private:
    int m_frame_w;
    int m_frame_h;
    render::Rect m_dest{0, 0, 0, 0};
};

}  // namespace platform::backend
