#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "art.h"
#include "symbols.h"

namespace pictures {
namespace {

// A heater shield filling r, in fill with a rim of the given colour.
void shield(Canvas& c, Rect r, Color fill, Color rim, int rim_width) {
    auto outline = [&](Rect q) {
        std::vector<Point> pts;
        int top = q.y, mid = q.y + q.h * 11 / 20;
        pts.push_back({q.x, top});
        pts.push_back({q.right(), top});
        pts.push_back({q.right(), mid});
        for (int i = 1; i <= 16; ++i) {
            double a = i / 16.0 * std::numbers::pi / 2;
            pts.push_back({q.x + q.w / 2 + int(q.w / 2.0 * std::cos(a)),
                           mid + int((q.bottom() - mid) * std::sin(a))});
        }
        for (int i = 15; i >= 0; --i) {
            double a = i / 16.0 * std::numbers::pi / 2;
            pts.push_back({q.x + q.w / 2 - int(q.w / 2.0 * std::cos(a)),
                           mid + int((q.bottom() - mid) * std::sin(a))});
        }
        return pts;
    };
    auto outer = outline(r);
    c.fill_polygon(outer, rim);
    auto inner = outline({r.x + rim_width, r.y + rim_width, r.w - 2 * rim_width,
                          r.h - 2 * rim_width - rim_width / 2});
    c.fill_polygon(inner, fill);
}

Bitmap supersampled(int w, int h, const std::function<void(Canvas&, int, int)>& fn) {
    constexpr int k = 3;
    Bitmap big(w * k, h * k);
    Canvas c(big);
    fn(c, w * k, h * k);
    return resample(big, w, h);
}

// A badge frame: a copper ring with a name band, as the squadrons' crests are framed.
void badge_frame(Canvas& c, FontCache& fonts, int w, int h, Color field, Color ring,
                 std::string_view top_text, std::string_view bottom_text, Color text_ink) {
    c.fill_round_rect({0, 0, w, h}, w / 8, kOliveDeep);
    c.fill_round_rect({3, 3, w - 6, h - 6}, w / 9, mix(kOliveDark, kOlive, 0.4));
    int d = w - 14;
    Rect circle{7, (h - d) / 2 - 4, d, d};
    c.fill_ellipse(circle, ring);
    c.fill_ellipse({circle.x + 6, circle.y + 6, d - 12, d - 12}, field);
    if (!top_text.empty())
        centred_text(c, fonts, sans(8, true), top_text, {4, 4, w - 8, circle.y - 4}, text_ink);
    if (!bottom_text.empty())
        centred_text(c, fonts, sans(8, true), bottom_text,
                     {4, circle.bottom(), w - 8, h - circle.bottom() - 4}, text_ink);
}

}  // namespace

Bitmap banner(FontCache& fonts, bool brit, int w, int h, std::string_view caption) {
    Bitmap b(w, h);
    Canvas c(b);
    Theme t = theme(brit ? "brit" : "germ");
    vertical_gradient(c, {0, 0, w, h}, mix(t.face, t.light, 0.3), t.face_low);
    c.draw_rect({0, 0, w, h}, brit ? kCopper : kGreyBlue);
    c.draw_rect({2, 2, w - 4, h - 4}, with_alpha(brit ? kCopperLight : kGreyBlueDark, 120));
    Rect mark{5, 4, h - 8, h - 8};
    if (brit)
        draw_roundel(c, mark, true);
    else
        draw_cross(c, mark);
    Rect mark2{w - h + 3, 4, h - 8, h - 8};
    if (brit)
        draw_roundel(c, mark2, true);
    else
        draw_cross(c, mark2);
    Rect text{h, 0, w - 2 * h, h};
    auto f = serif(15, true);
    auto size = fonts.measure(f, caption);
    while (size.w > text.w && f.size > 8) {
        f.size -= 0.5;
        size = fonts.measure(f, caption);
    }
    shadowed_text(c, fonts, f, caption, text.x + (text.w - size.w) / 2, (h - size.h) / 2,
                  brit ? kTanLight : kGreyBlueLight, kNearBlack);
    return b;
}

Bitmap gruppe_emblem(bool single_engine, int w, int h) {
    return supersampled(w, h, [&](Canvas& c, int W, int H) {
        shield(c, {0, 0, W, H}, single_engine ? rgb(120, 24, 24) : kNearBlack, kGreyBlue, W / 12);
        // A diving eagle's wings read as a chevron; a lightning bolt for the night fighters.
        if (single_engine) {
            c.fill_polygon(std::vector<Point>{{W / 5, H / 4},
                                              {W / 2, H / 2},
                                              {W * 4 / 5, H / 4},
                                              {W * 4 / 5, H * 2 / 5},
                                              {W / 2, H * 2 / 3},
                                              {W / 5, H * 2 / 5}},
                           kWhiteSoft);
        } else {
            c.fill_polygon(std::vector<Point>{{W * 3 / 5, H / 8},
                                              {W / 4, H / 2},
                                              {W / 2, H / 2},
                                              {W * 3 / 10, H * 7 / 8},
                                              {W * 3 / 4, H * 2 / 5},
                                              {W / 2, H * 2 / 5},
                                              {W * 2 / 3, H / 8}},
                           kRoundelYellow);
        }
    });
}

Bitmap gruppe_badge(FontCache& fonts, bool single_engine, int w, int h, std::string_view caption) {
    Bitmap b(w, h);
    Canvas c(b);
    c.fill_round_rect({0, 0, w, h}, 10, kNearBlack);
    c.draw_round_rect({2, 2, w - 4, h - 4}, 9, kGreyBlue, 2);
    Bitmap inner = gruppe_emblem(single_engine, w - 30, h - 50);
    c.blit(inner, 15, 10);
    centred_text(c, fonts, sans(13, true), caption, {4, h - 38, w - 8, 20}, kGreyBlueLight);
    centred_text(c, fonts, sans(7), single_engine ? "Wilde Sau" : "Nachtjagd",
                 {4, h - 20, w - 8, 14}, kGreyBlue);
    return b;
}

Bitmap command_crest(FontCache& fonts, int w, int h, std::string_view caption) {
    Bitmap b(w, h);
    Canvas c(b);
    badge_frame(c, fonts, w, h, kRoundelBlue, kCopper, "", caption, kTanLight);
    int d = w - 14;
    Rect circle{7, (h - d) / 2 - 4, d, d};
    draw_plane_top(c, {circle.x + 14, circle.y + 12, d - 28, d - 28}, 4, kTanLight);
    // A crown's simple outline above the circle marks it as the command's own crest.
    Bitmap crown = supersampled(34, 16, [&](Canvas& cc, int W, int H) {
        cc.fill_polygon(std::vector<Point>{{0, H},
                                           {0, H / 3},
                                           {W / 4, H * 2 / 3},
                                           {W / 2, 0},
                                           {W * 3 / 4, H * 2 / 3},
                                           {W, H / 3},
                                           {W, H}},
                        kRoundelYellow);
    });
    c.blit(crown, (w - 34) / 2, circle.y - 14);
    return b;
}

Bitmap squadron_insignia(FontCache& fonts, int unit, std::string_view name, int w, int h) {
    Bitmap b(w, h);
    Canvas c(b);
    // Squadrons differ by the colour of their field, from their number, and by their number.
    static constexpr Color kFields[] = {kRoundelBlue,    rgb(90, 30, 30), rgb(30, 70, 50),
                                        rgb(70, 50, 90), rgb(40, 40, 44), rgb(110, 80, 30),
                                        rgb(30, 80, 100)};
    Color field = kFields[unit % std::size(kFields)];
    std::string number(name.substr(0, name.find(' ')));
    badge_frame(c, fonts, w, h, field, kCopper, "", name, kTanLight);
    int d = w - 14;
    Rect circle{7, (h - d) / 2 - 4, d, d};
    draw_roundel(c, {circle.x + 12, circle.y + 10, 22, 22}, false);
    auto f = serif(26, true);
    auto size = fonts.measure(f, number);
    shadowed_text(c, fonts, f, number, circle.x + (circle.w - size.w) / 2,
                  circle.y + circle.h / 2 - size.h / 2 + 8, kTanLight, kNearBlack);
    return b;
}

Bitmap side_emblem(bool brit, int w, int h) {
    Bitmap b(w, h);
    Canvas c(b);
    if (brit)
        draw_roundel(c, {2, 2, w - 4, h - 4}, true);
    else
        draw_cross(c, {4, 4, w - 8, h - 8});
    return b;
}

Bitmap window_icon(bool brit, int w, int h) {
    return side_emblem(brit, w, h);
}

Bitmap big_button(FontCache& fonts, bool brit, bool load, FaceState state, int w, int h,
                  std::string_view caption) {
    Theme t = theme(brit ? "brit" : "germ");
    return button_face(t, state, w, h, [&](Canvas& c, Rect r, Color ink) {
        Rect mark{r.x + r.w / 2 - 30, r.y + 10, 60, 60};
        if (load) {
            // A folder of papers for a saved game.
            c.fill_rect({mark.x, mark.y + 12, 60, 44}, mix(kTan, ink, 0.2));
            c.fill_rect({mark.x, mark.y + 6, 24, 8}, mix(kTan, ink, 0.2));
            c.fill_rect({mark.x + 6, mark.y + 18, 48, 34}, kTanLight);
            for (int i = 0; i < 4; ++i)
                c.fill_rect({mark.x + 12, mark.y + 24 + 7 * i, 36, 2}, kSlate);
        } else if (brit) {
            draw_roundel(c, mark, true);
        } else {
            draw_cross(c, mark);
        }
        centred_text(c, fonts, sans(12, true), caption, {r.x, r.bottom() - 44, r.w, 30}, ink);
    });
}

Bitmap side_button(FontCache& fonts, bool brit, FaceState state, int w, int h,
                   std::string_view caption) {
    Theme t = theme(brit ? "brit" : "germ");
    return button_face(t, state, w, h, [&](Canvas& c, Rect r, Color ink) {
        int d = std::min(r.w - 16, r.h - 40);
        Rect mark{r.x + (r.w - d) / 2, r.y + 12, d, d};
        if (brit)
            draw_roundel(c, mark, true);
        else
            draw_cross(c, mark);
        centred_text(c, fonts, sans(12, true), caption, {r.x, r.bottom() - 30, r.w, 24}, ink);
    });
}

}  // namespace pictures
