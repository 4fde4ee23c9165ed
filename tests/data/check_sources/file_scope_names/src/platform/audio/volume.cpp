// The same constant in another platform library, which the fuzz build batches with the network's.
#include "platform/audio/volume.h"

namespace platform::audio {

namespace {

const int kLimit = 128;

}  // namespace

int volume_limit() {
    return kLimit;
}

}  // namespace platform::audio
