// The per-user folder for logs, preferences, the war diary and saved games, and its fallbacks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::files {

// The game's own folder below whichever base is chosen.
constexpr std::string_view kDataSubfolder = "Kestrane/Varnmoor";

// An environment variable's value; nothing when it is unset or empty (the XDG rules treat both
// alike).
std::optional<std::string> environment_value(const char* name);

// The XDG choice: `$XDG_DATA_HOME/Kestrane/Varnmoor` when `xdg_data_home` is an absolute path,
// else `$HOME/.local/share/Kestrane/Varnmoor`; nothing when neither gives an absolute base.
// Relative values are ignored, as the XDG base directory rules require.
std::optional<std::filesystem::path> xdg_data_folder(
    const std::optional<std::string>& xdg_data_home, const std::optional<std::string>& home);

// The same, read from this process's environment.
std::optional<std::filesystem::path> xdg_data_folder();

// The home folder: `home` when it is an absolute path, else the one the user database gives
// for this user; nothing when neither does.
std::optional<std::filesystem::path> home_folder(const std::optional<std::string>& home);

// The fallback when the first choice cannot be used. With a home folder it is the per-user,
// persistent `<home>/.varnmoor`; only without one is it a private temporary folder (see below).
std::optional<std::filesystem::path> fallback_data_folder(
    const std::optional<std::string>& home,
    const std::optional<std::filesystem::path>& temp = std::nullopt);

// The same, read from this process's environment.
std::optional<std::filesystem::path> fallback_data_folder();

// A private temporary folder, `<temp>/varnmoor-<uid>` (`temp` the system's temporary folder
// unless given): created with mode 0700 when missing, and used only when it is a real folder
// (not a symbolic link), owned by this user and closed to everybody else. Nothing otherwise,
// since another user could have planted it to read or redirect what the game writes.
std::optional<std::filesystem::path> private_temporary_folder(
    const std::optional<std::filesystem::path>& temp = std::nullopt);

// Creates `folder` and its missing parents; true when it exists as a folder afterwards.
bool ensure_folder(const std::filesystem::path& folder, std::error_code& error);
bool ensure_folder(const std::filesystem::path& folder);

}  // namespace platform::files
