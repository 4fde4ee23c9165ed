// The persistent drawing of a picture box: a bitmap plus a record of which parts hold anything.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/canvas.h"

namespace platform::ui {

// Most of a map's drawing layer is empty, so the layer is kept in tiles and a frame blits only
// the tiles something was drawn on. Whoever draws says where (touched()), and the tiles there
// are checked for content; a frame then costs a blit of the drawn part only.
class DrawingLayer {
public:
    static constexpr int kTile = 32;

    const render::Bitmap& bitmap() const { return m_bitmap; }
    bool empty() const { return m_bitmap.empty(); }
    // A canvas over the layer, made or resized (keeping what fits) to w x h first.
    render::Canvas canvas(int w, int h);
    // Something may have been drawn inside r (layer pixels).
    void touched(render::Rect r);
    void clear();
    // Blits the tiles that hold drawing onto `target` at (0, 0).
    void blit_to(render::Canvas& target) const;
    // The number of tiles holding drawing (for tests and benchmarks).
    int used_tiles() const;

private:
    int columns() const { return (m_bitmap.width() + kTile - 1) / kTile; }
    int rows() const { return (m_bitmap.height() + kTile - 1) / kTile; }
    render::Rect tile_rect(int column, int row) const;

    render::Bitmap m_bitmap;
    std::vector<uint8_t> m_used;  // per tile, row by row
};

}  // namespace platform::ui
