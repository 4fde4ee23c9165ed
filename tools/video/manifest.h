// The films' manifest: every film the game plays, its size, length, clip ids and subject.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace films {

struct FilmEntry {
    std::string file;  // "RAFTakeoff.wmv", the name under the install folder's "video/"
    int width = 0;
    int height = 0;
    double length = 0.0;   // seconds
    std::vector<int> ids;  // the clip ids that play it; empty for the opening
    std::string subject;

    // The file name without ".wmv": the stem of its scene and track files.
    std::string stem() const;
    // Frames at 25 a second, enough to cover the whole length.
    int frame_count() const;
};

// Reads the tab-separated manifest; throws std::runtime_error naming the line on a malformed row,
// an odd size, a duplicate file or id.
std::vector<FilmEntry> parse_manifest(std::string_view text);
std::vector<FilmEntry> read_manifest(const std::filesystem::path& path);

}  // namespace films
