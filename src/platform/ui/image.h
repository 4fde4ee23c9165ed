// An image control: a picture from the resources or a file, at its own size or stretched.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/pictures.h"

namespace platform::ui {

// Without Stretch the control takes the size of its picture, as the game's image buttons
// expect; with Stretch the picture is scaled to the control. Pixels with alpha below 255
// (transparent icons) let the container show through.
class Image : public Control {
public:
    Image(Form* form, std::string name);

    const Picture& picture() const { return m_picture; }
    void set_picture(Picture p);
    // Pictures through the application's PictureSource. A missing file leaves the control empty
    // and returns false; numbered and named pictures always come back (a placeholder at worst).
    void load_resource(int id);
    void load_named(std::string_view name);
    bool load_file(const std::filesystem::path& path);

    bool Stretch() const { return m_stretch; }
    void Stretch(bool v);

    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    void fit_to_picture();

    Picture m_picture;
    bool m_stretch = false;
};

}  // namespace platform::ui
