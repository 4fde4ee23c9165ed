// The FFmpeg player: the module built over Debian's FFmpeg libraries, loaded with dlopen when
// the first clip opens so that a start without clips does not pay for its libraries.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/video/film_process.h"
#include "platform/video/video_player.h"

namespace platform::video {

// The module's file name, beside the program.
inline constexpr const char* kVideoModuleFile = "varnmoor_video_ffmpeg.so";

// A loaded module; its players keep it loaded for as long as they live.
class VideoModuleHandle {
public:
    // Loads the module from `folder` (the running program's own), the one place the game looks
    // for it; null when it is not there or does not load, with the reason in `note`.
    static std::shared_ptr<VideoModuleHandle> load(
        std::string& note, const std::filesystem::path& folder = program_folder());
    static std::shared_ptr<VideoModuleHandle> load_from(const std::filesystem::path& file,
                                                        std::string& note);
    VideoModuleHandle(const VideoModuleHandle&) = delete;
    VideoModuleHandle& operator=(const VideoModuleHandle&) = delete;
    ~VideoModuleHandle();

    const std::filesystem::path& file() const { return m_file; }
    std::unique_ptr<VideoPlayer> make_player();

private:
    VideoModuleHandle() = default;
    friend class FfmpegPlayer;

    void* m_library = nullptr;
    const void* m_table = nullptr;
    std::filesystem::path m_file;
    std::weak_ptr<VideoModuleHandle> m_self;
};

// The player a media control opens its films with: the film process's, else the FFmpeg
// module's in the game's own process, or the null player when neither is there; both are looked
// for in `folder` (the running program's own) alone. `note` says what was used instead of the
// film process, and why; it is left empty when the film process plays the films.
std::unique_ptr<VideoPlayer> make_default_player(
    std::string& note, const std::filesystem::path& folder = program_folder());

}  // namespace platform::video
