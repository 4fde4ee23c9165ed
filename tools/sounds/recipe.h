// A sound recipe: the header line and its layers, parsed from a readable text file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "generators.h"

namespace varnmoor::sounds {

// One layer: a source shaped by modifiers, placed in time, perhaps repeated.
struct Layer {
    double at = 0.0;      // start, seconds
    double length = 1.0;  // seconds rendered for each repeat
    double gain_db = 0.0;
    double pan = 0.0;  // -1 left .. 1 right, stereo sounds only
    int repeat = 1;
    double every = 0.0;   // seconds between repeats
    double jitter = 0.0;  // random shift of each repeat, seconds either way
    double vary = 0.0;    // random frequency change of each repeat, as a fraction
    double gain_jitter_db = 0.0;
    std::unique_ptr<Source> source;
    std::vector<std::unique_ptr<Modifier>> modifiers;
    int line = 0;
};

struct Recipe {
    std::string name;  // the file name the game opens, without ".wav"
    int rate = 22050;
    int channels = 1;
    double length = 1.0;  // seconds
    std::uint64_t seed = 1;
    double peak_db = -3.0;      // the level the loudest sample is brought to
    double loop_crossfade = 0;  // seconds; above 0 makes a seamless loop
    std::vector<Layer> layers;
};

// Parses recipe text; `where` names the file in error messages. Throws RecipeError.
Recipe parse_recipe(const std::string& text, const std::string& name, const std::string& where);
Recipe load_recipe(const std::filesystem::path& path);

}  // namespace varnmoor::sounds
