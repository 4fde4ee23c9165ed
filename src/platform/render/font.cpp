#include "platform/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::render {

namespace {

// Rendered runs kept; a screen shows a few hundred labels at most, so this holds every frame's
// text with room for what changes.
constexpr size_t kRunCacheSize = 1024;

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

struct FontSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using FontSurfacePtr = std::unique_ptr<SDL_Surface, FontSurfaceDeleter>;

enum class Family { Sans, Serif, Mono };

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// The layouts name Windows faces; map each onto the installed face with the same metrics.
Family family_of(std::string_view name) {
    const std::string n = lower(name);
    if (n.find("courier") != std::string::npos || n.find("mono") != std::string::npos ||
        n.find("fixedsys") != std::string::npos || n.find("terminal") != std::string::npos ||
        n.find("lucida console") != std::string::npos)
        return Family::Mono;
    if (n.find("sans") != std::string::npos) return Family::Sans;  // "MS Sans Serif"
    if (n.find("times") != std::string::npos || n.find("serif") != std::string::npos ||
        n.find("roman") != std::string::npos || n.find("georgia") != std::string::npos ||
        n.find("garamond") != std::string::npos)
        return Family::Serif;
    return Family::Sans;
}

// File stems by family and style (regular, bold, italic, bold italic).
struct FaceFiles {
    const char* liberation[4];
    const char* dejavu[4];
};

const FaceFiles& face_files(Family f) {
    static constexpr FaceFiles kSans{
        {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationSans-Italic",
         "LiberationSans-BoldItalic"},
        {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSans-Oblique", "DejaVuSans-BoldOblique"}};
    static constexpr FaceFiles kSerif{
        {"LiberationSerif-Regular", "LiberationSerif-Bold", "LiberationSerif-Italic",
         "LiberationSerif-BoldItalic"},
        {"DejaVuSerif", "DejaVuSerif-Bold", "DejaVuSerif-Italic", "DejaVuSerif-BoldItalic"}};
    static constexpr FaceFiles kMono{{"LiberationMono-Regular", "LiberationMono-Bold",
                                      "LiberationMono-Italic", "LiberationMono-BoldItalic"},
                                     {"DejaVuSansMono", "DejaVuSansMono-Bold",
                                      "DejaVuSansMono-Oblique", "DejaVuSansMono-BoldOblique"}};
    switch (f) {
        case Family::Serif:
            return kSerif;
        case Family::Mono:
            return kMono;
        case Family::Sans:
            break;
    }
    return kSans;
}

int pixel_size(double points) {
    if (!std::isfinite(points)) points = 8.25;
    return std::clamp(int(std::lround(points * 96.0 / 72.0)), 1, 400);
}

int count_code_points(std::string_view utf8) {
    int n = 0;
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// A face ready to draw with: the file chosen, plus the styles SDL_ttf must synthesise because
// that file lacks them.
struct OpenFace {
    FontPtr font;
    int style = TTF_STYLE_NORMAL;
};

}  // namespace

struct FontCache::Impl {
    std::vector<std::filesystem::path> dirs;
    bool ttf_ready = false;
    bool any_font = false;

    // Faces by (name family, pixel size, bold, italic, underline).
    std::map<std::tuple<Family, int, bool, bool, bool>, OpenFace> faces;

    struct Run {
        std::string key;
        Bitmap bitmap;
    };
    std::list<Run> runs;  // most recently used first
    std::unordered_map<std::string, std::list<Run>::iterator> run_index;
    // Layouts measure the same captions every frame; sizes are small, so this is simply
    // emptied when it grows too big.
    std::unordered_map<std::string, TextSize> sizes;

    explicit Impl(std::vector<std::filesystem::path> font_dirs) : dirs(std::move(font_dirs)) {
        ttf_ready = TTF_Init() == 0;
        if (!ttf_ready) return;
        // Whether anything at all can be drawn: the default face must open.
        any_font = face(FontSpec{}) != nullptr;
    }

    ~Impl() {
        runs.clear();
        run_index.clear();
        faces.clear();  // every face closes before the library it belongs to
        if (ttf_ready) TTF_Quit();
    }

    std::filesystem::path find(const char* stem) const {
        for (const auto& dir : dirs) {
            std::filesystem::path p = dir / (std::string(stem) + ".ttf");
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
        return {};
    }

    FontPtr open(const std::filesystem::path& file, int px) const {
        if (file.empty()) return nullptr;
        // At SDL_ttf's default 72 dpi a point is a pixel, so this opens the face px high.
        return FontPtr(TTF_OpenFont(file.string().c_str(), px));
    }

    // Chooses the file: the styled Liberation face, its styled fallback, then regular files
    // with the style synthesised.
    OpenFace open_face(Family fam, int px, bool bold, bool italic) const {
        const FaceFiles& files = face_files(fam);
        const int want = (bold ? 1 : 0) + (italic ? 2 : 0);
        for (const auto* set : {files.liberation, files.dejavu}) {
            if (FontPtr f = open(find(set[want]), px)) return {std::move(f), TTF_STYLE_NORMAL};
        }
        const int synth = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        for (Family other : {fam, Family::Sans}) {
            const FaceFiles& of = face_files(other);
            for (const auto* set : {of.liberation, of.dejavu}) {
                if (FontPtr f = open(find(set[0]), px)) return {std::move(f), synth};
            }
        }
        return {};
    }

    TTF_Font* face(const FontSpec& font_spec) {
        if (!ttf_ready) return nullptr;
        const Family fam = family_of(font_spec.name);
        const int px = pixel_size(font_spec.size);
        const auto key =
            std::make_tuple(fam, px, font_spec.bold, font_spec.italic, font_spec.underline);
        auto it = faces.find(key);
        if (it == faces.end()) {
            OpenFace of = open_face(fam, px, font_spec.bold, font_spec.italic);
            if (of.font) {
                if (font_spec.underline) of.style |= TTF_STYLE_UNDERLINE;
                TTF_SetFontStyle(of.font.get(), of.style);
            }
            it = faces.emplace(key, std::move(of)).first;
        }
        return it->second.font.get();
    }

    static std::string run_key(const FontSpec& f, std::string_view text, Color c) {
        std::string key;
        key.reserve(f.name.size() + text.size() + 24);
        key += f.name;
        key += '\0';
        const uint32_t bits[] = {
            uint32_t(pixel_size(f.size)),
            uint32_t(f.bold) | uint32_t(f.italic) << 1 | uint32_t(f.underline) << 2, c.argb()};
        key.append(reinterpret_cast<const char*>(bits), sizeof bits);
        key += text;
        return key;
    }

    Bitmap draw(TTF_Font* font, std::string_view text, Color c) const {
        if (!font || text.empty()) return {};
        const std::string s(text);
        const SDL_Color fg{c.r, c.g, c.b, c.a};
        FontSurfacePtr rendered(TTF_RenderUTF8_Blended(font, s.c_str(), fg));
        if (!rendered) return {};
        FontSurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb || argb->w <= 0 || argb->h <= 0) return {};
        Bitmap out(argb->w, argb->h);
        const auto* src = static_cast<const uint8_t*>(argb->pixels);
        for (int y = 0; y < argb->h; ++y)
            std::memcpy(out.row(y), src + size_t(y) * size_t(argb->pitch),
                        size_t(argb->w) * sizeof(uint32_t));
        return out;
    }
};

FontCache::FontCache() : FontCache(default_font_dirs()) {}

FontCache::FontCache(std::vector<std::filesystem::path> font_dirs)
    : m_impl(std::make_unique<Impl>(std::move(font_dirs))) {}

FontCache::~FontCache() = default;

std::vector<std::filesystem::path> FontCache::default_font_dirs() {
    return {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2",
            "/usr/share/fonts/truetype/dejavu"};
}

bool FontCache::available() const {
    return m_impl->any_font;
}

int FontCache::line_height(const FontSpec& font) {
    if (TTF_Font* f = m_impl->face(font)) return std::max(TTF_FontLineSkip(f), TTF_FontHeight(f));
    return int(std::ceil(pixel_size(font.size) * 1.15));
}

TextSize FontCache::measure(const FontSpec& font, std::string_view utf8) {
    if (TTF_Font* f = m_impl->face(font)) {
        const int h = TTF_FontHeight(f);
        if (utf8.empty()) return {0, h};
        std::string key = Impl::run_key(font, utf8, kTransparent);
        if (auto it = m_impl->sizes.find(key); it != m_impl->sizes.end()) return it->second;
        int w = 0, th = 0;
        const std::string s(utf8);
        if (TTF_SizeUTF8(f, s.c_str(), &w, &th) == 0) {
            if (m_impl->sizes.size() >= 4 * kRunCacheSize) m_impl->sizes.clear();
            const TextSize size{w, std::max(h, th)};
            m_impl->sizes.emplace(std::move(key), size);
            return size;
        }
    }
    // No font file: an average sans-serif advance, so layouts still get sensible boxes.
    const int px = pixel_size(font.size);
    const int per_char = (px * 11 + 19) / 20 + (font.bold ? 1 : 0);
    return {count_code_points(utf8) * per_char, int(std::ceil(px * 1.15))};
}

const Bitmap& FontCache::render(const FontSpec& font, std::string_view utf8, Color color) {
    Impl& m = *m_impl;
    std::string key = Impl::run_key(font, utf8, color);
    if (auto it = m.run_index.find(key); it != m.run_index.end()) {
        m.runs.splice(m.runs.begin(), m.runs, it->second);
        return it->second->bitmap;
    }
    Bitmap bitmap = m.draw(m.face(font), utf8, color);
    if (m.runs.size() >= kRunCacheSize) {
        m.run_index.erase(m.runs.back().key);
        m.runs.pop_back();
    }
    m.runs.push_front({std::move(key), std::move(bitmap)});
    m.run_index.emplace(m.runs.front().key, m.runs.begin());
    return m.runs.front().bitmap;
}

}  // namespace platform::render
