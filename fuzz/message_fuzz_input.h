// How the message fuzz run reads the first byte of an input, shared with its seeds' generator: the
// lowest bit on the host or the client, the next two the kind or a turn file, the fourth whether
// the host plays the British side, the next three this computer's moment of the week, the highest
// whether the week's event, its directive and a squadron's withdrawal are awaited.
#pragma once

#include <cstdint>

#include "core/state/network.h"

namespace fuzz_input {

inline constexpr uint8_t kOnTheHost = 0x01;
inline constexpr uint8_t kBritishHost = 0x08;
inline constexpr int kMomentShift = 4;
inline constexpr uint8_t kMomentBits = 0x70;
inline constexpr uint8_t kWeekTurnAwaited = 0x80;

// The moments in the order the three bits number them: 0 is the sample game's own, planning.
inline constexpr core::NetworkMoment kMoments[] = {
    core::NetworkMoment::Planning,    core::NetworkMoment::Setting_Up, core::NetworkMoment::Planned,
    core::NetworkMoment::Night_Saved, core::NetworkMoment::Night,
};
inline constexpr int kMomentCount = sizeof(kMoments) / sizeof(kMoments[0]);

inline core::NetworkMoment Moment_Of(uint8_t how) {
    return kMoments[((how & kMomentBits) >> kMomentShift) % kMomentCount];
}

inline uint8_t Moment_Bits(core::NetworkMoment moment) {
    for (int i = 0; i < kMomentCount; ++i) {
        if (kMoments[i] == moment) return static_cast<uint8_t>(i << kMomentShift);
    }
    return 0;
}

}  // namespace fuzz_input
