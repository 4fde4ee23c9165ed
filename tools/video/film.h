// Makes one film from its manifest entry: the scene drawn frame by frame, the track synthesised,
// both encoded into the install folder's "video/".
#pragma once

#include <filesystem>

#include "encoder.h"
#include "manifest.h"
#include "platform/render/font.h"
#include "scene.h"

namespace films {

// The track of a film from its recipe (<stem>.sound): 44100 Hz stereo, exactly the film's length,
// its loudest sample at the recipe's peak. Throws when the recipe disagrees with the manifest.
Track make_track(const FilmEntry& film, const std::filesystem::path& content_dir);

// The scene of a film from <stem>.scene.
Scene make_scene(const FilmEntry& film, const std::filesystem::path& content_dir,
                 platform::render::FontCache* fonts);

// Draws, synthesises and encodes the film into out_dir / film.file.
void make_film(const FilmEntry& film, const std::filesystem::path& content_dir,
               const std::filesystem::path& out_dir, platform::render::FontCache* fonts);

}  // namespace films
