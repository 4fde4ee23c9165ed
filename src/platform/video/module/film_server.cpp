// The film process: the game starts it for each film it opens and talks to it over the socket
// it gets as its standard input and output, so that FFmpeg's libraries and their buffers live
// here and never in the game, which holds nothing of them once the film has closed. It decodes
// one film through the FFmpeg module's table and ends when the game closes its end.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/video/film_wire.h"
#include "platform/video/module_api.h"

extern "C" const VarnmoorVideoModule* varnmoor_video_module();

namespace {

namespace wire = platform::video::film_wire;

constexpr int kIn = 0;
constexpr int kOut = 1;

bool read_all(void* data, std::size_t size) {
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = ::read(kIn, at, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        size -= std::size_t(got);
    }
    return true;
}

bool write_all(const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(kOut, at, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        at += put;
        size -= std::size_t(put);
    }
    return true;
}

template <typename T>
bool put(T value) {
    return write_all(&value, sizeof value);
}

template <typename T>
bool get(T& value) {
    return read_all(&value, sizeof value);
}

bool put_string(const std::string& text) {
    const std::string cut = text.substr(0, wire::kMostText);
    return put(uint32_t(cut.size())) && write_all(cut.data(), cut.size());
}

// A line of the library's messages goes to the game at once, ahead of the answer it belongs to.
void log_line(void* /*context*/, const char* line) {
    if (put(wire::kLogLine)) put_string(line);
}

struct Film {
    const VarnmoorVideoModule* api = nullptr;
    void* decoder = nullptr;

    ~Film() { close(); }
    void close() {
        if (decoder != nullptr) api->close(decoder);
        decoder = nullptr;
    }

    bool open() {
        uint32_t length = 0;
        if (!get(length) || length > wire::kMostText) return false;
        std::string path(length, '\0');
        if (!read_all(path.data(), length)) return false;
        close();
        char why[256] = {};
        decoder = api->open(path.c_str(), why, int(sizeof why), &log_line, nullptr);
        if (decoder == nullptr) return put(wire::kReply) && put(int32_t(0)) && put_string(why);
        int width = 0, height = 0, frames = 0, fps = 0;
        api->info(decoder, &width, &height, &frames, &fps);
        const int16_t* samples = nullptr;
        int64_t count = 0;
        int rate = 0, channels = 0;
        api->sound(decoder, &samples, &count, &rate, &channels);
        if (samples == nullptr) count = 0;
        return put(wire::kReply) && put(int32_t(1)) && put(int32_t(width)) &&
               put(int32_t(height)) && put(int32_t(frames)) && put(int32_t(fps)) &&
               put(int32_t(rate)) && put(int32_t(channels)) && put(count) &&
               write_all(samples, std::size_t(count) * sizeof(int16_t));
    }

    bool next() {
        const int32_t result = decoder != nullptr ? api->decode_next(decoder) : 0;
        return put(wire::kReply) && put(result);
    }

    bool frame(std::vector<uint32_t>& pixels) {
        int32_t width = 0, height = 0;
        if (!get(width) || !get(height)) return false;
        const bool fits =
            width > 0 && height > 0 && width <= wire::kMostSide && height <= wire::kMostSide;
        if (fits) pixels.resize(std::size_t(width) * std::size_t(height));
        const bool made =
            fits && decoder != nullptr && api->frame(decoder, pixels.data(), width, height) == 1;
        if (!made) return put(wire::kReply) && put(int32_t(0));
        return put(wire::kReply) && put(int32_t(1)) &&
               write_all(pixels.data(), pixels.size() * sizeof(uint32_t));
    }
};

}  // namespace

int main() {
    Film film;
    film.api = varnmoor_video_module();
    if (film.api == nullptr || film.api->version != kVideoModuleVersion) return 1;
    std::vector<uint32_t> pixels;
    uint8_t request = 0;
    while (get(request)) {
        bool going = false;
        switch (request) {
            case wire::kOpen:
                going = film.open();
                break;
            case wire::kNext:
                going = film.next();
                break;
            case wire::kFrame:
                going = film.frame(pixels);
                break;
            default:
                break;
        }
        if (!going) break;
    }
    return 0;
}
