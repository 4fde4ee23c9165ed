#include "scene.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "style.h"

namespace films {
namespace {

constexpr double kDeepestFade = 0.8;

double to_number(const std::string& text, const Params& p) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v))
        p.fail("not a number: " + text);
    return v;
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(text);
    while (std::getline(in, cell, sep)) out.push_back(cell);
    return out;
}

const std::map<std::string, Color>& named_colours() {
    using namespace pictures;
    using platform::render::rgb;
    static const std::map<std::string, Color> colours = {
        {"olive", kOlive},
        {"olive-dark", kOliveDark},
        {"olive-deep", kOliveDeep},
        {"tan", kTan},
        {"tan-light", kTanLight},
        {"copper", kCopper},
        {"copper-light", kCopperLight},
        {"copper-dark", kCopperDark},
        {"grey-blue", kGreyBlue},
        {"grey-blue-light", kGreyBlueLight},
        {"grey-blue-dark", kGreyBlueDark},
        {"slate", kSlate},
        {"near-black", kNearBlack},
        {"white", kWhiteSoft},
        {"black", platform::render::kBlack},
        // The night's own colours.
        {"night", rgb(10, 13, 24)},
        {"dusk", rgb(92, 70, 62)},
        {"dawn", rgb(150, 118, 96)},
        {"moon", rgb(236, 232, 206)},
        {"cloud", rgb(70, 76, 92)},
        {"field", rgb(26, 30, 20)},
        {"flame", rgb(255, 150, 40)},
        {"fire", rgb(232, 88, 24)},
        {"smoke", rgb(58, 54, 52)},
        {"tracer", rgb(255, 214, 120)},
        {"beam", rgb(210, 220, 240)},
        {"scope", rgb(120, 236, 140)},
        {"glass", rgb(40, 70, 96)},
    };
    return colours;
}

}  // namespace

Color parse_colour(const std::string& text, const Params& p) {
    if (!text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9)) {
        char* end = nullptr;
        const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
        if (end == text.c_str() + text.size()) {
            if (text.size() == 7)
                return platform::render::rgb(int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255);
            return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        }
    }
    const auto& names = named_colours();
    const auto it = names.find(text);
    if (it == names.end()) p.fail("not a colour: " + text);
    return it->second;
}

Motion Motion::parse(const std::string& text, double length, const Params& p) {
    if (text.find('@') != std::string::npos) {
        std::vector<std::pair<double, double>> keys;
        for (const auto& key : split(text, ',')) {
            const auto at = key.find('@');
            if (at == std::string::npos) p.fail("a key frame needs value@time: " + key);
            const double v = to_number(key.substr(0, at), p);
            const double t = to_number(key.substr(at + 1), p);
            if (!keys.empty() && t < keys.back().first) p.fail("key frames out of order: " + text);
            keys.emplace_back(t, v);
        }
        return Motion(std::move(keys));
    }
    const auto dots = text.find("..");
    if (dots != std::string::npos)
        return Motion({{0.0, to_number(text.substr(0, dots), p)},
                       {length, to_number(text.substr(dots + 2), p)}});
    return Motion(to_number(text, p));
}

double Motion::at(double t) const {
    if (m_keys.empty()) return 0.0;
    if (t <= m_keys.front().first) return m_keys.front().second;
    if (t >= m_keys.back().first) return m_keys.back().second;
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                                       [](double v, const auto& k) { return v < k.first; });
    const auto prev = next - 1;
    const double span = next->first - prev->first;
    const double u = span > 0 ? (t - prev->first) / span : 1.0;
    return prev->second + (next->second - prev->second) * u;
}

Motion LayerParams::motion(const std::string& key, double fallback) {
    const std::string text = m_p.word(key, "");
    if (text.empty()) return Motion(fallback);
    return Motion::parse(text, m_length, m_p);
}

platform::render::FontCache& LayerParams::fonts() {
    if (!m_fonts) m_p.fail("text needs fonts, and this scene was read without them");
    return *m_fonts;
}

Color LayerParams::colour(const std::string& key, Color fallback) {
    const std::string text = m_p.word(key, "");
    return text.empty() ? fallback : parse_colour(text, m_p);
}

void Scene::paint(Bitmap& b, double t) {
    b.clear(platform::render::kBlack);
    Canvas c(b);
    for (auto& shot : shots) {
        if (t < shot.from || t >= shot.to) continue;
        FrameTime f{t - shot.from, shot.to - shot.from, t, width, height};
        for (auto& layer : shot.layers) layer->paint(c, f);
        double dark = 0.0;
        if (shot.fade_in > 0 && f.t < shot.fade_in) dark = 1.0 - f.t / shot.fade_in;
        const double left = shot.to - t;
        if (shot.fade_out > 0 && left < shot.fade_out)
            dark = std::max(dark, 1.0 - left / shot.fade_out);
        // A fade dims but never blacks the picture out: even a film's first and last frames show
        // something.
        dark = std::min(dark, kDeepestFade);
        if (dark > 0)
            c.fill_rect({0, 0, width, height},
                        platform::render::Color{0, 0, 0, uint8_t(std::lround(dark * 255))});
        return;
    }
}

Scene parse_scene(const std::string& text, int width, int height, double length,
                  const std::string& where, platform::render::FontCache* fonts) {
    Scene scene;
    scene.width = width;
    scene.height = height;
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        ++line_no;
        // '#' starts a comment unless it begins a colour ("#203040") or sits inside quotes.
        std::size_t hash = std::string::npos;
        bool quoted = false;
        for (std::size_t i = 0; i < raw.size() && hash == std::string::npos; ++i) {
            if (raw[i] == '"') quoted = !quoted;
            if (raw[i] == '#' && !quoted && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t'))
                hash = i;
        }
        std::string line = raw.substr(0, hash);
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        line = line.substr(first);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.pop_back();
        const auto space = line.find_first_of(" \t");
        const std::string command = line.substr(0, space);
        Params p(where + ":" + std::to_string(line_no),
                 space == std::string::npos ? std::string() : line.substr(space + 1));
        if (command == "shot") {
            if (p.positional().size() != 1) p.fail("a shot needs its time span, as 0..4");
            const std::string span = p.positional()[0];
            const auto dots = span.find("..");
            if (dots == std::string::npos) p.fail("a shot needs its time span, as 0..4");
            Shot shot;
            shot.from = to_number(span.substr(0, dots), p);
            shot.to = to_number(span.substr(dots + 2), p);
            shot.fade_in = p.number("fadein", 0.0);
            shot.fade_out = p.number("fadeout", 0.0);
            const double expected = scene.shots.empty() ? 0.0 : scene.shots.back().to;
            if (std::abs(shot.from - expected) > 1e-9)
                p.fail("the shot must start where the last one ended, at " +
                       std::to_string(expected));
            if (shot.to <= shot.from) p.fail("the shot must end after it starts");
            p.finish();
            scene.shots.push_back(std::move(shot));
            continue;
        }
        if (scene.shots.empty()) p.fail("'" + command + "' before the first shot");
        Shot& shot = scene.shots.back();
        LayerParams lp(p, shot.to - shot.from, fonts);
        shot.layers.push_back(make_layer(command, lp));
        p.finish();
    }
    if (scene.shots.empty() || scene.shots.back().to + 1e-9 < length)
        throw varnmoor::sounds::RecipeError(where + ": the shots must cover the whole " +
                                            std::to_string(length) + " seconds");
    return scene;
}

Scene load_scene(const std::filesystem::path& path, int width, int height, double length,
                 platform::render::FontCache* fonts) {
    std::ifstream file(path);
    if (!file) throw varnmoor::sounds::RecipeError(path.string() + ": cannot open");
    std::ostringstream text;
    text << file.rdbuf();
    return parse_scene(text.str(), width, height, length, path.filename().string(), fonts);
}

}  // namespace films
