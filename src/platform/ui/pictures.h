// Where controls get their pictures: numbered resources, named pictures and files.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/render/bitmap.h"

namespace platform::ui {

using Picture = std::shared_ptr<const render::Bitmap>;

// Implemented by the resource store; a missing picture comes back as a visible placeholder,
// never as null, so a window with a missing bitmap still shows where it belongs.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual Picture resource(int id) = 0;
    virtual Picture named(std::string_view name) = 0;
    // A picture file; null when it cannot be read (callers decide what that means).
    virtual Picture file(const std::filesystem::path& path) = 0;
};

}  // namespace platform::ui
