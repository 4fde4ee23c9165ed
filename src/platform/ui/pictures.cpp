#include "platform/ui/pictures.h"

#include <utility>

#include "platform/ui/frame_painter.h"

namespace platform::ui {

PictureData::PictureData(render::Bitmap pixels)
    : m_width(pixels.width()), m_height(pixels.height()), m_pixels(std::move(pixels)) {}

PictureData::PictureData(int width, int height, Reader read)
    : m_width(width), m_height(height), m_read(std::move(read)) {}

const render::Bitmap& PictureData::pixels() const {
    ++m_uses;
    if (!m_pixels) m_pixels = m_read ? m_read() : render::Bitmap(m_width, m_height);
    return *m_pixels;
}

bool PictureData::fully_opaque() const {
    if (!m_opaque) m_opaque = ui::fully_opaque(pixels());
    return *m_opaque;
}

std::size_t PictureData::bytes() const {
    if (!m_pixels) return 0;
    return std::size_t(m_pixels->width()) * std::size_t(m_pixels->height()) * sizeof(uint32_t);
}

bool PictureData::release_pixels() {
    if (!m_read || !m_pixels) return false;
    m_pixels.reset();
    return true;
}

Picture make_picture(render::Bitmap pixels) {
    return std::make_shared<const PictureData>(std::move(pixels));
}

}  // namespace platform::ui
