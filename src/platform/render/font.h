// Fonts and text measurement over SDL2_ttf, with a cache of opened faces and rendered runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"

namespace platform::render {

// What a control asks for: the design's face name, size in points, weight and slant.
struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points; drawn at 96 dots per inch
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct TextSize {
    int w = 0, h = 0;
};

// Maps design face names onto the installed fonts (Liberation Sans, metric-compatible with
// the sans-serif faces the layouts were drawn with; DejaVu Sans when that is missing), opens
// each face once and caches rendered text, so drawing the same label every frame is cheap.
class FontCache {
public:
    FontCache();
    // Looks for the font files in these folders instead of the system's (tests use an empty
    // list to see how the game behaves on a machine without fonts).
    explicit FontCache(std::vector<std::filesystem::path> font_dirs);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // UTF-8 text on one line.
    TextSize measure(const FontSpec& font, std::string_view utf8);
    int line_height(const FontSpec& font);
    // The rendered run in the given colour with alpha coverage; cached by (font, text, colour).
    // Empty when no font is available or the text is empty. The reference stays valid until
    // the run is evicted, so draw it before asking for many other runs.
    const Bitmap& render(const FontSpec& font, std::string_view utf8, Color color);
    // True when a real font file was found and opened.
    bool available() const;

    static std::vector<std::filesystem::path> default_font_dirs();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::render
