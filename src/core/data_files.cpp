#include "core/data_files.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "core/game.h"
#include "core/log.h"
#include "core/notices.h"
#include "platform/files/data_folder.h"
#include "platform/files/game_path.h"
#include "platform/files/text_file.h"

namespace core {

namespace {

// Little-endian fields at fixed offsets, whatever the machine's own order.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : m_bytes(bytes) {}

    int16_t integer(std::size_t offset) const {
        const auto low = static_cast<uint8_t>(m_bytes[offset]);
        const auto high = static_cast<uint8_t>(m_bytes[offset + 1]);
        return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
    float single(std::size_t offset) const {
        uint32_t bits = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            bits |= static_cast<uint32_t>(static_cast<uint8_t>(m_bytes[offset + i])) << (8 * i);
        }
        return std::bit_cast<float>(bits);
    }
    std::string_view text(std::size_t offset, std::size_t size) const {
        return m_bytes.substr(offset, size);
    }

private:
    std::string_view m_bytes;
};

class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : m_out(out) {}

    void integer(int16_t value) {
        const auto bits = static_cast<uint16_t>(value);
        m_out.push_back(static_cast<char>(bits & 0xFF));
        m_out.push_back(static_cast<char>(bits >> 8));
    }
    void single(float value) {
        const auto bits = std::bit_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) m_out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
    void text(std::string_view fixed) { m_out.append(fixed); }
    void zeros(std::size_t count) { m_out.append(count, '\0'); }

private:
    std::string& m_out;
};

// The four truth values and the reserved word in file order, -1 for true.
int16_t truth(bool value) {
    return value ? -1 : 0;
}

void file_error(Game& game, std::string_view log_text, const std::string& notice) {
    game.program_log().error(log_text);
    Show_File_Error(game, notice);
}

std::filesystem::path install_file(const Game& game, std::string_view game_path) {
    if (game.install_folder().empty()) return {};
    return platform::files::map_game_path(game.install_folder(), game_path);
}

std::filesystem::path preferences_path(const Game& game) {
    if (game.data_folder().empty()) return {};
    return platform::files::map_game_path(game.data_folder(), "\\Data\\Preferences.dat");
}

std::optional<std::string> read_exact(const std::filesystem::path& path, std::size_t size) {
    if (path.empty()) return std::nullopt;
    std::optional<std::string> bytes = platform::files::read_file(path);
    if (!bytes || bytes->size() != size) return std::nullopt;
    return bytes;
}

}  // namespace

std::string Aircraft_File_Bytes(const GameState& state) {
    std::string out;
    out.reserve(kAircraftFileSize);
    RecordWriter w(out);
    for (int code : kAircraftTypeCodes) {
        const Aircraft_Type& type = state.Aircraft_Types[code];
        w.text(type.Name.view());
        w.text(type.Image.view());
        w.integer(type.Category);
        w.integer(type.Max_Range);
        w.integer(type.Full_Load_Range);
        w.integer(type.Side);
        w.integer(type.Speed);
        w.zeros(2);
        w.single(type.Max_Bomb_Load);
        w.single(type.Min_Bomb_Load);
        w.integer(type.Main_Guns);
        w.integer(type.Oblique_Guns);
        w.integer(type.Defensive_Guns);
        w.integer(type.EW);
        w.zeros(6);
        w.integer(type.Available_Turn);
        w.integer(type.Base_Type);
    }
    return out;
}

bool Read_Aircraft_File_Bytes(GameState& state, std::string_view bytes) {
    if (bytes.size() != kAircraftFileSize) return false;
    for (int code : kAircraftTypeCodes) {
        const RecordReader r(bytes.substr(static_cast<std::size_t>(code - 1) * kAircraftRecordSize,
                                          kAircraftRecordSize));
        Aircraft_Type& type = state.Aircraft_Types[code];
        type.Name = r.text(0, 20);
        type.Image = r.text(20, 40);
        type.Category = r.integer(60);
        type.Max_Range = r.integer(62);
        type.Full_Load_Range = r.integer(64);
        type.Side = r.integer(66);
        type.Speed = r.integer(68);
        type.Max_Bomb_Load = r.single(72);
        type.Min_Bomb_Load = r.single(76);
        type.Main_Guns = r.integer(80);
        type.Oblique_Guns = r.integer(82);
        type.Defensive_Guns = r.integer(84);
        type.EW = r.integer(86);
        type.Available_Turn = r.integer(94);
        type.Base_Type = r.integer(96);
    }
    return true;
}

bool Write_Aircraft_File(const GameState& state, const std::filesystem::path& path) {
    return platform::files::write_file_atomic(path, Aircraft_File_Bytes(state));
}

std::string Events_File_Bytes(const GameState& state) {
    std::string out;
    out.reserve(kEventsFileSize);
    RecordWriter w(out);
    w.integer(state.Events_CP);
    for (int i : kWeekEvents) {
        const Week_Event& event = state.Week_Events[i];
        w.integer(event.Side);
        w.integer(event.Value);
        w.text(event.Message.view());
        w.integer(event.Kind);
    }
    return out;
}

bool Read_Events_File_Bytes(GameState& state, std::string_view bytes) {
    if (bytes.size() != kEventsFileSize) return false;
    state.Events_CP = RecordReader(bytes).integer(0);
    for (int i : kWeekEvents) {
        const RecordReader r(
            bytes.substr(2 + static_cast<std::size_t>(i - 1) * kEventRecordSize, kEventRecordSize));
        Week_Event& event = state.Week_Events[i];
        event.Side = r.integer(0);
        event.Value = r.integer(2);
        event.Message = r.text(4, 150);
        event.Kind = r.integer(154);
    }
    return true;
}

bool Write_Events_File(const GameState& state, const std::filesystem::path& path) {
    return platform::files::write_file_atomic(path, Events_File_Bytes(state));
}

bool Load_Aircraft_File(Game& game, const std::filesystem::path& path) {
    Log& log = game.program_log();
    log.step_begin("Loading Weapons File...");
    const std::optional<std::string> bytes = read_exact(path, kAircraftFileSize);
    if (!bytes) {
        file_error(game, "Could Not Load Weapons File.", "Cannot load aircraft file!");
        return false;
    }
    Read_Aircraft_File_Bytes(game.state(), *bytes);
    log.step_end("Weapons File is Loaded! <<<<<");
    log.blank_line();
    return true;
}

bool Load_Events_File(Game& game, const std::filesystem::path& path) {
    Log& log = game.program_log();
    log.step_begin("Loading Random Events File...");
    game.Current_Event = 0;
    const std::optional<std::string> bytes = read_exact(path, kEventsFileSize);
    if (!bytes) {
        file_error(game, "Could Not Load Random Events File.", "Cannot load Events file!");
        return false;
    }
    Read_Events_File_Bytes(game.state(), *bytes);
    log.step_end("Random Events File is Loaded! <<<<<");
    log.blank_line();
    return true;
}

bool Load_Preferences(Game& game, const std::filesystem::path& path) {
    Log& log = game.program_log();
    log.step_begin("Loading Game Preferences File...");
    std::error_code ec;
    const bool missing = path.empty() || !std::filesystem::exists(path, ec);
    std::optional<std::string> bytes;
    if (!missing) bytes = platform::files::read_file(path);
    // A first run has no preferences yet (and older copies of the game left an empty file):
    // the defaults stand, and nothing is worth telling the player.
    if (!missing && !(bytes && bytes->empty())) {
        if (!bytes || bytes->size() < kPreferencesSize) {
            file_error(game, "Could Not Load Game Preferences File.",
                       "Cannot load preferences file!");
            return false;
        }
        const RecordReader r(*bytes);
        game.Play_Sound = r.integer(0) != 0;
        game.Play_Game_Videos = r.integer(2) != 0;
        game.Play_Opening_Video = r.integer(4) != 0;
        game.Show_Gruppe_Ranges = r.integer(6) != 0;
        game.German_Pause = r.integer(8) != 0;
    }
    log.step_end("Game Preferences are Loaded. <<<<<");
    log.blank_line();
    return true;
}

bool Save_Preferences(Game& game, const std::filesystem::path& path) {
    Log& log = game.program_log();
    log.step_begin("Saving Game Preferences File...");
    // Without a data folder (a game that keeps nothing on disk) there is nothing to write.
    bool ok = path.empty() || platform::files::ensure_folder(path.parent_path());
    if (ok && !path.empty()) {
        // The reserved word and anything after the twelfth byte belong to the file, not to us:
        // they are written back as they were.
        std::string old = platform::files::read_file(path).value_or(std::string());
        std::string bytes;
        RecordWriter w(bytes);
        w.integer(truth(game.Play_Sound));
        w.integer(truth(game.Play_Game_Videos));
        w.integer(truth(game.Play_Opening_Video));
        w.integer(truth(game.Show_Gruppe_Ranges));
        w.integer(truth(game.German_Pause));
        if (old.size() >= kPreferencesSize) {
            bytes.append(old, 10);
        } else {
            w.integer(0);
        }
        ok = platform::files::write_file_atomic(path, bytes);
    }
    if (!ok) {
        file_error(game, "Could Not Save Game Preferences File.", "Cannot save preferences file!");
        return false;
    }
    if (game.Test_Level < 1) log.step_end("Game Preferences are Saved. <<<<<");
    log.blank_line();
    return true;
}

bool Data_File_IO(Game& game, int mode) {
    switch (mode) {
        case kLoadAircraftFile:
            return Load_Aircraft_File(game, install_file(game, "\\Data\\Aircraft.dat"));
        case kLoadEventsFile:
            return Load_Events_File(game, install_file(game, "\\Data\\Events.dat"));
        case kLoadPreferences:
            return Load_Preferences(game, preferences_path(game));
        case kSavePreferences:
            return Save_Preferences(game, preferences_path(game));
        default:
            return false;
    }
}

}  // namespace core
