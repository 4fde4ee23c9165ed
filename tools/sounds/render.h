// Renders a recipe into a finished wave: mixing, DC removal, loop seams, fades and levels.
#pragma once

#include "recipe.h"
#include "wav.h"

namespace varnmoor::sounds {

// One signal per channel, before conversion to 16-bit.
struct Rendered {
    int rate = 22050;
    std::vector<Signal> channels;
};

Rendered render_recipe(const Recipe& recipe);

// Joins a loop's overrun (the samples past `frames`) into its head with an equal-power
// crossfade, so that the last sample flows into the first as if the sound went on.
void close_loop(Signal& s, std::size_t frames, std::size_t crossfade);

// Brings the loudest sample of all channels to `peak_db` and converts to interleaved 16-bit.
WavData to_wav(const Rendered& r, double peak_db);

}  // namespace varnmoor::sounds
