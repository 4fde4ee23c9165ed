// Where controls get their pictures: numbered resources, named pictures and files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/bitmap.h"

namespace platform::ui {

// One picture as controls share it. Its size is known from the start; a picture read from a file
// is decoded when it is first drawn, and its source may let the pixels go again while the
// picture is off the screen (they are read again when next drawn). A picture made in memory
// keeps its pixels.
class PictureData {
public:
    // Gives the pixels of a picture of the announced size.
    using Reader = std::function<render::Bitmap()>;

    explicit PictureData(render::Bitmap pixels);
    PictureData(int width, int height, Reader read);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    // The pixels, read first when they are not in memory. The reference holds until the
    // picture's source next lets pixels go (between frames, never while one is drawn).
    const render::Bitmap& pixels() const;
    // Whether every pixel is opaque, so that nothing under the picture shows. Reads the pixels
    // the first time; the answer is kept.
    bool fully_opaque() const;

    // For the picture's source: whether the pixels are in memory, what they take, and how often
    // they were asked for (a count that moved since the last frame means the picture is on the
    // screen).
    bool in_memory() const { return m_pixels.has_value(); }
    std::size_t bytes() const;
    std::uint64_t uses() const { return m_uses; }
    // Lets the pixels go when they can be read again; false for a picture made in memory.
    bool release_pixels();

private:
    int m_width = 0;
    int m_height = 0;
    Reader m_read;
    mutable std::optional<render::Bitmap> m_pixels;
    mutable std::optional<bool> m_opaque;
    mutable std::uint64_t m_uses = 0;
};

using Picture = std::shared_ptr<const PictureData>;

// A picture of pixels made in memory.
Picture make_picture(render::Bitmap pixels);

// Implemented by the resource store; a missing picture comes back as a visible placeholder,
// never as null, so a window with a missing bitmap still shows where it belongs.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual Picture resource(int id) = 0;
    virtual Picture named(std::string_view name) = 0;
    // A picture file; null when it cannot be read (callers decide what that means).
    virtual Picture file(const std::filesystem::path& path) = 0;
    // Called after each frame is shown: a source may let go of the pixels of pictures that were
    // not drawn in it.
    virtual void frame_shown() {}
};

}  // namespace platform::ui
