// The binary data files: aircraft types and weekly events of the install folder, and the
// player's preferences in the data folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace core {

class Game;
struct GameState;

// Modes of Data_File_IO, the only ones the game uses.
inline constexpr int kLoadAircraftFile = 3;
inline constexpr int kLoadEventsFile = 6;
inline constexpr int kLoadPreferences = 12;
inline constexpr int kSavePreferences = 13;

// 75 records of 98 bytes; a leading 16-bit value and 15 records of 156 bytes; six 16-bit values.
inline constexpr std::size_t kAircraftRecordSize = 98;
inline constexpr std::size_t kAircraftFileSize = 75 * kAircraftRecordSize;
inline constexpr std::size_t kEventRecordSize = 156;
inline constexpr std::size_t kEventsFileSize = 2 + 15 * kEventRecordSize;
inline constexpr std::size_t kPreferencesSize = 12;

// Loads or saves one file by mode on its usual path ("\Data\Aircraft.dat" and "\Data\Events.dat"
// of the install folder, "\Data\Preferences.dat" of the data folder). Returns whether it worked;
// a failure has already been logged and shown as the file-error notice.
bool Data_File_IO(Game& game, int mode);

// The same jobs on given paths, for the start-up, the options dialog and the content tools.
// The aircraft and events files are opened read-only; a missing file or one whose size is not
// exactly the format's loads nothing. A missing (or empty) preferences file keeps the current
// values without a word; a shorter one is refused. Saving the preferences rewrites only the
// first 12 bytes and keeps the reserved word already in the file.
bool Load_Aircraft_File(Game& game, const std::filesystem::path& path);
bool Load_Events_File(Game& game, const std::filesystem::path& path);
bool Load_Preferences(Game& game, const std::filesystem::path& path);
bool Save_Preferences(Game& game, const std::filesystem::path& path);

// The files' bytes from the state, and the state from the bytes (false, and nothing changed,
// when the size is wrong). Writers replace the file whole, through a temporary file.
std::string Aircraft_File_Bytes(const GameState& state);
bool Read_Aircraft_File_Bytes(GameState& state, std::string_view bytes);
bool Write_Aircraft_File(const GameState& state, const std::filesystem::path& path);
std::string Events_File_Bytes(const GameState& state);
bool Read_Events_File_Bytes(GameState& state, std::string_view bytes);
bool Write_Events_File(const GameState& state, const std::filesystem::path& path);

}  // namespace core
