// The films in the real window under an X server: the program starts and plays its opening
// video, then a night clip in the main window's video frame. Each video area, read back from the
// window, must not be blank and must change within a second. Run by `./build.sh smoke` under
// Xvfb; prints one line per check and exits 0 only when all pass. An optional argument names the
// PNG file that receives the window during the opening.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "core/game.h"
#include "core/startup.h"
#include "core/video_clips.h"
#include "frontend/application_loop.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_menu_strip.h"
#include "platform/backend/sdl_backend.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace {

using namespace platform;

int g_failed = 0;

void check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++g_failed;
}

// Runs the loop on the real clock for `ms` milliseconds, waking at the end even when no timer
// is left to wake it (once the opening video stops, none is).
void run_for(ui::Application& app, int ms) {
    app.Wait(ms);
}

// Where a control lies in the frame.
render::Rect area_of(const ui::Control& c) {
    const render::Point at = c.screen_origin();
    return {at.x, at.y, c.Width(), c.Height()};
}

// The colours within `area` of the window's pixels (every second pixel).
std::set<uint32_t> colours(const render::Bitmap& shown, const render::Rect& area) {
    std::set<uint32_t> seen;
    for (int y = area.y; y < area.y + area.h && y < shown.height(); y += 2) {
        for (int x = area.x; x < area.x + area.w && x < shown.width(); x += 2) {
            seen.insert(shown.pixel(x, y).argb());
        }
    }
    return seen;
}

render::Bitmap cut(const render::Bitmap& shown, const render::Rect& area) {
    render::Bitmap part(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) part.set_pixel(x, y, shown.pixel(area.x + x, area.y + y));
    }
    return part;
}

// The area read back twice, a second apart: not blank, and moving.
void check_playing(backend::SdlBackend& sdl, ui::Application& app, const render::Rect& area,
                   const std::string& name, const char* png) {
    auto first = sdl.read_window_pixels();
    check(first.has_value(), name + ": window pixels read back");
    if (!first) return;
    check(colours(*first, area).size() > 8, name + ": the video area is not blank");
    if (png != nullptr) render::write_png(*first, png);
    run_for(app, 1000);
    auto second = sdl.read_window_pixels();
    check(second && cut(*second, area) != cut(*first, area),
          name + ": the picture changes within a second");
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path game_dir = VARNMOOR_GAME_DIR;
    std::string error;
    auto sdl = backend::SdlBackend::create({}, &error);
    check(sdl != nullptr, "the window opens " + error);
    if (!sdl) return 1;
    const auto data = std::filesystem::temp_directory_path() / "varnmoor-video-smoke";
    {
        render::FontCache fonts;
        resources::ResourceStore pictures(game_dir, {}, &fonts);
        ui::Application app(*sdl, fonts, pictures);
        frontend::ApplicationLoop loop(app);
        core::GameConfig config;
        config.install_folder = game_dir;
        config.event_loop = &loop;
        core::Game game(config);
        core::Startup_Environment environment;
        environment.first_choice = data / "first";
        environment.fallback = data / "fallback";
        auto& window = app.load<panels::frmQRV>(game, environment);
        const auto full_screen = [&sdl] {
            return (SDL_GetWindowFlags(sdl->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                   SDL_WINDOW_FULLSCREEN_DESKTOP;
        };
        check(full_screen(), "the game starts on the whole screen");
        // The pictures are read back in frame pixels: the maximise button makes it a window.
        panels::imgMaxW_Click(window);
        check(!full_screen() && window.WindowState() == 0, "the maximise button makes a window");
        run_for(app, 500);

        auto* title = app.loaded<frontend::frmQRVTitle>();
        check(title != nullptr && title->Video_Playing(), "the title plays the opening video");
        if (title != nullptr && title->Video_Playing()) {
            check_playing(*sdl, app, area_of(title->picVideo), "opening",
                          argc > 1 ? argv[1] : nullptr);
            int esc = 27;
            title->KeyDown(esc, 0);
            run_for(app, 200);
        }
        check(app.loaded<frontend::frmPlayerSide>() != nullptr, "Esc opens the set-up menu");
        if (auto* menu = app.loaded<frontend::frmPlayerSide>()) menu->Hide();
        game.Player_Side = core::kBritish;
        game.Game_Speed = 1000;
        game.Play_Game_Videos = true;
        window.Show();
        core::Play_Video(game, 5, core::kBritish, 0, 31);
        run_for(app, 1000);
        check(window.picVFrame.Visible(), "the main window shows its video frame");
        check_playing(*sdl, app, area_of(window.picVideo), "night clip", nullptr);
    }
    sdl.reset();
    std::printf("%s\n",
                g_failed == 0 ? "video_smoke: all checks passed" : "video_smoke: checks failed");
    return g_failed == 0 ? 0 : 1;
}
