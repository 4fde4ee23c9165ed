// The plain C table of functions the FFmpeg module exports, so that the game and the module
// share no C++ types across dlopen.
#pragma once

#include <cstdint>

extern "C" {

// Bumped whenever a function below changes.
inline constexpr int kVideoModuleVersion = 1;

struct VarnmoorVideoModule {
    int version;
    // A decoder over `path` with its sound track decoded; null on failure, with the reason in
    // `error` (NUL-ended, at most `error_size` bytes).
    void* (*open)(const char* path, char* error, int error_size);
    void (*close)(void* decoder);
    // Width, height, frame count (0 when unknown) and frames a second.
    void (*info)(void* decoder, int* width, int* height, int* frames, int* fps);
    // 1: the next frame is decoded; 0: the end; -1: a decoding error.
    int (*decode_next)(void* decoder);
    // The frame last decoded, scaled to width x height pixels of 0xAARRGGBB; 0 on failure.
    int (*frame)(void* decoder, uint32_t* pixels, int width, int height);
    // The sound track: interleaved 16-bit samples (count = frames x channels).
    void (*sound)(void* decoder, const int16_t** samples, int64_t* count, int* rate, int* channels);
};

// The one symbol the module exports.
const VarnmoorVideoModule* varnmoor_video_module();
}

// The symbol's name, for dlsym.
inline constexpr const char* kVideoModuleSymbol = "varnmoor_video_module";
