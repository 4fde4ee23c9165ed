#include "network/game_transfer.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "core/text.h"
#include "network/case_support.h"
#include "platform/files/game_path.h"

namespace network {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kGameFileExtension = ".btl";
// The lines of a saved game before its raid results: blocks 1 to 3, 200 units, 100 locations,
// 45 mission slots and 44 weeks.
constexpr std::size_t kLinesBeforeRaidResults = 3 + 200 + 100 + 45 + 44;
// Blocks 10, 11 and 12 (the format's mark and the random generator) follow the journal.
constexpr std::size_t kLinesAfterJournal = 3;

bool ends_with_extension(std::string_view name) {
    if (name.size() <= kGameFileExtension.size()) return false;
    const std::string_view tail = name.substr(name.size() - kGameFileExtension.size());
    return std::equal(tail.begin(), tail.end(), kGameFileExtension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

void send_transfer(core::Game& game, std::string text) {
    game.Net_Message = std::move(text);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
}

}  // namespace

bool Is_Safe_Game_File_Name(std::string_view name) {
    const std::string trimmed = core::Trim(name);
    if (trimmed.empty() || trimmed.size() > kMaxGameFileNameBytes) return false;
    if (trimmed.find_first_of("/\\:\"") != std::string::npos) return false;
    if (trimmed.find(core::kFieldSeparator) != std::string::npos) return false;
    if (trimmed.find("..") != std::string::npos) return false;
    if (std::any_of(trimmed.begin(), trimmed.end(), core::Is_Control_Byte)) return false;
    return ends_with_extension(trimmed);
}

std::string Sendable_Game_File_Name(std::string_view name) {
    const std::string trimmed = core::Trim(name);
    if (Is_Safe_Game_File_Name(trimmed)) return trimmed;
    std::string stem = trimmed;
    if (ends_with_extension(stem)) stem.resize(stem.size() - kGameFileExtension.size());
    for (char& c : stem) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = byte >= 0x20 && byte < 0x7F &&
                           std::string_view("/\\:\"").find(c) == std::string_view::npos;
        if (!plain) c = '_';
    }
    stem = core::Trim(stem);
    const std::size_t room = kMaxGameFileNameBytes - kGameFileExtension.size();
    if (stem.size() > room) stem.resize(room);
    if (stem.empty()) stem = "Game";
    std::string sendable = stem + std::string(kGameFileExtension);
    // No two dots in a row, the extension's own dot kept.
    for (std::size_t at = sendable.find(".."); at != std::string::npos; at = sendable.find("..")) {
        sendable[at] = '_';
    }
    return sendable;
}

std::filesystem::path Received_Game_Path(const core::Game& game, std::string_view name) {
    return platform::files::map_game_path(game.data_folder(), "\\Saved Games\\" + core::Trim(name));
}

void Send_Game_State(core::Game& game, const std::string& file_name) {
    if (!Network_Game(game.state())) return;
    // The file names itself, not a folder of this computer, and carries the generator, so that
    // the other computer draws from it as this one would.
    const core::RandomState generator = game.random().state();
    const std::string text =
        core::Game_File_Text(game.state(), core::Trim(file_name), nullptr, &generator);

    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(kLineEnd, start);
        if (end == std::string::npos) {
            lines.push_back(std::string_view(text).substr(start));
            break;
        }
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + kLineEnd.size();
    }
    // The journal is what lies between the raid results and the last two blocks; the raid
    // results are counted as the writer counts them.
    const auto raid_results = static_cast<std::size_t>(std::clamp<int64_t>(
        game.Raid_Result_Count, 0,
        std::min<int64_t>(static_cast<int64_t>(game.Raid_Results.size()) - 1, INT16_MAX)));
    const std::size_t journal_first = kLinesBeforeRaidResults + raid_results;
    const std::size_t journal_end =
        lines.size() >= kLinesAfterJournal ? lines.size() - kLinesAfterJournal : 0;

    send_transfer(game, core::File_Begin_Message(file_name));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool entry = (i >= journal_first && i < journal_end) ||
                           lines[i].find(core::kFieldSeparator) != std::string_view::npos;
        send_transfer(
            game, entry ? core::File_Entry_Message(lines[i]) : core::File_Line_Message(lines[i]));
    }
    send_transfer(game, core::File_End_Message());
}

bool GameFileReceiver::begin(const std::filesystem::path& target, const std::string& name) {
    m_file.abandon();
    m_name.clear();
    m_lines = 0;
    if (!m_file.begin(target)) return false;
    m_name = name;
    return true;
}

std::string GameFileReceiver::line(std::string_view text) {
    std::string reason;
    if (text.size() > kMaxGameFileLineBytes) {
        reason = "a line of " + std::to_string(text.size()) + " bytes";
    } else if (m_lines + 1 > kMaxGameFileLines) {
        reason = "more than " + std::to_string(kMaxGameFileLines) + " lines";
    } else if (m_file.size() + text.size() + kLineEnd.size() > core::kMaxGameFileBytes) {
        reason = "more than " + std::to_string(core::kMaxGameFileBytes) + " bytes";
    } else if (m_bytes_made + m_file.size() + text.size() + kLineEnd.size() >
               kMostBytesFromOtherComputer) {
        reason = "more than " + std::to_string(kMostBytesFromOtherComputer) +
                 " bytes of games from the other computer in this session";
    }
    if (reason.empty()) {
        std::string with_end;
        with_end.reserve(text.size() + kLineEnd.size());
        with_end.append(text).append(kLineEnd);
        if (m_file.append(with_end)) {
            ++m_lines;
            return {};
        }
        reason = "the line cannot be written";
    }
    m_file.abandon();
    m_name.clear();
    m_lines = 0;
    return reason;
}

bool GameFileReceiver::end() {
    const std::size_t size = m_file.size();
    const bool done = m_file.commit();
    if (done) {
        m_completed = m_name;
        ++m_files_made;
        m_bytes_made += size;
    }
    m_name.clear();
    m_lines = 0;
    return done;
}

void GameFileReceiver::reset() {
    m_file.abandon();
    m_name.clear();
    m_lines = 0;
    m_completed.clear();
    m_files_made = 0;
    m_bytes_made = 0;
}

}  // namespace network
