// The real machine: an SDL2 window showing the frame, with mouse, keys, cursors and a beep.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl_tone.h"
#include "platform/backend/sdl_view.h"

namespace platform::backend {

class SdlBackend : public Backend {
    // Only create() makes backends, so a backend that exists always has its window.
    struct Key {
        explicit Key() = default;
    };

public:
    explicit SdlBackend(Key) {}
    struct Options {
        std::string title = "Varnmoor";
        int frame_width = 1024;
        int frame_height = 768;
        // The window's first inner size; the frame's size when 0.
        int window_width = 0;
        int window_height = 0;
    };

    // When this environment variable is set, the time of the first presented frame is printed
    // to stderr (seconds since 1970, to the microsecond), for start-up measurements.
    static constexpr const char* kReportFirstFrame = "VARNMOOR_REPORT_FIRST_FRAME";

    // Opens the window, hidden until the first frame is presented; null (and `error` set when
    // given) when SDL or the window cannot start.
    static std::unique_ptr<SdlBackend> create(const Options& options, std::string* error = nullptr);
    static std::unique_ptr<SdlBackend> create() { return create(Options{}); }
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    int64_t now_ms() override;
    bool poll(InputEvent& event) override;
    void wait_until(int64_t until_ms) override;
    void present(const render::Bitmap& frame) override;
    void set_cursor(const Cursor& cursor) override;
    render::Point mouse_position() override;
    void beep(int frequency_hz, int duration_ms) override;
    void set_full_screen(bool full_screen) override;

    // What the window shows now, as drawn into its back buffer from the last presented frame:
    // the window's full inner area with its bars. Nothing when the renderer cannot read back.
    std::optional<render::Bitmap> read_window_pixels();
    // The renderer's drawing area in pixels, and where the frame lies in it.
    render::Point output_size() const;
    const FrameView& view() const { return m_view; }
    SDL_Window* window() const { return m_window.get(); }

private:
    struct Deleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
        void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    };
    template <class T>
    using Owned = std::unique_ptr<T, Deleter>;

    bool open(const Options& options, std::string& error);
    // The software renderer when the window has a pixel buffer of its own, else an accelerated
    // one. False when there is neither.
    bool create_renderer();
    // Prints when the first frame was shown, for start-up measurements.
    static void report_first_frame();
    // Translates one SDL event; false for events the game does not see (handled here).
    bool translate(const SDL_Event& sdl, InputEvent& event);
    // Draws the frame texture with its bars into the back buffer.
    void draw();
    void refit();
    render::Point window_to_frame(int x, int y) const;

    bool m_video = false;  // this object holds a reference on SDL's video subsystem
    Owned<SDL_Window> m_window;
    Owned<SDL_Renderer> m_renderer;
    Owned<SDL_Texture> m_texture;
    FrameView m_view{1024, 768};
    int m_frame_w = 1024;
    int m_frame_h = 768;
    bool m_has_frame = false;
    bool m_shown = false;  // the window is hidden until the first frame
    // The window's size before it went full screen, given back when it leaves it: without a
    // window manager nobody else restores it.
    int m_windowed_w = 0;
    int m_windowed_h = 0;
    bool m_report_first_frame = false;

    // The system cursors, made on first use and kept for the run. The picture cursor lives
    // while it is shown; a copy of its picture tells whether a new request is the same cursor.
    Owned<SDL_Cursor> m_system_cursors[4];
    Owned<SDL_Cursor> m_picture_cursor;
    render::Bitmap m_picture_shown;
    int m_picture_hot_x = 0, m_picture_hot_y = 0;
    SDL_Cursor* m_current_cursor = nullptr;

    TonePlayer m_tones;
};

}  // namespace platform::backend
