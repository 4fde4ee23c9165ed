#include "platform/video/ffmpeg_player.h"

#include <dlfcn.h>

#include <array>
#include <system_error>

#include "platform/video/film_process.h"
#include "platform/video/film_wire.h"
#include "platform/video/module_api.h"
#include "platform/video/null_player.h"

namespace platform::video {

// A film opened through the module's table.
class FfmpegPlayer final : public VideoPlayer {
public:
    explicit FfmpegPlayer(std::shared_ptr<VideoModuleHandle> module)
        : m_module(std::move(module)),
          m_api(static_cast<const VarnmoorVideoModule*>(m_module->m_table)) {}
    ~FfmpegPlayer() override { close(); }

    bool open(const std::filesystem::path& file, std::string& error) override {
        close();
        std::array<char, 256> why{};
        m_log_lines = 0;
        m_decoder = m_api->open(file.c_str(), why.data(), int(why.size()),
                                m_log ? &FfmpegPlayer::log_line : nullptr, this);
        if (m_decoder == nullptr) {
            error = why.data();
            return false;
        }
        m_api->info(m_decoder, &m_info.width, &m_info.height, &m_info.frame_count,
                    &m_info.frames_per_second);
        const int16_t* samples = nullptr;
        int64_t count = 0;
        m_api->sound(m_decoder, &samples, &count, &m_sound.rate, &m_sound.channels);
        m_sound.samples.assign(samples, samples + count);
        return true;
    }
    void close() override {
        if (m_decoder != nullptr) m_api->close(m_decoder);
        m_decoder = nullptr;
        m_frame_number = -1;
        m_info = {};
        m_sound = {};
    }
    bool is_open() const override { return m_decoder != nullptr; }
    VideoInfo info() const override { return m_info; }
    bool decode_next() override {
        if (m_decoder == nullptr || m_api->decode_next(m_decoder) != 1) return false;
        ++m_frame_number;
        return true;
    }
    int frame_number() const override { return m_frame_number; }
    bool frame(render::Bitmap& out) override {
        if (m_decoder == nullptr || m_frame_number < 0 || out.empty()) return false;
        return m_api->frame(m_decoder, out.data(), out.width(), out.height()) == 1;
    }
    const SoundTrack& sound() const override { return m_sound; }
    std::string name() const override { return "ffmpeg"; }
    void set_log(LogSink sink) override { m_log = std::move(sink); }

private:
    // A damaged film can have the library complain at every frame: the first lines tell what
    // is wrong, the rest would only bury the log.
    static constexpr int kMostLogLinesPerFilm = 20;

    static void log_line(void* context, const char* line) {
        auto* player = static_cast<FfmpegPlayer*>(context);
        if (!player->m_log || player->m_log_lines > kMostLogLinesPerFilm) return;
        ++player->m_log_lines;
        player->m_log(player->m_log_lines > kMostLogLinesPerFilm
                          ? std::string("(more messages of this film left out)")
                          : std::string(line));
    }

    std::shared_ptr<VideoModuleHandle> m_module;
    const VarnmoorVideoModule* m_api;
    void* m_decoder = nullptr;
    int m_frame_number = -1;
    VideoInfo m_info;
    SoundTrack m_sound;
    LogSink m_log;
    int m_log_lines = 0;
};

std::shared_ptr<VideoModuleHandle> VideoModuleHandle::load_from(const std::filesystem::path& file,
                                                                std::string& note) {
    // Once loaded, the module and the FFmpeg libraries under it stay mapped until the program
    // ends (dlclose only drops the reference): some of those libraries keep allocations in their
    // globals and register exit handlers, which unloading them would cut loose.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* error = dlerror();
        note = error != nullptr ? error : "cannot load " + file.string();
        return nullptr;
    }
    using Entry = const VarnmoorVideoModule* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(library, kVideoModuleSymbol));
    const VarnmoorVideoModule* table = entry != nullptr ? entry() : nullptr;
    if (table == nullptr || table->version != kVideoModuleVersion) {
        note = file.string() + ": not a video module of this version";
        dlclose(library);
        return nullptr;
    }
    std::shared_ptr<VideoModuleHandle> handle(new VideoModuleHandle());
    handle->m_library = library;
    handle->m_table = table;
    handle->m_file = file;
    handle->m_self = handle;
    return handle;
}

std::shared_ptr<VideoModuleHandle> VideoModuleHandle::load(std::string& note,
                                                           const std::filesystem::path& folder) {
    // Beside the program and nowhere else, as the film process (see find_film_server).
    const std::filesystem::path file = folder / kVideoModuleFile;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::exists(file, ec)) {
        note = std::string("no ") + kVideoModuleFile + " beside the program in " + folder.string();
        return nullptr;
    }
    return load_from(file, note);
}

VideoModuleHandle::~VideoModuleHandle() {
    if (m_library != nullptr) dlclose(m_library);
}

std::unique_ptr<VideoPlayer> VideoModuleHandle::make_player() {
    return std::make_unique<FfmpegPlayer>(m_self.lock());
}

std::unique_ptr<VideoPlayer> make_default_player(std::string& note,
                                                 const std::filesystem::path& folder) {
    // A process of its own for each film keeps FFmpeg out of the game; the module in the game's
    // own process is what a copy without the film process still plays with.
    if (std::filesystem::path server = find_film_server(folder); !server.empty()) {
        return std::make_unique<FilmProcessPlayer>(std::move(server));
    }
    const std::string no_server = std::string("no ") + film_wire::kFilmServerFile +
                                  " beside the program in " + folder.string();
    if (auto module = VideoModuleHandle::load(note, folder)) {
        note = no_server + "; films play through " + module->file().string();
        return module->make_player();
    }
    note = no_server + ", and " + note;
    return std::make_unique<NullPlayer>(note);
}

}  // namespace platform::video
