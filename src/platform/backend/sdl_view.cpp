#include "platform/backend/sdl_view.h"

#include <algorithm>
#include <cstdint>

namespace platform::backend {

void FrameView::fit(int output_width, int output_height) {
    if (output_width <= 0 || output_height <= 0) {
        m_dest = {0, 0, 0, 0};
        return;
    }
    // Compare the aspects in integers so an exact fit stays exact.
    int64_t across = int64_t(output_width) * m_frame_h;
    int64_t down = int64_t(output_height) * m_frame_w;
    int w, h;
    if (across > down) {  // the window is wider than the frame: bars left and right
        h = output_height;
        w = int(int64_t(output_height) * m_frame_w / m_frame_h);
    } else {
        w = output_width;
        h = int(int64_t(output_width) * m_frame_h / m_frame_w);
    }
    m_dest = {(output_width - w) / 2, (output_height - h) / 2, w, h};
}

render::Point FrameView::to_frame(int x, int y) const {
    if (m_dest.w <= 0 || m_dest.h <= 0) return {0, 0};
    // Each frame pixel's whole block of output pixels maps back onto it.
    auto map = [](int v, int origin, int shown, int size) {
        int64_t offset = std::max<int64_t>(0, int64_t(v) - origin);
        return int(std::min<int64_t>(offset * size / shown, size - 1));
    };
    return {map(x, m_dest.x, m_dest.w, m_frame_w), map(y, m_dest.y, m_dest.h, m_frame_h)};
}

}  // namespace platform::backend
