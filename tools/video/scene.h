// A film's scene: timed shots, each a stack of painted layers whose values move between key frames.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "params.h"
#include "platform/render/canvas.h"
#include "platform/render/font.h"

namespace films {

using platform::render::Bitmap;
using platform::render::Canvas;
using platform::render::Color;
using varnmoor::sounds::Params;

// A value over a shot's time: "5" stays, "0..80" moves evenly over the shot, "0@0,40@1.5,80@4"
// passes through key frames (seconds from the shot's start) in straight lines, holding before the
// first and after the last.
class Motion {
public:
    Motion() = default;
    explicit Motion(double constant) : m_keys{{0.0, constant}} {}
    Motion(std::vector<std::pair<double, double>> keys) : m_keys(std::move(keys)) {}

    // Throws through p.fail on a malformed value; `length` is the shot's, for "a..b".
    static Motion parse(const std::string& text, double length, const Params& p);

    double at(double t) const;
    bool empty() const { return m_keys.empty(); }

private:
    std::vector<std::pair<double, double>> m_keys;  // (time, value), times rising
};

// What a layer knows when it paints one frame.
struct FrameTime {
    double t = 0.0;       // seconds since the shot began
    double length = 0.0;  // the shot's length
    double film_t = 0.0;  // seconds since the film began
    int width = 0;
    int height = 0;
};

class Layer {
public:
    virtual ~Layer() = default;
    virtual void paint(Canvas& c, const FrameTime& f) = 0;
};

// Reads one layer's values by name, each a Motion over its shot.
class LayerParams {
public:
    LayerParams(Params& p, double shot_length, platform::render::FontCache* fonts)
        : m_p(p), m_length(shot_length), m_fonts(fonts) {}

    Motion motion(const std::string& key, double fallback);
    Color colour(const std::string& key, Color fallback);
    double number(const std::string& key, double fallback) { return m_p.number(key, fallback); }
    std::string word(const std::string& key, const std::string& fallback) {
        return m_p.word(key, fallback);
    }
    [[noreturn]] void fail(const std::string& message) const { m_p.fail(message); }
    // The fonts of a text layer; fails when the scene was read without them.
    platform::render::FontCache& fonts();

private:
    Params& m_p;
    double m_length;
    platform::render::FontCache* m_fonts;
};

// Makes a layer from its command word; throws RecipeError for an unknown word or value.
std::unique_ptr<Layer> make_layer(const std::string& kind, LayerParams& p);

struct Shot {
    double from = 0.0;
    double to = 0.0;
    double fade_in = 0.0;  // from black, seconds
    double fade_out = 0.0;
    std::vector<std::unique_ptr<Layer>> layers;
};

struct Scene {
    int width = 0;
    int height = 0;
    std::vector<Shot> shots;

    // Paints the frame at film time t (seconds) into b, which has the scene's size.
    void paint(Bitmap& b, double t);
};

// Parses scene text; the shots must cover 0..length without gaps. Throws RecipeError.
// Text layers draw with `fonts`, which may be null for a scene without text.
Scene parse_scene(const std::string& text, int width, int height, double length,
                  const std::string& where, platform::render::FontCache* fonts);
Scene load_scene(const std::filesystem::path& path, int width, int height, double length,
                 platform::render::FontCache* fonts);

// Named colours of the game's palette and of the night ("moon", "flame", ...), or "#rrggbb",
// "#rrggbbaa"; throws through p.fail otherwise.
Color parse_colour(const std::string& text, const Params& p);

}  // namespace films
