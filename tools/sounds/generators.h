// The sources a recipe layer starts from (tones, noise, engines, voices, notes) and the
// modifiers that shape them (envelopes, filters, distortion, radio, echo, reverb).
#pragma once

#include <memory>
#include <string>

#include "dsp.h"
#include "params.h"
#include "rng.h"

namespace varnmoor::sounds {

// What one rendering of a layer needs to know besides its own parameters.
struct RenderContext {
    double rate = 22050.0;
    // Frequency factor of this repeat of the layer ("vary"), so repeated shots are not clones.
    double scale = 1.0;
    Rng rng{0};
};

class Source {
public:
    virtual ~Source() = default;
    virtual Signal render(std::size_t frames, RenderContext& ctx) const = 0;
};

class Modifier {
public:
    virtual ~Modifier() = default;
    virtual void apply(Signal& s, RenderContext& ctx) const = 0;
};

// Build a source or modifier from its command word and parameters; throws RecipeError for an
// unknown word or parameter. make_source returns null when the word is not a source, so the
// parser can try the modifiers next.
std::unique_ptr<Source> make_source(const std::string& kind, Params& p);
std::unique_ptr<Modifier> make_modifier(const std::string& kind, Params& p);

// Defined with the sequencer, which has its own file.
std::unique_ptr<Source> make_notes(Params& p);

}  // namespace varnmoor::sounds
