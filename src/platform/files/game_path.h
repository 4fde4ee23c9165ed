// Maps the game's Windows-style relative paths ("\Data\start.qrv") onto real files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::files {

// Resolves `game_path` under `base`. Backslashes (and slashes) separate components; empty
// components, "." and leading separators are ignored. Each component is looked up in the folder
// reached so far: an exact match wins, else the first name equal ignoring ASCII case (in sorted
// order, so the choice is repeatable). From the first component that does not exist on, the
// given spelling is kept, so the result can name a file or folder that is about to be created.
// ".." components are dropped so a game path never leaves `base`.
std::filesystem::path map_game_path(const std::filesystem::path& base, std::string_view game_path);

// The inverse, for showing a path the way the game writes it: `full` relative to `base` with
// backslashes and a leading backslash ("\Saved Games\AutoSave1.btl"). A path outside `base`
// comes back whole, with its separators turned into backslashes.
std::string to_game_path(const std::filesystem::path& base, const std::filesystem::path& full);

// `path` when nothing stands there yet, else the first free of "<stem>-2<ext>", "<stem>-3<ext>"
// ... in its folder, so that a new file never replaces an older one of the same name.
std::filesystem::path unused_path(const std::filesystem::path& path);

// True when two names are equal ignoring ASCII case.
bool equal_ignoring_case(std::string_view a, std::string_view b);

}  // namespace platform::files
