#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "art.h"
#include "campaign/victory_bands.h"
#include "symbols.h"

namespace pictures {
namespace {

// The victory picture's stars.
constexpr int kStarRadius = 4;

void rivet(Canvas& c, int x, int y) {
    c.fill_circle(x, y, 3, kCopperDark);
    c.fill_circle(x - 0.6, y - 0.6, 2, kCopperLight);
}

// A recessed well with a copper rim: the frame every panel and the map sit in.
void well(Canvas& c, Rect r, Color inside) {
    c.fill_rect(r, kCopperDark);
    bevel(c, r, kCopperLight, kCopperDark, 2, false);
    Rect in{r.x + 3, r.y + 3, r.w - 6, r.h - 6};
    c.fill_rect(in, inside);
    bevel(c, in, rgb(10, 10, 8), mix(kOlive, kTan, 0.3), 2, false);
}

void night_sky(Canvas& c, Rect r, unsigned seed) {
    vertical_gradient(c, r, rgb(6, 8, 20), rgb(40, 44, 62));
    for (int i = 0; i < r.w * r.h / 900; ++i) {
        unsigned h = (unsigned(i) + seed) * 2654435761u;
        int x = r.x + int(h % unsigned(r.w)), y = r.y + int((h >> 11) % unsigned(r.h * 2 / 3));
        c.pset(x, y, with_alpha(kWhiteSoft, 90 + int(h >> 27) * 5));
    }
}

void searchlight(Canvas& c, double x, double y, double angle, double len, double spread) {
    double a1 = angle - spread, a2 = angle + spread;
    std::vector<Point> beam = {{int(x), int(y)},
                               {int(x + std::cos(a1) * len), int(y - std::sin(a1) * len)},
                               {int(x + std::cos(a2) * len), int(y - std::sin(a2) * len)}};
    c.fill_polygon(beam, with_alpha(rgb(230, 230, 200), 34));
}

void title_text(Canvas& c, FontCache& fonts, std::string_view text, Rect r, double size,
                Color ink) {
    auto f = serif(size, true);
    auto s = fonts.measure(f, text);
    shadowed_text(c, fonts, f, text, r.x + (r.w - s.w) / 2, r.y + (r.h - s.h) / 2, ink, kNearBlack);
}

void olive_plate(Bitmap& b, unsigned seed) {
    Canvas c(b);
    vertical_gradient(c, {0, 0, b.width(), b.height()}, mix(kOlive, kOliveDark, 0.2), kOliveDeep);
    grain(b, {0, 0, b.width(), b.height()}, 5, seed);
}

void window_frame(Canvas& c, int w, int h, Color rim) {
    c.draw_rect({0, 0, w, h}, rim, 2);
    c.draw_rect({4, 4, w - 8, h - 8}, with_alpha(rim, 110));
}

// A small bomb for the legend.
void draw_bomb_key(Canvas& c, int x, int y, Color body) {
    c.fill_ellipse({x + 3, y + 4, 8, 11}, kNearBlack);
    c.fill_ellipse({x + 4, y + 5, 6, 9}, body);
    c.fill_rect({x + 2, y, 10, 3}, kNearBlack);
}

}  // namespace

std::vector<Chart_Band> chart_bands() {
    // Week i stands at x 117 + 15 i, v points at y 397 - v / 5: a level's bound of r points a
    // week is the line from week 0 at zero through r x i points at week i.
    constexpr int kZero = 397, kTop = 52, kOrigin = 117, kRight = 125 + 44 * 15;
    constexpr double kFar = -4000;
    const auto bound_y = [](double ratio, double x) {
        return kZero - ratio * ((x - kOrigin) / 15.0) / 5.0;
    };
    const auto& bounds = campaign::kVictoryLevelBounds;
    std::vector<Chart_Band> bands;
    constexpr int kLabelX = kRight - 120;
    for (size_t level = 0; level < campaign::kVictoryLevelNames.size(); ++level) {
        Chart_Band band;
        band.name = campaign::kVictoryLevelNames[level];
        const double low = level == 0 ? 0.0 : bounds[level - 1];
        band.area.push_back({kOrigin, kZero});
        band.area.push_back({kRight, int(std::lround(bound_y(low, kRight)))});
        if (level < bounds.size()) {
            band.area.push_back({kRight, int(std::lround(bound_y(bounds[level], kRight)))});
        } else {
            band.area.push_back({kRight, int(kFar)});
            band.area.push_back({kOrigin, int(kFar)});
        }
        // The name stands where the band is wide: the lowest band's a quarter of the way up,
        // clear of the loss-rate line; the highest's between its bound and the top.
        const double bottom = bound_y(low, kLabelX);
        const double top =
            level < bounds.size() ? std::max<double>(bound_y(bounds[level], kLabelX), kTop) : kTop;
        const double middle = level == 0 ? bottom - (bottom - top) / 4 : (bottom + top) / 2;
        band.label = {kLabelX, int(std::lround(middle)) - 5};
        bands.push_back(std::move(band));
    }
    return bands;
}

namespace {

// The campaign chart's background: week i's column is 15 pixels wide from x 110 + 15 i, a
// value stands at y 397 - 20 steps of its scale, y 52 is the top; the scales at the left, the
// month, moon and illumination rows at the top, the 4 % loss-rate line at y 317, the victory
// bands fanning out towards week 44 and the legend with the die-roll slots at the bottom.
void campaign_chart(Bitmap& b, FontCache& fonts) {
    Canvas c(b);
    const int w = b.width(), h = b.height();
    constexpr int kZero = 397, kTop = 52, kStep = 20, kFirstColumn = 125, kColumn = 15;
    constexpr int kLastColumnEnd = kFirstColumn + 44 * kColumn;
    const Color paper = rgb(226, 214, 176), ink = rgb(40, 36, 26);
    c.fill_rect({0, 0, w, h}, paper);
    grain(b, {0, 0, w, h}, 4, 77);

    // The rows across the top: months, moon phases and the night's illumination.
    c.fill_rect({0, 0, w, 46}, kOliveDeep);
    c.fill_rect({0, 14, w, 1}, with_alpha(kCopper, 140));
    c.fill_rect({0, 30, w, 1}, with_alpha(kCopper, 140));
    c.fill_rect({0, 46, w, 1}, kCopper);
    c.text(fonts, sans(7, true), "Month", 4, 2, kTanLight);
    c.text(fonts, sans(7, true), "Moon", 4, 17, kTanLight);
    c.text(fonts, sans(7, true), "Illumination %", 4, 33, kTanLight);
    static constexpr std::array<const char*, 10> kMonths = {
        "August",  "September", "October", "November", "December",
        "January", "February",  "March",   "April",    "May"};
    int month_start = 1;
    for (int m = 0; m < 10; ++m) {
        const int month_end = (m + 1) * 44 / 10;
        const int x1 = kFirstColumn + (month_start - 1) * kColumn;
        const int x2 = kFirstColumn + month_end * kColumn;
        c.fill_rect({x1, 0, 1, 14}, with_alpha(kCopper, 160));
        centred_text(c, fonts, sans(7, true), kMonths[size_t(m)], {x1, 1, x2 - x1, 13}, kTanLight);
        month_start = month_end + 1;
    }
    for (int week = 1; week <= 44; ++week) {
        // A lunar month is a little over four weeks: full at 0, new at half.
        const double phase = std::fmod(week * 7.0 / 29.53, 1.0);
        const double cx = kFirstColumn + (week - 1) * kColumn + 7.5, cy = 22;
        c.fill_circle(cx, cy, 5, rgb(30, 30, 26));
        const double lit = std::abs(std::cos(phase * std::numbers::pi));
        c.fill_ellipse({int(cx - 5 * lit), int(cy - 5), std::max(1, int(10 * lit)), 10},
                       rgb(232, 226, 190));
    }

    // The week columns, shaded every other week.
    for (int week = 1; week <= 44; ++week) {
        const int x = kFirstColumn + (week - 1) * kColumn;
        if (week % 2 == 0)
            c.fill_rect({x, kTop - 5, kColumn, kZero - kTop + 5}, with_alpha(kTan, 50));
        c.fill_rect({x, kTop - 5, 1, kZero - kTop + 5}, with_alpha(kOlive, 45));
    }

    // The victory bands: the levels the campaign status names, each between the points a week
    // of its bounds carried on from week 0, named where the band is wide.
    Canvas chart = c.sub({kFirstColumn, kTop - 5, kLastColumnEnd - kFirstColumn, kZero - kTop + 5});
    const std::vector<Chart_Band> bands = chart_bands();
    for (size_t band = 0; band < bands.size(); ++band) {
        std::vector<Point> area;
        for (const Point& p : bands[band].area)
            area.push_back({p.x - kFirstColumn, p.y - (kTop - 5)});
        chart.fill_polygon(area, band % 2 == 0 ? with_alpha(rgb(120, 116, 104), 60)
                                               : with_alpha(rgb(250, 246, 230), 70));
        c.text(fonts, sans(7, false, true), bands[band].name, bands[band].label.x,
               bands[band].label.y, with_alpha(ink, 150));
    }

    // The four scales: sorties, loss rate, acres and victory points.
    struct Scale {
        const char* title;
        Color colour;
        int unit;
        const char* suffix;
    };
    static constexpr std::array<Scale, 4> kScales = {
        Scale{"Sorties", rgb(33, 33, 255), 100, ""}, Scale{"Loss", rgb(251, 49, 49), 1, "%"},
        Scale{"Acres", rgb(255, 120, 0), 1, "k"}, Scale{"Points", rgb(80, 80, 80), 100, ""}};
    for (int col = 0; col < 4; ++col) {
        const Scale& sc = kScales[size_t(col)];
        const int x = col * 30;
        c.fill_rect({x, kTop - 5, 30, kZero - kTop + 5}, with_alpha(sc.colour, 28));
        c.fill_rect({x + 29, kTop - 5, 1, kZero - kTop + 5}, with_alpha(sc.colour, 160));
        centred_text(c, fonts, sans(6, true), sc.title, {x, kZero + 2, 30, 10}, sc.colour);
        for (int step = 1; step <= 17; ++step) {
            const int y = kZero - step * kStep;
            c.fill_rect({x + 24, y, 5, 1}, sc.colour);
            const std::string label = std::to_string(step * sc.unit) + sc.suffix;
            centred_text(c, fonts, sans(6), label, {x, y - 5, 25, 10}, sc.colour);
        }
    }
    c.fill_rect({120, kZero, kLastColumnEnd - 120, 1}, ink);

    // The loss rate that favours neither side: 4 %.
    constexpr int kFourPercent = kZero - 4 * kStep;
    c.fill_rect({120, kFourPercent, kLastColumnEnd - 120, 1}, rgb(220, 0, 0));
    // Its names stand at the right, ending before week 44's column (the projected marker's):
    // the first weeks' points and the leader lines from the tags at the left to the week's
    // point run along this line from the first week on, and would cross names at the left.
    for (const auto& [name, y] : {std::pair{"Loss Rate - German Advantage", kFourPercent - 11},
                                  std::pair{"Loss Rate - British Advantage", kFourPercent + 2}}) {
        const int width = fonts.measure(sans(7, true), name).w;
        c.text(fonts, sans(7, true), name, kLastColumnEnd - kColumn - 4 - width, y, rgb(170, 0, 0));
    }

    // The weeks along the bottom under the title.
    for (int week = 1; week <= 44; ++week) {
        const int x = kFirstColumn + (week - 1) * kColumn;
        centred_text(c, fonts, sans(6), std::to_string(week), {x, kZero + 2, kColumn, 10}, ink);
    }
    c.text(fonts, sans(7, true), "Game Turn", kFirstColumn + 44 * kColumn / 2 - 22, kZero + 12,
           ink);

    // The legend, with the slots of the average bombing die rolls at x 755.
    c.fill_rect({0, 422, w, 1}, with_alpha(ink, 120));
    struct Entry {
        const char* name;
        Color colour;
    };
    static constexpr std::array<Entry, 5> kEntries = {
        Entry{"Sorties", rgb(33, 33, 255)}, Entry{"Average loss rate", rgb(251, 49, 49)},
        Entry{"Night's loss rate", rgb(128, 0, 0)}, Entry{"Acres destroyed", rgb(255, 120, 0)},
        Entry{"Victory points to date", rgb(80, 80, 80)}};
    for (size_t i = 0; i < kEntries.size(); ++i) {
        const int x = 8 + int(i % 3) * 150, y = 430 + int(i / 3) * 15;
        c.line(x, y + 5, x + 22, y + 5, kEntries[i].colour, 3);
        c.text(fonts, sans(7), kEntries[i].name, x + 28, y, ink);
    }
    draw_bomb_key(c, 458, 427, rgb(128, 128, 124));
    c.text(fonts, sans(7), "Week's targets", 476, 430, ink);
    draw_bomb_key(c, 458, 442, rgb(240, 206, 40));
    c.text(fonts, sans(7), "Projected (campaign's pace)", 476, 445, ink);
    c.line(308, 450, 330, 450, ink, 1);
    c.fill_circle(334, 450, 3, rgb(0, 192, 0));
    c.text(fonts, sans(7), "Trend (last week's pace)", 340, 445, ink);
    c.text(fonts, sans(7, true), "Main Force die roll avg:", 610, 426, ink);
    c.text(fonts, sans(7, true), "Other raids die roll avg:", 610, 441, ink);
    c.draw_rect({0, 0, w, h}, kOliveDark);
}

}  // namespace

Bitmap skin(FontCache& fonts, int w, int h) {
    Bitmap b(w, h);
    olive_plate(b, 0xC0FFEE);
    Canvas c(b);
    // Left column: the information panels' well, lit from the top like a brass-edged cabinet.
    well(c, {10, -4, 180, h + 1}, kOliveDeep);
    vertical_gradient(c, {15, 0, 170, h - 3}, mix(kOliveDark, kOliveDeep, 0.3), rgb(22, 21, 16));
    for (int y = 130; y < h - 10; y += 160) rivet(c, 13, y);
    // Top strip behind the side title, the plane picture and the menu.
    well(c, {186, -4, w - 186 + 4, 70}, kOliveDeep);
    vertical_gradient(c, {191, 0, w - 196, 57}, mix(kOliveDark, kOlive, 0.3), kOliveDeep);
    for (Rect plate : {Rect{187, 12, 298, 44}, Rect{496, 3, 258, 62}}) {
        c.fill_rect(plate, kNearBlack);
        bevel(c, plate, rgb(10, 10, 8), kCopper, 1, false);
    }
    // The name plate under the menu bar.
    Rect name{770, 36, 222, 22};
    c.fill_rect(name, kCopperDark);
    bevel(c, name, kCopperLight, rgb(60, 34, 14), 1, false);
    title_text(c, fonts, "VARNMOOR", name, 11, kTanLight);
    rivet(c, name.x + 6, name.y + 11);
    rivet(c, name.right() - 7, name.y + 11);
    // The map's frame: a copper bezel around the outline at (188, 68).
    c.fill_rect({181, 61, 823, 707}, kCopperDark);
    bevel(c, {181, 61, 823, 707}, kCopperLight, rgb(60, 34, 14), 3, false);
    c.fill_rect({188, 68, 809, 694}, kNearBlack);
    bevel(c, {185, 65, 815, 700}, rgb(40, 24, 10), kCopperLight, 1, false);
    // The right margin beside the map.
    vertical_gradient(c, {1004, 66, w - 1004, h - 66}, kOlive, kOliveDeep);
    for (int y = 100; y < h; y += 110) rivet(c, 1014, y);
    // The command points line.
    c.fill_rect({18, 100, 165, 18}, mix(kOliveDeep, kNearBlack, 0.4));
    c.fill_rect({18, 118, 165, 1}, with_alpha(kCopper, 140));
    grain(b, {0, 0, w, h}, 3, 0x5c1);
    return b;
}

Bitmap background(FontCache& fonts, std::string_view which, int w, int h,
                  std::string_view caption) {
    Bitmap b(w, h);
    Canvas c(b);
    if (which == "title" || which == "setup") {
        night_sky(c, {0, 0, w, h}, which == "title" ? 7u : 11u);
        for (int i = 0; i < 4; ++i)
            searchlight(c, w * (0.15 + 0.22 * i), h, std::numbers::pi * (0.38 + 0.09 * i), h * 1.1,
                        0.035);
        // A ground line of dark roofs.
        for (int x = 0; x < w; x += 14) {
            unsigned hs = unsigned(x) * 2246822519u;
            int roof = h - 18 - int(hs % 22);
            c.fill_rect({x, roof, 14, h - roof}, rgb(8, 8, 10));
        }
        for (int i = 0; i < 5; ++i)
            draw_plane_top(
                c, {int(w * (0.12 + 0.17 * i)), int(h * (0.45 - 0.05 * (i % 3))), w / 12, w / 12},
                4, rgb(20, 22, 30));
        if (which == "title") {
            title_text(c, fonts, caption, {0, h / 8, w, h / 6}, 48, kTanLight);
            title_text(c, fonts, "The night air war, 1943-1944", {0, h / 8 + h / 6, w, 30}, 16,
                       kGreyBlueLight);
            draw_roundel(c, {w / 2 - 110, h / 8 + h / 6 + 40, 60, 60}, true);
            draw_cross(c, {w / 2 + 50, h / 8 + h / 6 + 40, 60, 60});
        } else {
            title_text(c, fonts, caption, {0, 10, w, 60}, 30, with_alpha(kTanLight, 200));
        }
        window_frame(c, w, h, kCopper);
        return b;
    }
    if (which == "results") {
        // The mission results: a dark plate with a copper rim and ruled lines for the report.
        b = texture(w, h);
        Canvas t(b);
        for (int y = 30; y < h - 44; y += 19)
            t.fill_rect({8, y, w - 16, 1}, with_alpha(kCopper, 50));
        t.fill_rect({6, h - 40, w - 12, 1}, with_alpha(kCopper, 120));
        window_frame(t, w, h, kCopper);
        return b;
    }
    olive_plate(b, unsigned(w * 31 + h));
    if (which == "rd") {
        // The title bar names the window; the plate keeps the row under it free for the
        // command points' frame.
        c.fill_rect({16, 52, w - 32, 152}, with_alpha(kOliveDeep, 200));
    } else if (which == "chart") {
        campaign_chart(b, fonts);
        return b;
    } else if (which == "host" || which == "join") {
        title_text(c, fonts, which == "host" ? "Host a Game" : "Join a Game", {0, 20, w, 24}, 14,
                   with_alpha(kTanLight, 90));
        for (int y = 60; y < h - 10; y += 24)
            c.fill_rect({12, y, w - 24, 1}, with_alpha(kOliveDeep, 160));
    } else if (which == "newaircraft") {
        draw_plane_top(c, {w - 110, 24, 96, 96}, 2, with_alpha(kTan, 70));
    } else if (which == "about") {
        draw_roundel(c, {20, 30, 56, 56}, true);
        draw_cross(c, {w - 76, 30, 56, 56});
        title_text(c, fonts, caption, {0, 30, w, 56}, 26, with_alpha(kTanLight, 110));
    }
    window_frame(c, w, h, kCopper);
    return b;
}

Bitmap texture(int w, int h) {
    Bitmap b(w, h);
    Canvas c(b);
    vertical_gradient(c, {0, 0, w, h}, rgb(34, 34, 30), rgb(16, 16, 14));
    for (int x = -h; x < w; x += 6) c.line(x, h, x + h, 0, with_alpha(rgb(60, 58, 50), 60));
    grain(b, {0, 0, w, h}, 7, 608);
    return b;
}

Bitmap closing_picture(FontCache& fonts, int w, int h, std::string_view caption) {
    Bitmap b(w, h);
    Canvas c(b);
    // Dawn over the sea: the bombers come home.
    vertical_gradient(c, {0, 0, w, h * 2 / 3}, rgb(30, 36, 70), rgb(226, 150, 90));
    vertical_gradient(c, {0, h * 2 / 3, w, h - h * 2 / 3}, rgb(70, 80, 96), rgb(16, 20, 30));
    c.fill_circle(w * 0.7, h * 2 / 3.0, h / 10.0, with_alpha(rgb(255, 220, 150), 230));
    for (int i = 0; i < 3; ++i)
        draw_plane_top(c, {int(w * (0.2 + 0.12 * i)), int(h * (0.3 + 0.06 * i)), 60, 60}, 4,
                       rgb(24, 24, 30));
    title_text(c, fonts, caption, {0, h / 10, w, h / 8}, 40, kTanLight);
    window_frame(c, w, h, kCopper);
    return b;
}

Victory_Layout victory_layout(int level, int w, int h) {
    Victory_Layout layout;
    const double tilt = (level - 3) / 3.0;  // -1 German decisive .. +1 British decisive
    const double cx = w / 2.0, cy = h * 0.62;
    const double dx = w * 0.34, dy = tilt * h * 0.15;
    // The winner's marking grows and rises, but stays below the stars and inside the frame.
    const int german = int(h * (0.22 + 0.10 * std::max(0.0, -tilt)) + 0.5);
    const int british = int(h * (0.22 + 0.10 * std::max(0.0, tilt)) + 0.5);
    layout.cross = {int(cx - dx) - german / 2, int(cy + dy) - german - 2, german, german};
    layout.roundel = {int(cx + dx) - british / 2, int(cy - dy) - british - 2, british, british};
    for (int i = 0; i < std::abs(level - 3); ++i) {
        const int sx = level > 3 ? w - 14 - i * 14 : 14 + i * 14;
        layout.stars.push_back(
            {sx - kStarRadius, 12 - kStarRadius, 2 * kStarRadius, 2 * kStarRadius});
    }
    return layout;
}

Bitmap victory_picture(FontCache& fonts, int level, int w, int h) {
    Bitmap b(w, h);
    olive_plate(b, unsigned(620 + level));
    Canvas c(b);
    // A balance: the winning side's marking is large and raised, the loser's small and low.
    const double tilt = (level - 3) / 3.0;
    const double cx = w / 2.0, cy = h * 0.62;
    const double dx = w * 0.34, dy = tilt * h * 0.15;
    c.line(cx - dx, cy + dy, cx + dx, cy - dy, kCopperLight, 4);
    c.fill_polygon(
        std::vector<Point>{{int(cx), int(cy)}, {int(cx - 12), h - 8}, {int(cx + 12), h - 8}},
        kCopperDark);
    const Victory_Layout layout = victory_layout(level, w, h);
    draw_cross(c, layout.cross);
    draw_roundel(c, layout.roundel, true);
    for (const Rect& star : layout.stars) {
        c.fill_circle(star.x + kStarRadius, star.y + kStarRadius, kStarRadius, kRoundelYellow);
    }
    if (level == 3) centred_text(c, fonts, sans(9, true), "=", {0, 4, w, 16}, kTanLight);
    c.draw_rect({0, 0, w, h}, kCopper);
    return b;
}

Bitmap research_box(FontCache& fonts, bool brit, int w, int h) {
    Bitmap b(w, h);
    Canvas c(b);
    Theme t = theme(brit ? "brit" : "germ");
    vertical_gradient(c, {0, 0, w, h}, t.face, t.face_low);
    static constexpr std::array<const char*, 4> kBritish = {"Ground Radar CM", "Airborne Radar CM",
                                                            "Doctrine", "Bombing Accuracy"};
    static constexpr std::array<const char*, 4> kGerman = {"Ground Radar", "Airborne Radar",
                                                           "Doctrine", "He 219 Production"};
    const auto& names = brit ? kBritish : kGerman;
    // Column heads: own marking over x 192, the other side's over x 216.
    Rect own{193, 3, 18, 18}, other{217, 3, 18, 18};
    if (brit) {
        draw_roundel(c, own, false);
        draw_cross(c, other);
    } else {
        draw_cross(c, own);
        draw_roundel(c, other, false);
    }
    c.text(fonts, sans(8, true), "Category", 8, 5, t.ink);
    c.text(fonts, sans(7, true), "Invest", 284, 6, t.ink);
    for (int row = 0; row < 4; ++row) {
        int top = 24 + 32 * row;
        c.fill_rect({4, top - 2, w - 8, 26}, with_alpha(kNearBlack, 60));
        c.text(fonts, sans(9, true), names[size_t(row)], 8, top + 3, t.ink);
        c.fill_rect({190, top, 22, 19}, with_alpha(kNearBlack, 110));
        c.fill_rect({214, top, 22, 19}, with_alpha(kNearBlack, 110));
        c.fill_rect({286, top, 24, 19}, with_alpha(kNearBlack, 110));
    }
    c.draw_rect({0, 0, w, h}, t.border);
    return b;
}

Bitmap planning_menu(FontCache& fonts, bool brit, int w, int h) {
    Bitmap b(w, h);
    Canvas c(b);
    std::vector<std::string> captions = {"Campaign Status",     "Research & Development",
                                         "Weather Forecast",    "Target Status",
                                         "NJG Airfield Status", "Unit Status"};
    if (brit) captions.push_back("Plan RAF Raid");
    captions.push_back("Exit Planning Phase");
    Theme t = theme(brit ? "brit" : "germ");
    for (size_t i = 0; i < captions.size(); ++i) {
        Bitmap face = text_button(fonts, t, FaceState::Disabled, std::min(143, w), 28, captions[i]);
        c.blit(face, (w - face.width()) / 2, int(i) * 32 + 2);
    }
    return b;
}

Bitmap tab_strip(FontCache& fonts, int raised, int w, int h) {
    Bitmap b(w, h, kOliveDeep);
    Canvas c(b);
    int tw = w / 3;
    for (int i = 0; i < 3; ++i) {
        Rect tab{i * tw, i == raised ? 0 : 3, i == 2 ? w - 2 * tw : tw, i == raised ? h : h - 3};
        c.fill_rect(tab, i == raised ? kOlive : kOliveDark);
        bevel(c, tab, i == raised ? kTan : kOlive, kNearBlack, 1, false);
    }
    (void)fonts;
    return b;
}

}  // namespace pictures
