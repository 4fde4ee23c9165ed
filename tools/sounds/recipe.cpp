#include "recipe.h"

#include <fstream>
#include <sstream>

namespace varnmoor::sounds {

namespace {

void read_header(Recipe& r, Params& p) {
    r.rate = static_cast<int>(p.number("rate", 22050));
    if (r.rate != 22050 && r.rate != 44100) p.fail("'rate' must be 22050 or 44100");
    r.channels = static_cast<int>(p.number("channels", 1));
    if (r.channels != 1 && r.channels != 2) p.fail("'channels' must be 1 or 2");
    r.length = p.required("length");
    if (r.length <= 0.0 || r.length > 120.0) p.fail("'length' must be within 0..120 seconds");
    r.seed = static_cast<std::uint64_t>(p.number("seed", 1));
    r.peak_db = p.number("peak", -3.0);
    if (r.peak_db > -0.5 || r.peak_db < -40.0) p.fail("'peak' must be within -40..-0.5 dBFS");
    r.loop_crossfade = p.number("loop", 0.0);
    if (r.loop_crossfade < 0.0 || r.loop_crossfade > r.length / 2) {
        p.fail("'loop' crossfade must be within 0..half the length");
    }
    p.finish();
}

Layer read_layer(Params& p, int line) {
    Layer l;
    l.line = line;
    l.at = p.number("at", 0.0);
    l.length = p.required("length");
    l.gain_db = p.number("gain", 0.0);
    l.pan = p.number("pan", 0.0);
    l.repeat = static_cast<int>(p.number("repeat", 1));
    l.every = p.number("every", 0.0);
    l.jitter = p.number("jitter", 0.0);
    l.vary = p.number("vary", 0.0);
    l.gain_jitter_db = p.number("gainjitter", 0.0);
    if (l.at < 0) p.fail("'at' must not be negative");
    if (l.length <= 0 || l.length > 120) p.fail("'length' must be within 0..120 seconds");
    if (l.pan < -1 || l.pan > 1) p.fail("'pan' must be within -1..1");
    if (l.repeat < 1 || l.repeat > 2000) p.fail("'repeat' must be 1..2000");
    if (l.repeat > 1 && l.every <= 0) p.fail("'every' must be above 0 for a repeated layer");
    if (l.vary < 0 || l.vary >= 1) p.fail("'vary' must be within 0..0.99");
    p.finish();
    return l;
}

}  // namespace

Recipe parse_recipe(const std::string& text, const std::string& name, const std::string& where) {
    Recipe r;
    r.name = name;
    bool have_header = false;
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        ++line_no;
        // '#' starts a comment unless it is inside quotes, where it is a sharp ("C#3").
        std::size_t hash = std::string::npos;
        bool quoted = false;
        for (std::size_t i = 0; i < raw.size() && hash == std::string::npos; ++i) {
            if (raw[i] == '"') quoted = !quoted;
            if (raw[i] == '#' && !quoted) hash = i;
        }
        std::string line = raw.substr(0, hash);
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        line = line.substr(first);
        while (!line.empty() &&
               (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.pop_back();
        }
        const auto space = line.find_first_of(" \t");
        const std::string command = line.substr(0, space);
        Params p(where + ":" + std::to_string(line_no),
                 space == std::string::npos ? std::string() : line.substr(space + 1));
        if (command == "sound") {
            if (have_header) p.fail("a second 'sound' line");
            read_header(r, p);
            have_header = true;
            continue;
        }
        if (!have_header) p.fail("the recipe must start with a 'sound' line");
        if (command == "layer") {
            r.layers.push_back(read_layer(p, line_no));
            continue;
        }
        if (r.layers.empty()) p.fail("'" + command + "' before the first 'layer'");
        Layer& layer = r.layers.back();
        if (auto source = make_source(command, p)) {
            if (layer.source) p.fail("a layer has one source; start a new 'layer' for another");
            layer.source = std::move(source);
        } else {
            if (!layer.source) p.fail("'" + command + "' before the layer's source");
            layer.modifiers.push_back(make_modifier(command, p));
        }
        p.finish();
    }
    if (!have_header) throw RecipeError(where + ": no 'sound' line");
    if (r.layers.empty()) throw RecipeError(where + ": no layers");
    for (const auto& l : r.layers) {
        if (!l.source)
            throw RecipeError(where + ":" + std::to_string(l.line) + ": layer has no source");
    }
    return r;
}

Recipe load_recipe(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw RecipeError(path.string() + ": cannot open");
    std::ostringstream text;
    text << file.rdbuf();
    return parse_recipe(text.str(), path.stem().string(), path.filename().string());
}

}  // namespace varnmoor::sounds
