// The picture manifest: every picture the game shows, with its size and how it is drawn.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

// How the game reaches a picture: by resource number, by resource name, or by a file path.
enum class PictureKind { Numbered, Named, File };

struct PictureEntry {
    std::string picture;  // "104", "QRV_SKIN" or "\icons\city.bmp", as in the manifest
    PictureKind kind = PictureKind::Numbered;
    int number = 0;  // for Numbered
    int width = 0;
    int height = 0;
    std::string art;      // painter[:detail...]
    std::string state;    // normal, pressed, disabled or "-"
    std::string caption;  // "" when the manifest says "-"
    std::string window;
    std::string shows;

    // The art field split at ':' ("symbol-button:brit:next" -> {"symbol-button", "brit", "next"}).
    std::vector<std::string> art_parts() const;
};

// Reads the manifest table; throws std::runtime_error naming the line on any malformed row,
// a duplicate picture or a size out of range, so a typo fails the build instead of a picture.
std::vector<PictureEntry> read_manifest(const std::filesystem::path& path);
std::vector<PictureEntry> parse_manifest(std::string_view text);

// Where the generator writes an entry under the install folder. Numbered and named pictures go
// to resources/<key>.png, the name the resource store asks for; files keep their path with the
// backslashes turned into folders.
std::filesystem::path output_path(const std::filesystem::path& game_dir, const PictureEntry& e);

}  // namespace pictures
