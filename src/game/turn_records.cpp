#include "game/turn_records.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/game.h"
#include "core/game_identity.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/save_game_text.h"
#include "platform/files/data_folder.h"
#include "platform/files/text_file.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFlownExtension = ".flown";
constexpr const char* kNightStartExtension = ".night";
// The name the night's start names itself by, as the automatic save at the night's start does.
constexpr const char* kNightStartName = "AutoSave1.btl";
// A flown record holds the week on its first line and the count of the night's starts on its
// second (a record kept before the count was holds the week alone).
constexpr std::size_t kFlownRecordBytes = 16;

fs::path records_folder(const core::Game& game) {
    return game.data_folder() / kTurnRecordsFolder;
}

const char* handed_over_extension(int side) {
    return side == core::kGerman ? ".njg" : ".raf";
}

fs::path record_path(const core::Game& game, std::string_view identity, const char* extension) {
    return records_folder(game) / (std::string(identity) + extension);
}

bool write_record(core::Game& game, const fs::path& path, std::string_view bytes) {
    if (platform::files::ensure_folder(path.parent_path()) &&
        platform::files::write_file_atomic(path, bytes)) {
        return true;
    }
    game.program_log().error("The e-mail game's record " + path.string() + " cannot be written");
    return false;
}

// The player's side, and whether the game can be recorded for it.
bool recordable(const core::Game& game) {
    return Keeps_Turn_Records(game) && core::Is_Game_Identity(game.Game_Identity) &&
           (game.Player_Side == core::kBritish || game.Player_Side == core::kGerman);
}

}  // namespace

std::string Night_Start_File_Name(std::string_view identity) {
    return std::string(kTurnRecordsFolder) + "/" + std::string(identity) + kNightStartExtension;
}

bool Keeps_Turn_Records(const core::Game& game) {
    return !game.data_folder().empty();
}

std::optional<TurnRecord> Read_Turn_Record(const core::Game& game, std::string_view identity,
                                           int side) {
    if (!Keeps_Turn_Records(game) || !core::Is_Game_Identity(identity)) return std::nullopt;
    TurnRecord record;
    record.handed_over = platform::files::read_file(
        record_path(game, identity, handed_over_extension(side)), core::kMaxGameFileBytes);
    if (side == core::kGerman) {
        const std::optional<std::string> flown = platform::files::read_file(
            record_path(game, identity, kFlownExtension), kFlownRecordBytes);
        // Anything but a week of the campaign is no record of a night.
        const double week = flown ? core::Val(*flown) : 0;
        if (week >= 1 && week <= core::kCampaignWeeks.last) {
            record.flown_week = static_cast<int>(week);
            record.night_starts = 1;
            const std::size_t second = flown->find('\n');
            const double starts =
                second == std::string::npos ? 0 : core::Val(flown->substr(second + 1));
            if (starts >= 1 && starts <= INT16_MAX) record.night_starts = static_cast<int>(starts);
        }
        if (record.flown_week != 0) {
            record.night_start = platform::files::read_file(
                record_path(game, identity, kNightStartExtension), core::kMaxGameFileBytes);
        }
    }
    if (!record.handed_over && record.flown_week == 0) return std::nullopt;
    return record;
}

bool Keeps_Any_Turn_Record(const core::Game& game, int side) {
    if (!Keeps_Turn_Records(game)) return false;
    std::error_code error;
    for (fs::directory_iterator it(records_folder(game), error), end; !error && it != end;
         it.increment(error)) {
        const std::string extension = it->path().extension().string();
        if (extension == handed_over_extension(side)) return true;
        if (side == core::kGerman && extension == kFlownExtension) return true;
    }
    return false;
}

void Record_Turn_Handed_Over(core::Game& game, std::string_view text) {
    if (!recordable(game)) return;
    write_record(
        game, record_path(game, game.Game_Identity, handed_over_extension(game.Player_Side)), text);
}

void Record_Night_Started(core::Game& game) {
    if (!recordable(game) || game.Player_Side != core::kGerman) return;
    const std::optional<TurnRecord> before =
        Read_Turn_Record(game, game.Game_Identity, core::kGerman);
    int starts = 1;
    if (before && before->flown_week == game.Current_Week) {
        starts = std::min<int>(before->night_starts + 1, INT16_MAX);
    }
    game.Night_Starts = static_cast<int16_t>(starts);
    // The start first: a week recorded as flown always has the start it was flown from.
    const core::RandomState generator = game.random().state();
    const std::string start =
        core::Game_File_Text(game.state(), kNightStartName, nullptr, &generator);
    write_record(game, record_path(game, game.Game_Identity, kNightStartExtension), start);
    write_record(game, record_path(game, game.Game_Identity, kFlownExtension),
                 std::to_string(game.Current_Week) + "\r\n" + std::to_string(starts) + "\r\n");
}

void Record_Night_Handed_Over(core::Game& game) {
    if (!recordable(game) || game.Player_Side != core::kGerman) return;
    const fs::path path = record_path(game, game.Game_Identity, kNightStartExtension);
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        game.program_log().error("The e-mail game's record " + path.string() +
                                 " cannot be removed");
    }
}

std::optional<int> Latest_German_Game_Week(const core::Game& game) {
    if (!Keeps_Turn_Records(game)) return std::nullopt;
    std::optional<int> week;
    fs::file_time_type latest{};
    std::error_code error;
    for (fs::directory_iterator it(records_folder(game), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension().string() != kFlownExtension) continue;
        std::error_code time_error;
        const fs::file_time_type written = fs::last_write_time(it->path(), time_error);
        if (time_error || (week && written < latest)) continue;
        const std::optional<TurnRecord> record =
            Read_Turn_Record(game, it->path().stem().string(), core::kGerman);
        if (!record || record->flown_week == 0) continue;
        week = record->flown_week;
        latest = written;
    }
    return week;
}

}  // namespace game
