// The real window under an X server: it opens at 1024 x 768, shows exactly the frame the headless
// backend draws for the same window, maps the mouse back into the frame, and ends on a quit event.
// Run by `./build.sh smoke` under Xvfb; prints one line per check and exits 0 only when all pass.
// An optional argument names a PNG file to receive the compared frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/headless.h"
#include "platform/backend/sdl_backend.h"
#include "platform/backend/sdl_keys.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace {

using namespace platform;

// A small window with a label, a shape and a picture box carrying a drawing.
class SmokeWindow : public ui::Form {
public:
    explicit SmokeWindow(ui::Application& app) : Form(app, "frmSmoke") {
        Move(0, 0, ui::kScreenWidth * ui::kTwipsPerPixel, ui::kScreenHeight * ui::kTwipsPerPixel);
        BackColor(render::rgb(40, 48, 32));

        auto& title = add<ui::Label>(*this, "lblTitle");
        title.Move(40, 30, 400, 30);
        title.Caption("Night fighter control");
        title.FontSize(14);
        title.FontBold(true);
        title.ForeColor(render::rgb(230, 200, 140));
        title.BackStyle(0);

        auto& box = add<ui::Shape>(*this, "shpBox");
        box.Move(40, 90, 200, 120);
        box.shape(4);
        box.BorderColor(render::rgb(184, 115, 51));
        box.BorderWidth(3);
        box.FillStyle(0);
        box.FillColor(render::rgb(70, 80, 110));

        auto& map = add<ui::PictureBox>(*this, "picMap");
        map.Move(300, 90, 500, 400);
        map.BackColor(render::rgb(20, 24, 36));
        map.ForeColor(render::rgb(200, 200, 220));
        map.DrawWidth(2);
        map.Line(10, 10, 480, 380);
        map.Circle(250, 200, 120, render::rgb(255, 80, 80));
        map.Circle(250, 200, 90, render::rgb(80, 255, 80), 5.5, 1.0);
        map.Line(50, 300, 150, 360, render::rgb(240, 240, 90), "BF");
        map.CurrentX(20);
        map.CurrentY(20);
        map.Print("Kassel 2130");
    }
};

class Checks {
public:
    void check(bool ok, const std::string& what) {
        std::printf("%s  %s\n", ok ? "ok  " : "FAIL", what.c_str());
        if (!ok) ++m_failed;
    }
    int failed() const { return m_failed; }

private:
    int m_failed = 0;
};

// The frame's place and the mouse mapping in windows of other shapes, without a window.
void check_view(Checks& checks) {
    struct Case {
        int w, h;
        render::Rect dest;
        render::Point mouse, expected;
    };
    const Case cases[] = {
        {1024, 768, {0, 0, 1024, 768}, {1023, 767}, {1023, 767}},
        {2048, 1536, {0, 0, 2048, 1536}, {2047, 1535}, {1023, 767}},
        {1920, 768, {448, 0, 1024, 768}, {448, 10}, {0, 10}},  // bars left and right
        {1024, 1000, {0, 116, 1024, 768}, {10, 50}, {10, 0}},  // a press on a bar
        {512, 384, {0, 0, 512, 384}, {256, 192}, {512, 384}},
        {1600, 900, {200, 0, 1200, 900}, {1399, 899}, {1023, 767}},
    };
    for (const Case& c : cases) {
        backend::FrameView view(1024, 768);
        view.fit(c.w, c.h);
        render::Point p = view.to_frame(c.mouse.x, c.mouse.y);
        std::string what =
            "frame in a " + std::to_string(c.w) + " x " + std::to_string(c.h) + " window";
        checks.check(view.dest() == c.dest && p == c.expected, what);
    }
}

void check_keys(Checks& checks) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        int expected;
    };
    const Case cases[] = {
        {SDLK_a, 0, 'A'},           {SDLK_z, KMOD_SHIFT, 'Z'}, {SDLK_7, 0, '7'},
        {SDLK_F12, 0, 123},         {SDLK_ESCAPE, 0, 27},      {SDLK_KP_ENTER, 0, 13},
        {SDLK_KP_8, KMOD_NUM, 104}, {SDLK_KP_8, 0, 38},        {SDLK_RCTRL, 0, 17},
        {SDLK_PAGEDOWN, 0, 34},     {SDLK_KP_PLUS, 0, 107},    {SDLK_CAPSLOCK, 0, 20},
    };
    bool all = true;
    for (const Case& c : cases) {
        int got = backend::virtual_key(c.key, c.mod);
        if (got != c.expected) {
            std::printf("      key %d mod %d: %d, expected %d\n", int(c.key), c.mod, got,
                        c.expected);
            all = false;
        }
    }
    checks.check(all, "SDL keys map to virtual-key codes");
    checks.check(backend::shift_mask(KMOD_LSHIFT | KMOD_RALT) == 5, "shift mask");
}

// Under X the frame is shown by the software renderer, and no GPU driver is loaded for it.
void check_software_presentation(Checks& checks, backend::SdlBackend& sdl) {
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = SDL_GetRenderer(sdl.window());
    const bool software = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                          std::string(info.name) == "software";
    checks.check(software, "frames go through the software renderer");
    std::ifstream maps("/proc/self/maps");
    std::string line, driver;
    while (driver.empty() && std::getline(maps, line)) {
        for (const char* library : {"libGL", "libEGL", "_dri.so", "libLLVM", "libvulkan"}) {
            if (line.find(library) != std::string::npos) driver = line.substr(line.find('/'));
        }
    }
    checks.check(driver.empty(), "no GPU driver loaded " + driver);
}

// Compares colours only: the window has no alpha to read back.
int differing_pixels(const render::Bitmap& a, const render::Bitmap& b, render::Point& first) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.row(y)[x] & 0xFFFFFF) != (b.row(y)[x] & 0xFFFFFF)) {
                if (count++ == 0) first = {x, y};
            }
        }
    }
    return count;
}

// A wider window shows the frame unscaled between two black bars.
void check_letterbox(Checks& checks, backend::SdlBackend& sdl, const render::Bitmap& expected) {
    SDL_SetWindowSize(sdl.window(), 1324, 768);
    SDL_PumpEvents();
    backend::InputEvent ignored;
    while (sdl.poll(ignored)) {
    }
    auto shown = sdl.read_window_pixels();
    render::Point size = sdl.output_size();
    checks.check(
        size == render::Point{1324, 768} && sdl.view().dest() == render::Rect{150, 0, 1024, 768},
        "window resized to 1324 x 768 with the frame centred");
    if (!shown || size != render::Point{1324, 768}) return;
    int wrong = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1324; ++x) {
            uint32_t want = (x < 150 || x >= 1174) ? 0 : expected.row(y)[x - 150];
            wrong += (shown->row(y)[x] & 0xFFFFFF) != (want & 0xFFFFFF);
        }
    }
    checks.check(wrong == 0, "black bars beside the unscaled frame (" + std::to_string(wrong) +
                                 " pixels wrong)");
}

// SDL's events arrive in frame pixels with the game's codes.
void check_input(Checks& checks, backend::SdlBackend& sdl) {
    using Type = backend::InputEvent::Type;
    backend::InputEvent event;
    while (sdl.poll(event)) {
    }
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.clicks = 2;
    e.button.x = 160;  // 10 pixels into the frame past the left bar
    e.button.y = 20;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F5;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "\xC3\xA9");
    SDL_PushEvent(&e);

    bool down = sdl.poll(event) && event.type == Type::MouseDown && event.x == 10 &&
                event.y == 20 && event.button == 2 && event.clicks == 2;
    checks.check(down, "a double right press arrives in frame pixels with clicks 2");
    bool key = sdl.poll(event) && event.type == Type::KeyDown && event.key == 116;
    checks.check(key, "F5 arrives as virtual key 116");
    bool text = sdl.poll(event) && event.type == Type::Text && event.text == "\xC3\xA9";
    checks.check(text, "typed text arrives as UTF-8");
}

// Cursors change and are released without SDL ever showing a freed one; a beep never blocks or
// fails, with or without a sound device.
// Full screen fills the display on its own mode with the frame letterboxed in it; back to a
// window, the window has its size again.
void check_full_screen(Checks& checks, backend::SdlBackend& sdl) {
    const render::Point before = sdl.output_size();
    const auto settle = [&sdl] {
        for (int i = 0; i < 20; ++i) {
            SDL_PumpEvents();
            backend::InputEvent ignored;
            while (sdl.poll(ignored)) {
            }
            SDL_Delay(10);
        }
    };
    sdl.set_full_screen(true);
    settle();
    SDL_Rect display{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl.window()), &display);
    const render::Point full = sdl.output_size();
    const bool flagged = (SDL_GetWindowFlags(sdl.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                         SDL_WINDOW_FULLSCREEN_DESKTOP;
    checks.check(flagged && full == render::Point{display.w, display.h},
                 "full screen covers the display (" + std::to_string(full.x) + " x " +
                     std::to_string(full.y) + ")");
    const render::Rect dest = sdl.view().dest();
    checks.check(std::abs(dest.w * 768 - dest.h * 1024) <= 1024 && dest.x >= 0 && dest.y >= 0 &&
                     dest.x + dest.w <= full.x && dest.y + dest.h <= full.y,
                 "the frame keeps its shape inside the full screen");
    sdl.set_full_screen(false);
    settle();
    checks.check((SDL_GetWindowFlags(sdl.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0 &&
                     sdl.output_size() == before,
                 "back to a window of its size before");
}

void check_cursor_and_beep(Checks& checks, backend::SdlBackend& sdl) {
    render::Bitmap arrow(32, 32, render::kTransparent);
    for (int i = 0; i < 16; ++i) arrow.set_pixel(i, i, render::kWhite);
    backend::Cursor picture{backend::Cursor::Kind::Picture, &arrow, 1, 1};
    sdl.set_cursor(picture);
    SDL_Cursor* shown = SDL_GetCursor();
    sdl.set_cursor(picture);  // the same picture again keeps the cursor
    bool kept = SDL_GetCursor() == shown && shown != SDL_GetDefaultCursor();
    sdl.set_cursor({backend::Cursor::Kind::Hourglass});
    bool hourglass = SDL_GetCursor() != shown;
    sdl.set_cursor({backend::Cursor::Kind::Arrow});
    checks.check(kept && hourglass, "picture, hourglass and arrow cursors");
    sdl.beep(880, 60);
    sdl.beep(440, 60);
    checks.check(true, "beeps returned");
}

}  // namespace

int main(int argc, char** argv) {
    Checks checks;
    check_view(checks);
    check_keys(checks);

    std::string error;
    auto sdl = backend::SdlBackend::create({}, &error);
    checks.check(sdl != nullptr, "the window opens " + error);
    if (!sdl) return 1;
    checks.check((SDL_GetWindowFlags(sdl->window()) & SDL_WINDOW_SHOWN) == 0,
                 "the window stays hidden until its first frame");

    render::FontCache fonts;
    resources::ResourceStore pictures(std::filesystem::temp_directory_path());
    {
        ui::Application app(*sdl, fonts, pictures);
        app.load<SmokeWindow>().Show();
        app.DoEvents();

        int w = 0, h = 0;
        SDL_GetWindowSize(sdl->window(), &w, &h);
        checks.check(w == 1024 && h == 768, "window is 1024 x 768 (" + std::to_string(w) + " x " +
                                                std::to_string(h) + ")");
        checks.check((SDL_GetWindowFlags(sdl->window()) & SDL_WINDOW_SHOWN) != 0,
                     "the window shows once a frame is presented");
        check_software_presentation(checks, *sdl);

        backend::HeadlessBackend headless;
        ui::Application reference(headless, fonts, pictures);
        reference.load<SmokeWindow>().Show();
        reference.DoEvents();

        auto shown = sdl->read_window_pixels();
        checks.check(shown.has_value(), "window pixels read back");
        const render::Bitmap& expected = headless.last_frame();
        // Two blank frames would agree too; make sure the controls were really drawn.
        int drawn = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                drawn += expected.pixel(x, y) != render::rgb(40, 48, 32);
            }
        }
        checks.check(drawn > 50000,
                     "the test window has content (" + std::to_string(drawn) + " pixels drawn)");
        if (argc > 1) render::write_png(expected, argv[1]);
        if (shown) {
            bool same_size =
                shown->width() == expected.width() && shown->height() == expected.height();
            checks.check(same_size, "window and frame sizes agree");
            if (same_size) {
                render::Point first;
                int differ = differing_pixels(*shown, expected, first);
                std::string what = "window shows the headless frame";
                if (differ > 0) {
                    what += " (" + std::to_string(differ) + " pixels differ, first at " +
                            std::to_string(first.x) + "," + std::to_string(first.y) + ")";
                }
                checks.check(differ == 0, what);
            }
        }

        // A real move over the window reaches the frame at the same place.
        SDL_WarpMouseInWindow(sdl->window(), 321, 123);
        SDL_PumpEvents();
        render::Point mouse = sdl->mouse_position();
        checks.check(mouse == render::Point{321, 123}, "mouse position in frame pixels");

        check_letterbox(checks, *sdl, expected);
        check_full_screen(checks, *sdl);
        check_input(checks, *sdl);
        check_cursor_and_beep(checks, *sdl);

        // The close box: the window's own close event, which unloads the forms.
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        close.window.windowID = SDL_GetWindowID(sdl->window());
        SDL_PushEvent(&close);
        app.run();
        checks.check(app.forms().empty(), "the close box unloads the window and ends the loop");
    }
    sdl.reset();
    std::printf("%s\n",
                checks.failed() == 0 ? "sdl_smoke: all checks passed" : "sdl_smoke: checks failed");
    return checks.failed() == 0 ? 0 : 1;
}
