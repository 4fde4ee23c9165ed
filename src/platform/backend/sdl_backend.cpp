#include "platform/backend/sdl_backend.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>

#include "platform/backend/sdl_keys.h"
#include "platform/files/data_folder.h"

namespace platform::backend {

std::unique_ptr<SdlBackend> SdlBackend::create(const Options& options, std::string* error) {
    auto backend = std::make_unique<SdlBackend>(Key{});
    std::string message;
    if (!backend->open(options, message)) {
        if (error) *error = message;
        return nullptr;
    }
    return backend;
}

bool SdlBackend::open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    m_video = true;
    m_frame_w = options.frame_width;
    m_frame_h = options.frame_height;
    m_view = FrameView(m_frame_w, m_frame_h);
    int w = options.window_width > 0 ? options.window_width : m_frame_w;
    int h = options.window_height > 0 ? options.window_height : m_frame_h;

    // The press that activates the window also acts, as the game's players expect.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The close box is the window's own event, which the game may refuse (its quit question);
    // SDL's quit event then comes only from a termination or interrupt signal, which ends the
    // program whatever it shows.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The window stays hidden until the first frame is presented, so it never shows up black.
    m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!m_window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return false;
    }
    if (!create_renderer()) {
        error = std::string("SDL renderer: ") + SDL_GetError();
        return false;
    }
    m_texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, m_frame_w, m_frame_h));
    if (!m_texture) {
        error = std::string("SDL texture: ") + SDL_GetError();
        return false;
    }
    // The frame is the whole picture: its pixels replace what is there, alpha or not.
    SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_NONE);
    SDL_StartTextInput();
    refit();
    m_report_first_frame = files::environment_value(kReportFirstFrame).has_value();
    return true;
}

bool SdlBackend::create_renderer() {
    // Every frame is composed in software, so the window's own pixel buffer is all it takes to
    // show one: the software renderer blits (and scales) into it without loading a GPU driver,
    // whose libraries alone cost tens of megabytes and a good part of a second at start-up.
    // SDL would otherwise back the window buffer with an accelerated renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (m_renderer) return true;
    // Some video drivers have no window buffer to draw into; they need the accelerated renderer.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, 0));
    return m_renderer != nullptr;
}

SdlBackend::~SdlBackend() {
    // Cursors, texture, renderer and window go before the subsystem that made them.
    SDL_SetCursor(SDL_GetDefaultCursor());
    m_picture_cursor.reset();
    for (auto& cursor : m_system_cursors) cursor.reset();
    m_texture.reset();
    m_renderer.reset();
    m_window.reset();
    if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int64_t SdlBackend::now_ms() {
    return int64_t(SDL_GetTicks64());
}

render::Point SdlBackend::output_size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &w, &h);
    return {w, h};
}

void SdlBackend::refit() {
    render::Point size = output_size();
    m_view.fit(size.x, size.y);
    // Pixel for pixel, sampling must not blend neighbours; scaled, smoothing reads better.
    SDL_SetTextureScaleMode(m_texture.get(),
                            m_view.unscaled() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlBackend::draw() {
    SDL_Renderer* renderer = m_renderer.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (!m_has_frame) return;
    render::Rect d = m_view.dest();
    SDL_Rect dest{d.x, d.y, d.w, d.h};
    SDL_RenderCopy(renderer, m_texture.get(), nullptr, &dest);
}

void SdlBackend::present(const render::Bitmap& frame) {
    if (frame.width() != m_frame_w || frame.height() != m_frame_h) return;
    SDL_UpdateTexture(m_texture.get(), nullptr, frame.data(), m_frame_w * int(sizeof(uint32_t)));
    m_has_frame = true;
    if (!m_shown) {
        SDL_ShowWindow(m_window.get());
        m_shown = true;
    }
    // A resize may not have been polled yet; the output size is cheap to ask for.
    refit();
    draw();
    SDL_RenderPresent(m_renderer.get());
    if (m_report_first_frame) {
        m_report_first_frame = false;
        report_first_frame();
    }
}

void SdlBackend::report_first_frame() {
    // Wall-clock time, so that a script that noted when it started the program can subtract.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "varnmoor: first frame presented at %lld.%06ld\n",
                 static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
}

std::optional<render::Bitmap> SdlBackend::read_window_pixels() {
    // The back buffer is undefined after a present, so draw it again before reading.
    refit();
    draw();
    render::Point size = output_size();
    render::Bitmap pixels(size.x, size.y);
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             size.x * int(sizeof(uint32_t))) != 0) {
        return std::nullopt;
    }
    SDL_RenderPresent(m_renderer.get());
    return pixels;
}

render::Point SdlBackend::window_to_frame(int x, int y) const {
    // Mouse positions come in window units, which differ from output pixels on scaled screens.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window.get(), &ww, &wh);
    render::Point out = output_size();
    if (ww > 0 && wh > 0 && (ww != out.x || wh != out.y)) {
        x = int(int64_t(x) * out.x / ww);
        y = int(int64_t(y) * out.y / wh);
    }
    return m_view.to_frame(x, y);
}

bool SdlBackend::translate(const SDL_Event& sdl, InputEvent& event) {
    event = InputEvent{};
    switch (sdl.type) {
        case SDL_QUIT:
            event.type = InputEvent::Type::Terminate;
            return true;
        case SDL_WINDOWEVENT:
            switch (sdl.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    event.type = InputEvent::Type::Quit;
                    return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    refit();
                    [[fallthrough]];
                case SDL_WINDOWEVENT_EXPOSED:
                    draw();
                    SDL_RenderPresent(m_renderer.get());
                    break;
                default:
                    break;
            }
            return false;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The texture's contents are gone; show bars until the next frame arrives.
            m_has_frame = false;
            draw();
            SDL_RenderPresent(m_renderer.get());
            return false;
        case SDL_MOUSEMOTION: {
            if (sdl.motion.which == SDL_TOUCH_MOUSEID) return false;
            render::Point p = window_to_frame(sdl.motion.x, sdl.motion.y);
            event.type = InputEvent::Type::MouseMove;
            event.x = p.x, event.y = p.y;
            event.button = mouse_button_mask(sdl.motion.state);
            event.shift = shift_mask(Uint16(SDL_GetModState()));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (sdl.button.which == SDL_TOUCH_MOUSEID) return false;
            int button = mouse_button(sdl.button.button);
            if (button == 0) return false;
            render::Point p = window_to_frame(sdl.button.x, sdl.button.y);
            bool down = sdl.type == SDL_MOUSEBUTTONDOWN;
            event.type = down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
            event.x = p.x, event.y = p.y;
            event.button = button;
            event.shift = shift_mask(Uint16(SDL_GetModState()));
            // A third quick press is a plain press again, as the game's windows expect.
            event.clicks = down && sdl.button.clicks == 2 ? 2 : 1;
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (sdl.wheel.which == SDL_TOUCH_MOUSEID || sdl.wheel.y == 0) return false;
            // The turn comes at the pointer, wherever the window last saw it.
            int wx = 0, wy = 0;
            SDL_GetMouseState(&wx, &wy);
            render::Point p = window_to_frame(wx, wy);
            event.type = InputEvent::Type::MouseWheel;
            event.x = p.x, event.y = p.y;
            event.wheel =
                sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
            event.shift = shift_mask(Uint16(SDL_GetModState()));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int key = virtual_key(sdl.key.keysym.sym, sdl.key.keysym.mod);
            if (key == 0) return false;
            event.type =
                sdl.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            event.key = key;
            event.shift = shift_mask(sdl.key.keysym.mod);
            return true;
        }
        case SDL_TEXTINPUT:
            event.type = InputEvent::Type::Text;
            event.text = sdl.text.text;
            return true;
        default:
            return false;
    }
}

bool SdlBackend::poll(InputEvent& event) {
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) {
        if (translate(sdl, event)) return true;
    }
    return false;
}

void SdlBackend::wait_until(int64_t until_ms) {
    int64_t left = until_ms - now_ms();
    if (left <= 0) return;
    // Returns early when an event arrives; the event stays queued for poll().
    SDL_WaitEventTimeout(nullptr, int(std::min<int64_t>(left, INT_MAX)));
}

render::Point SdlBackend::mouse_position() {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return window_to_frame(x, y);
}

void SdlBackend::set_cursor(const Cursor& cursor) {
    SDL_Cursor* wanted = nullptr;
    if (cursor.kind == Cursor::Kind::Picture && cursor.picture != nullptr &&
        !cursor.picture->empty()) {
        const render::Bitmap& picture = *cursor.picture;
        bool same = m_picture_cursor && m_picture_hot_x == cursor.hot_x &&
                    m_picture_hot_y == cursor.hot_y && m_picture_shown == picture;
        if (!same) {
            // SDL copies the pixels into the cursor, so the surface only wraps the bitmap.
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<uint32_t*>(picture.data()), picture.width(), picture.height(), 32,
                picture.width() * int(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
            Owned<SDL_Cursor> made;
            if (surface != nullptr) {
                int hx = std::clamp(cursor.hot_x, 0, picture.width() - 1);
                int hy = std::clamp(cursor.hot_y, 0, picture.height() - 1);
                made.reset(SDL_CreateColorCursor(surface, hx, hy));
                SDL_FreeSurface(surface);
            }
            if (made) {
                // Show the new cursor before the old one is freed: SDL must never point at a
                // freed cursor.
                SDL_SetCursor(made.get());
                m_current_cursor = made.get();
                m_picture_cursor = std::move(made);
                m_picture_shown = picture;
                m_picture_hot_x = cursor.hot_x;
                m_picture_hot_y = cursor.hot_y;
                return;
            }
        }
        wanted = m_picture_cursor.get();
    }
    if (wanted == nullptr) {
        int slot = 0;
        SDL_SystemCursor system = SDL_SYSTEM_CURSOR_ARROW;
        switch (cursor.kind) {
            case Cursor::Kind::Hourglass:
                slot = 1, system = SDL_SYSTEM_CURSOR_WAIT;
                break;
            case Cursor::Kind::Cross:
                slot = 2, system = SDL_SYSTEM_CURSOR_CROSSHAIR;
                break;
            case Cursor::Kind::IBeam:
                slot = 3, system = SDL_SYSTEM_CURSOR_IBEAM;
                break;
            default:
                break;
        }
        Owned<SDL_Cursor>& cached = m_system_cursors[slot];
        if (!cached) cached.reset(SDL_CreateSystemCursor(system));
        wanted = cached ? cached.get() : SDL_GetDefaultCursor();
    }
    if (wanted != m_current_cursor) {
        SDL_SetCursor(wanted);
        m_current_cursor = wanted;
    }
    // A picture cursor that is no longer shown is freed now that SDL shows another.
    if (m_picture_cursor && wanted != m_picture_cursor.get()) {
        m_picture_cursor.reset();
        m_picture_shown = render::Bitmap();
    }
}

void SdlBackend::beep(int frequency_hz, int duration_ms) {
    m_tones.play(frequency_hz, duration_ms);
}

void SdlBackend::set_full_screen(bool full_screen) {
    // The desktop's own mode: no change of the screen's resolution, the frame is letterboxed into
    // it as into any window. A window still hidden takes the state when it is first shown.
    SDL_Window* window = m_window.get();
    const bool was_full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (full_screen && !was_full) SDL_GetWindowSize(window, &m_windowed_w, &m_windowed_h);
    if (SDL_SetWindowFullscreen(window, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "varnmoor: full screen not available: %s\n", SDL_GetError());
    }
    if (!full_screen && was_full && m_windowed_w > 0 && m_windowed_h > 0) {
        SDL_SetWindowSize(window, m_windowed_w, m_windowed_h);
    }
    refit();
}

}  // namespace platform::backend
