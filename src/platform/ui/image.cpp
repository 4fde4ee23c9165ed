#include "platform/ui/image.h"

#include "platform/ui/application.h"

namespace platform::ui {

Image::Image(Form* form, std::string name) : Control(form, std::move(name)) {}

void Image::fit_to_picture() {
    if (m_stretch || !m_picture) return;
    Width(m_picture->width());
    Height(m_picture->height());
}

void Image::set_picture(Picture p) {
    m_picture = std::move(p);
    fit_to_picture();
}

void Image::load_resource(int id) {
    set_picture(form()->app().pictures().resource(id));
}

void Image::load_named(std::string_view name) {
    set_picture(form()->app().pictures().named(name));
}

bool Image::load_file(const std::filesystem::path& path) {
    Picture p = form()->app().pictures().file(path);
    bool ok = p != nullptr;
    set_picture(std::move(p));
    return ok;
}

void Image::Stretch(bool v) {
    m_stretch = v;
    fit_to_picture();
}

void Image::paint(render::Canvas& canvas, PaintContext& ctx) {
    if (!m_picture || m_picture->empty()) return;
    if (m_stretch && (Width() != m_picture->width() || Height() != m_picture->height()))
        canvas.blit_scaled(m_picture->pixels(), {0, 0, Width(), Height()});
    else
        canvas.blit(m_picture->pixels(), 0, 0);
}

std::unique_ptr<Control> Image::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<Image>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_picture = m_picture;
    copy->m_stretch = m_stretch;
    return copy;
}

}  // namespace platform::ui
