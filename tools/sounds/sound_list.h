// The 43 wave files the game opens from its "sounds" folder, with what each must be like.
#pragma once

#include <array>
#include <string_view>

namespace varnmoor::sounds {

struct SoundFile {
    std::string_view name;  // as the game opens it, without ".wav"
    bool loop;              // played looping: its end must run into its start without a click
    bool quiet;             // an interface sound heard constantly: kept well below the effects
    double max_seconds;
};

inline constexpr std::array<SoundFile, 43> kSoundFiles{{
    {"1", false, false, 8},    {"2", false, false, 8},    {"3", true, false, 20},
    {"4", false, false, 4},    {"5", false, true, 1.5},   {"6", true, false, 40},
    {"7", false, false, 8},    {"8", true, false, 20},    {"9", false, false, 4},
    {"10", false, false, 6},   {"11", false, true, 1},    {"12", false, false, 5},
    {"13", false, false, 10},  {"14", false, false, 5},   {"15", false, false, 8},
    {"16", false, false, 6},   {"17", false, true, 2},    {"18", false, false, 4},
    {"19", false, false, 5},   {"20", false, false, 8},   {"21", false, false, 8},
    {"22", false, false, 6},   {"23", false, false, 8},   {"24", false, false, 4},
    {"25", false, false, 5},   {"26b", false, false, 8},  {"27", false, false, 4},
    {"28", false, false, 4},   {"29", false, false, 4},   {"30", false, false, 5},
    {"31", false, false, 4},   {"32", false, false, 4},   {"33", false, false, 4},
    {"34", false, false, 6},   {"35", false, true, 0.5},  {"36", false, false, 4},
    {"37", false, false, 4},   {"38", false, false, 5},   {"39", false, false, 5},
    {"40", false, false, 6},   {"100", false, true, 1.5}, {"101", false, true, 1.5},
    {"QRV", false, false, 60},
}};

}  // namespace varnmoor::sounds
