#include <stdexcept>
#include <string>

#include "art.h"
#include "symbols.h"

namespace pictures {
namespace {

int number_of(const std::vector<std::string>& parts, size_t i, const PictureEntry& e) {
    if (i >= parts.size())
        throw std::runtime_error(e.picture + ": art " + e.art + " lacks a number");
    return std::stoi(parts[i]);
}

const std::string& part(const std::vector<std::string>& parts, size_t i, const PictureEntry& e) {
    if (i >= parts.size())
        throw std::runtime_error(e.picture + ": art " + e.art + " is incomplete");
    return parts[i];
}

}  // namespace

Bitmap paint_picture(const PictureEntry& e, ArtContext& ctx) {
    const auto parts = e.art_parts();
    const std::string& kind = parts[0];
    const int w = e.width, h = e.height;
    FontCache& fonts = ctx.fonts();
    FaceState state = face_state(e.state);
    auto brit = [&](size_t i) { return part(parts, i, e) == "brit"; };

    if (kind == "map") {
        MapLight light = part(parts, 1, e) == "night" ? MapLight::Night : MapLight::Day;
        const Bitmap& full = ctx.full_map(light);
        if (full.width() == w && full.height() == h) return full;
        return resample(full, w, h);
    }
    if (kind == "skin") return skin(fonts, w, h);
    if (kind == "text-button")
        return text_button(fonts, theme(part(parts, 1, e)), state, w, h, e.caption);
    if (kind == "symbol-button") {
        Theme t = theme(part(parts, 1, e));
        const std::string& symbol = part(parts, 2, e);
        bool known = true;
        Bitmap face = button_face(t, state, w, h, [&](Canvas& c, Rect r, Color ink) {
            // The next and previous buttons carry their side's marking behind the arrow.
            if (symbol == "next" || symbol == "previous") {
                Rect m{r.x + (r.w - r.h) / 2, r.y, r.h, r.h};
                if (parts[1] == "germ")
                    draw_cross(c, m);
                else
                    draw_roundel(c, m, false);
                ink = kNearBlack;
            }
            known = draw_symbol(c, symbol, r, ink);
        });
        if (!known) throw std::runtime_error(e.picture + ": unknown symbol " + symbol);
        return face;
    }
    if (kind == "small-box") return small_box(state, w, h, part(parts, 1, e));
    if (kind == "banner") return banner(fonts, brit(1), w, h, e.caption);
    if (kind == "emblem") return gruppe_emblem(part(parts, 1, e) == "single", w, h);
    if (kind == "badge") return gruppe_badge(fonts, part(parts, 1, e) == "single", w, h, e.caption);
    if (kind == "crest") return command_crest(fonts, w, h, e.caption);
    if (kind == "sortie-icon") return sortie_icon(part(parts, 1, e) == "single", w, h);
    if (kind == "closing") return closing_picture(fonts, w, h, e.caption);
    if (kind == "plane-picture") return plane_picture(brit(1), w, h);
    if (kind == "big-button")
        return big_button(fonts, brit(1), part(parts, 2, e) == "load", state, w, h, e.caption);
    if (kind == "weather") return weather_icon(part(parts, 1, e), w, h);
    if (kind == "side-emblem") return side_emblem(brit(1), w, h);
    if (kind == "tab-strip") return tab_strip(fonts, number_of(parts, 1, e), w, h);
    if (kind == "side-button") return side_button(fonts, brit(1), state, w, h, e.caption);
    if (kind == "texture") return texture(w, h);
    if (kind == "victory") return victory_picture(fonts, number_of(parts, 1, e), w, h);
    if (kind == "research-box") return research_box(fonts, brit(1), w, h);
    if (kind == "planning-menu") return planning_menu(fonts, brit(1), w, h);
    if (kind == "aircraft") return aircraft_picture(ctx.aircraft(number_of(parts, 1, e)), w, h);
    if (kind == "insignia") {
        int unit = number_of(parts, 1, e);
        return squadron_insignia(fonts, unit, ctx.unit(unit).at("name"), w, h);
    }
    if (kind == "background") return background(fonts, part(parts, 1, e), w, h, e.caption);
    if (kind == "uk-base") return uk_base(w, h);
    if (kind == "route-marker") return route_marker(part(parts, 1, e) == "target", w, h);
    if (kind == "chart-marker") return chart_marker(part(parts, 1, e) == "projected", w, h);
    if (kind == "explosion") return explosion_frame(number_of(parts, 1, e), w, h);
    if (kind == "city-icon")
        return city_icon(number_of(parts, 1, e), part(parts, 2, e) == "large", w, h);
    if (kind == "airfield-icon") return airfield_icon(number_of(parts, 1, e), w, h);
    if (kind == "mission-icon") return mission_icon(part(parts, 1, e), w, h);
    if (kind == "window-icon") return window_icon(brit(1), w, h);
    if (kind == "cursor") return cursor_icon(part(parts, 1, e), w, h);
    throw std::runtime_error(e.picture + ": unknown art " + e.art);
}

}  // namespace pictures
