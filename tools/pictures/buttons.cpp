#include "buttons.h"

#include "symbols.h"

namespace pictures {

FaceState face_state(std::string_view state) {
    if (state == "pressed") return FaceState::Pressed;
    if (state == "disabled") return FaceState::Disabled;
    return FaceState::Normal;
}

Bitmap button_face(const Theme& t, FaceState state, int w, int h, const FaceContent& content) {
    Bitmap b(w, h, t.border);
    Canvas c(b);
    Rect outer{0, 0, w, h};
    Rect inside{1, 1, w - 2, h - 2};
    int depth = std::min(w, h) >= 20 ? 2 : 1;
    Rect inner{1 + depth, 1 + depth, w - 2 - 2 * depth, h - 2 - 2 * depth};
    switch (state) {
        case FaceState::Normal:
            vertical_gradient(c, inside, mix(t.face, t.light, 0.25), t.face_low);
            bevel(c, inside, t.light, t.shadow, depth, false);
            content(c, inner, t.ink);
            break;
        case FaceState::Pressed: {
            vertical_gradient(c, inside, mix(t.face_low, t.shadow, 0.4),
                              mix(t.face, t.shadow, 0.3));
            bevel(c, inside, t.light, t.shadow, depth, true);
            Bitmap layer(w, h);
            Canvas lc(layer);
            content(lc, inner.offset(1, 1), mix(t.ink, t.shadow, 0.2));
            c.blit(layer, 0, 0);
            break;
        }
        case FaceState::Disabled: {
            c.fill_rect(outer, kDeadInk);
            c.fill_rect(inside, kDeadFace);
            Bitmap light(w, h), dark(w, h);
            Canvas l(light), d(dark);
            content(l, inner.offset(1, 1), rgb(160, 160, 156));
            content(d, inner, rgb(78, 78, 76));
            deaden(light);
            deaden(dark);
            c.blit(light, 0, 0);
            c.blit(dark, 0, 0);
            break;
        }
    }
    return b;
}

Bitmap text_button(FontCache& fonts, const Theme& theme, FaceState state, int w, int h,
                   std::string_view caption) {
    double pt = h >= 24 ? 9.0 : 6.5;
    return button_face(theme, state, w, h, [&](Canvas& c, Rect r, Color ink) {
        auto f = sans(pt, true);
        // A long caption first gets a smaller type; if it still does not fit a tall enough
        // face, it goes on two lines split at the blank nearest the middle.
        while (fonts.measure(f, caption).w > r.w - 4 && f.size > 7.5) f.size -= 0.5;
        if (fonts.measure(f, caption).w > r.w - 4 && h >= 24) {
            size_t mid = caption.size() / 2, best = std::string_view::npos;
            for (size_t i = 0; i < caption.size(); ++i)
                if (caption[i] == ' ' &&
                    (best == std::string_view::npos ||
                     (i > mid ? i - mid : mid - i) < (best > mid ? best - mid : mid - best)))
                    best = i;
            if (best != std::string_view::npos) {
                auto f2 = sans(7.0, true);
                centred_text(c, fonts, f2, caption.substr(0, best), {r.x, r.y, r.w, r.h / 2 + 1},
                             ink);
                centred_text(c, fonts, f2, caption.substr(best + 1),
                             {r.x, r.y + r.h / 2 - 1, r.w, r.h / 2 + 1}, ink);
                return;
            }
        }
        centred_text(c, fonts, f, caption, r, ink);
    });
}

Bitmap small_box(FaceState state, int w, int h, std::string_view symbol) {
    Theme t = theme("neutral");
    std::string_view sym = symbol == "help" ? "question" : symbol;
    return button_face(t, state, w, h, [&](Canvas& c, Rect r, Color ink) {
        draw_symbol(c, sym, {r.x, r.y, r.w, r.h}, ink);
    });
}

}  // namespace pictures
