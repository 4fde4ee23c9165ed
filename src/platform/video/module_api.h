// The plain C table of functions the FFmpeg module exports, so that the game and the module
// share no C++ types across dlopen.
#pragma once

#include <cstdint>

extern "C" {

// Bumped whenever a function below changes.
inline constexpr int kVideoModuleVersion = 2;

// Takes one line (NUL-ended, without its line end) of the library's warnings and errors.
typedef void (*VarnmoorVideoLog)(void* context, const char* line);

struct VarnmoorVideoModule {
    int version;
    // A decoder over `path` with its sound track decoded; null on failure, with the reason in
    // `error` (NUL-ended, at most `error_size` bytes). The library's own messages about this film
    // go to `log` with `log_context` (none when `log` is null), on the thread that calls.
    void* (*open)(const char* path, char* error, int error_size, VarnmoorVideoLog log,
                  void* log_context);
    void (*close)(void* decoder);
    // Width, height, frame count (0 when unknown) and frames a second (1..kMostFramesPerSecond).
    void (*info)(void* decoder, int* width, int* height, int* frames, int* fps);
    // 1: the next frame is decoded; 0: the end; -1: a decoding error.
    int (*decode_next)(void* decoder);
    // The frame last decoded, scaled to width x height pixels of 0xAARRGGBB; 0 on failure.
    int (*frame)(void* decoder, uint32_t* pixels, int width, int height);
    // The sound track: interleaved 16-bit samples (count = frames x channels), as long as the
    // film's picture and at most kMostSoundSeconds.
    void (*sound)(void* decoder, const int16_t** samples, int64_t* count, int* rate, int* channels);
};

// The one symbol the module exports.
const VarnmoorVideoModule* varnmoor_video_module();
}

// The symbol's name, for dlsym.
inline constexpr const char* kVideoModuleSymbol = "varnmoor_video_module";

// The most frames a second a film may say it has: a film cut from a longer one says exactly this
// (a thousandth of a second is its time base), and any more would make a frame last no whole
// millisecond.
inline constexpr int kMostFramesPerSecond = 1000;
// The longest sound track a film's opening decodes, whatever the film says of its length: far
// past the longest film (30 s), and about 20 MB of samples.
inline constexpr int kMostSoundSeconds = 120;

// The frames a second of a rate of `numerator` / `denominator` as the file gives it: rounded,
// held to 1..kMostFramesPerSecond; 25 when the file gives none.
inline int frames_per_second_of(int numerator, int denominator) {
    if (numerator <= 0 || denominator <= 0) return 25;
    const double rate = static_cast<double>(numerator) / denominator + 0.5;
    if (rate >= kMostFramesPerSecond) return kMostFramesPerSecond;
    return rate < 1 ? 1 : static_cast<int>(rate);
}
