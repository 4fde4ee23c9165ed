#include "platform/audio/audio_device.h"

namespace platform::audio {

std::string_view to_string(LoadError error) {
    switch (error) {
        case LoadError::None:
            return "no error";
        case LoadError::DeviceClosed:
            return "the audio device is not open";
        case LoadError::FileMissing:
            return "the file cannot be opened";
        case LoadError::NotAWave:
            return "the file is not a readable wave file";
        case LoadError::UnknownBuffer:
            return "no such sound buffer";
        case LoadError::NoChannel:
            return "no mixer channel left for the sound";
    }
    return "unknown error";
}

}  // namespace platform::audio
