#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "symbols.h"

namespace pictures {
namespace {

// The side view of one aircraft family, in units of a 120 x 32 frame, nose to the right.
struct Profile {
    double length;      // fuselage length as a share of the width
    double depth;       // fuselage depth in frame units
    double fin_height;  // above the fuselage top
    int engines;        // 1, 2 or 4
    bool twin_fins;     // shows as a second, offset fin
    bool glazed_nose;   // a bomber's nose glazing
    bool radar;         // night-fighter aerials on the nose
};

Profile profile_of(int base_type, bool radar) {
    switch (base_type) {
        case 1:
            return {0.78, 5.0, 9.0, 2, false, true, false};  // Wellington
        case 2:
            return {0.92, 5.5, 11.0, 4, false, true, false};  // Stirling
        case 3:
            return {0.84, 6.0, 9.0, 4, true, true, false};  // Halifax
        case 4:
            return {0.86, 5.5, 9.0, 4, true, true, false};  // Lancaster
        case 5:
            return {0.70, 4.0, 8.0, 2, false, false, radar};  // Mosquito
        case 6:
            return {0.66, 5.0, 8.5, 2, false, false, radar};  // Beaufighter
        case 7:
            return {0.86, 5.5, 12.0, 4, false, true, false};  // Fortress
        case 8:
        case 9:
            return {0.80, 4.5, 8.0, 2, true, true, radar};  // Dornier
        case 10:
            return {0.72, 4.0, 7.5, 2, true, false, radar};  // Bf 110
        case 11:
            return {0.78, 5.0, 9.0, 2, false, true, radar};  // Ju 88
        case 12:
            return {0.80, 4.5, 8.0, 2, true, false, radar};  // He 219
        case 13:
            return {0.74, 4.0, 8.0, 2, false, false, radar};  // Ta 154
        case 14:
            return {0.56, 4.0, 7.0, 1, false, false, false};  // Bf 109
        default:
            return {0.54, 4.5, 7.0, 1, false, false, false};  // Fw 190
    }
}

void draw_profile(Canvas& c, const Profile& p, double s, double x0, double mid, Color upper,
                  Color lower, Color detail, bool brit) {
    auto P = [&](double x, double y) {
        return Point{int(std::lround(x * s)), int(std::lround(y * s))};
    };
    double len = 120 * p.length, x1 = x0 + len;
    // The frame is long and low, so depth and fin are drawn larger than true scale to read.
    const double depth = p.depth * 1.7, fin_h = p.fin_height * 1.35;
    double top = mid - depth / 2, bot = mid + depth / 2;
    // Fuselage: blunt nose, tapering tail.
    std::vector<Point> body = {P(x0, mid - 1),         P(x0 + len * 0.25, top), P(x1 - 6, top),
                               P(x1 - 1, mid - 1),     P(x1, mid + 0.5),        P(x1 - 3, bot),
                               P(x0 + len * 0.3, bot), P(x0, mid + 0.8)};
    c.fill_polygon(body, lower);
    std::vector<Point> upper_half = {P(x0, mid - 1), P(x0 + len * 0.25, top),
                                     P(x1 - 6, top), P(x1 - 1, mid - 1),
                                     P(x1, mid),     P(x0, mid)};
    c.fill_polygon(upper_half, upper);
    // Fin and tailplane.
    std::vector<Point> fin = {P(x0 + 1, mid - 1), P(x0 + 2, top - fin_h), P(x0 + 7, top - fin_h),
                              P(x0 + len * 0.16, top)};
    c.fill_polygon(fin, upper);
    if (p.twin_fins) {
        std::vector<Point> fin2 = {P(x0 + 4, mid), P(x0 + 5, top - fin_h + 2),
                                   P(x0 + 9, top - fin_h + 2), P(x0 + len * 0.2, top + 1)};
        c.fill_polygon(fin2, mix(upper, kNearBlack, 0.35));
    }
    c.fill_rect({P(x0 + 1, mid - 0.5).x, P(0, mid - 0.5).y, int(12 * s), std::max(1, int(1.2 * s))},
                detail);
    // Wing seen edge-on, engines hanging on it.
    double wing_x = x0 + len * (p.engines == 1 ? 0.55 : 0.5);
    c.fill_rect({P(wing_x, 0).x, P(0, mid).y, int(len * 0.22 * s), std::max(1, int(1.5 * s))},
                mix(lower, detail, 0.3));
    if (p.engines == 1) {
        c.fill_ellipse({P(x1 - 5, top).x, P(0, top).y, int(5 * s), int(depth * s)}, detail);
    } else {
        int n = p.engines == 4 ? 2 : 1;
        for (int i = 0; i < n; ++i) {
            double ex = wing_x + len * 0.12 + i * 6;
            c.fill_ellipse({P(ex, 0).x, P(0, mid - 1.5).y, int(9 * s), int(4 * s)},
                           mix(upper, kNearBlack, 0.2 * (n - i)));
            c.fill_rect({P(ex + 9, 0).x, P(0, mid - 3).y, std::max(1, int(0.7 * s)), int(7 * s)},
                        with_alpha(detail, 150));
        }
    }
    // Cockpit glazing and, on bombers, the nose.
    Color glass = rgb(150, 176, 190);
    double cx = p.engines == 1 ? x1 - len * 0.45 : x1 - len * 0.28;
    c.fill_polygon(
        std::vector<Point>{P(cx, top), P(cx + 2, top - 2), P(cx + 8, top - 2), P(cx + 11, top)},
        glass);
    if (p.glazed_nose)
        c.fill_polygon(std::vector<Point>{P(x1 - 4, top + 0.5), P(x1 - 0.5, mid - 1),
                                          P(x1, mid + 0.5), P(x1 - 4, mid + 0.5)},
                       glass);
    if (p.radar)
        for (int i = 0; i < 2; ++i)
            c.line((x1 - 1) * s, (mid - 1.5 + 3 * i) * s, (x1 + 3) * s, (mid - 2.5 + 5 * i) * s,
                   detail, std::max(1, int(s / 2)));
    // The fuselage marking.
    double mx = x0 + len * 0.3, my = mid - 3.2;
    Rect mark{P(mx, my).x, P(0, my).y, int(6.4 * s), int(6.4 * s)};
    if (brit)
        draw_roundel(c, mark, true);
    else
        draw_cross(c, mark);
}

}  // namespace

Bitmap aircraft_picture(const TableRow& type, int w, int h) {
    int base = std::stoi(type.at("base_type"));
    bool brit = type.at("side") == "1";
    bool night_fighter = type.at("category") == "2";
    bool radar = std::stoi(type.at("ew")) > 0;
    Profile p = profile_of(base, radar);
    constexpr int k = 4;
    Bitmap big(w * k, h * k);
    Canvas c(big);
    double s = k * w / 120.0;
    double x0 = (120 - 120 * p.length) / 2;
    Color upper = brit ? (night_fighter ? rgb(86, 96, 86) : rgb(72, 80, 52)) : rgb(150, 158, 160);
    Color lower = brit ? (night_fighter ? rgb(70, 78, 72) : rgb(22, 22, 22)) : rgb(118, 128, 132);
    draw_profile(c, p, s, x0, 19.0, upper, lower, kNearBlack, brit);
    return resample(big, w, h);
}

Bitmap plane_picture(bool brit, int w, int h) {
    Bitmap b(w, h);
    Canvas c(b);
    // A night sky strip with the side's typical aircraft crossing it.
    vertical_gradient(c, {0, 0, w, h}, brit ? rgb(24, 28, 48) : rgb(12, 14, 22),
                      brit ? rgb(70, 66, 70) : rgb(40, 48, 58));
    for (int i = 0; i < 40; ++i) {
        unsigned hsh = unsigned(i) * 2654435761u;
        c.pset(int(hsh % unsigned(w)), int((hsh >> 12) % unsigned(h / 2)),
               with_alpha(kWhiteSoft, 160));
    }
    TableRow type =
        brit ? TableRow{{"base_type", "4"}, {"side", "1"}, {"category", "3"}, {"ew", "0"}}
             : TableRow{{"base_type", "11"}, {"side", "2"}, {"category", "2"}, {"ew", "6"}};
    Bitmap plane = aircraft_picture(type, h * 120 / 32 * 3 / 4 * 4 / 3, h);
    c.blit(plane, (w - plane.width()) / 2, 0);
    c.draw_rect({0, 0, w, h}, brit ? kCopper : kGreyBlueDark);
    return b;
}

}  // namespace pictures
