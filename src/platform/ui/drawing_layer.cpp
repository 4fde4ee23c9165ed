#include "platform/ui/drawing_layer.h"

#include <algorithm>
#include <cstring>

namespace platform::ui {

render::Canvas DrawingLayer::canvas(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (m_bitmap.width() != w || m_bitmap.height() != h) {
        render::Bitmap grown(w, h, render::kTransparent);
        const int cw = std::min(w, m_bitmap.width()), ch = std::min(h, m_bitmap.height());
        for (int y = 0; y < ch; ++y)
            std::memcpy(grown.row(y), m_bitmap.row(y), size_t(cw) * sizeof(uint32_t));
        m_bitmap = std::move(grown);
        m_used.assign(size_t(columns()) * size_t(rows()), 0);
        touched({0, 0, cw, ch});
    }
    return render::Canvas(m_bitmap);
}

render::Rect DrawingLayer::tile_rect(int column, int row) const {
    return render::Rect{column * kTile, row * kTile, kTile, kTile}.intersect(
        {0, 0, m_bitmap.width(), m_bitmap.height()});
}

void DrawingLayer::touched(render::Rect r) {
    r = r.intersect({0, 0, m_bitmap.width(), m_bitmap.height()});
    if (r.empty()) return;
    const int cols = columns();
    for (int row = r.y / kTile; row <= (r.bottom() - 1) / kTile; ++row) {
        for (int col = r.x / kTile; col <= (r.right() - 1) / kTile; ++col) {
            uint8_t& used = m_used[size_t(row) * size_t(cols) + size_t(col)];
            if (used) continue;
            const render::Rect t = tile_rect(col, row);
            uint32_t any = 0;
            for (int y = t.y; y < t.bottom(); ++y) {
                const uint32_t* p = m_bitmap.row(y) + t.x;
                for (int x = 0; x < t.w; ++x) any |= p[x];
            }
            used = (any >> 24) != 0;
        }
    }
}

void DrawingLayer::clear() {
    if (m_bitmap.empty()) return;
    // Only tiles marked used hold drawing (touched() scans every tile a drawing may reach), so
    // only they need clearing: a large map cleared each pulse for one ring stays cheap.
    const int cols = columns(), rws = rows();
    for (int row = 0; row < rws; ++row) {
        for (int col = 0; col < cols; ++col) {
            uint8_t& used = m_used[size_t(row) * size_t(cols) + size_t(col)];
            if (!used) continue;
            const render::Rect t = tile_rect(col, row);
            for (int y = t.y; y < t.bottom(); ++y) {
                std::fill_n(m_bitmap.row(y) + t.x, t.w, render::kTransparent.argb());
            }
            used = 0;
        }
    }
}

void DrawingLayer::blit_to(render::Canvas& target) const {
    const int cols = columns(), rws = rows();
    for (int row = 0; row < rws; ++row) {
        // Neighbouring used tiles of a row go in one blit.
        for (int col = 0; col < cols;) {
            if (!m_used[size_t(row) * size_t(cols) + size_t(col)]) {
                ++col;
                continue;
            }
            int end = col + 1;
            while (end < cols && m_used[size_t(row) * size_t(cols) + size_t(end)]) ++end;
            render::Rect r = tile_rect(col, row);
            r.w = std::min(end * kTile, m_bitmap.width()) - r.x;
            target.blit(m_bitmap, r, r.x, r.y);
            col = end;
        }
    }
}

int DrawingLayer::used_tiles() const {
    return int(std::count(m_used.begin(), m_used.end(), 1));
}

}  // namespace platform::ui
