#include "core/log.h"

#include "core/game.h"

namespace core {

namespace {
// A buffered log writes its lines once they fill this many bytes, if not flushed before.
constexpr std::size_t kBufferBytes = 64 * 1024;
}  // namespace

Log::~Log() {
    close();
}

bool Log::open(const std::filesystem::path& path, LogOpenMode mode) {
    close();
    m_lines.clear();
    if (!m_file.open(path, mode == LogOpenMode::Append)) return false;
    m_path = path;
    m_open = true;
    return true;
}

void Log::open_in_memory() {
    close();
    m_lines.clear();
    m_open = true;
}

void Log::close() {
    for (auto& [kind, count] : m_kinds) {
        if (count.dropped_since_note > 0) write_dropped_note(kind, count);
    }
    m_kinds.clear();
    flush();
    m_file.close();
    m_path.clear();
    m_open = false;
}

void Log::write_line(std::string_view line) {
    if (!m_open) return;
    m_lines.emplace_back(line);
    if (!m_file.is_open()) return;
    if (!m_buffered) {
        m_file.write(std::string(line) + "\r\n");
        return;
    }
    m_buffer.append(line);
    m_buffer.append("\r\n");
    if (m_buffer.size() >= kBufferBytes) flush();
}

void Log::write_of_kind(std::string_view kind, std::string_view line) {
    if (!m_open) return;
    auto found = m_kinds.find(kind);
    if (found == m_kinds.end()) found = m_kinds.emplace(std::string(kind), KindCount{}).first;
    KindCount& count = found->second;
    ++count.lines;
    if (count.lines <= kWholeLinesOfAKind) {
        write_line(line);
        return;
    }
    if (++count.dropped_since_note >= kDroppedLinesPerNote) write_dropped_note(found->first, count);
}

void Log::write_dropped_note(const std::string& kind, KindCount& count) {
    write_line(kind + ": " + std::to_string(count.dropped_since_note) + " more not logged (" +
               std::to_string(count.lines) + " in all)");
    count.dropped_since_note = 0;
}

void Log::set_buffered(bool buffered) {
    if (!buffered) flush();
    m_buffered = buffered;
}

void Log::flush() {
    if (!m_buffer.empty() && m_file.is_open()) m_file.write(m_buffer);
    m_buffer.clear();
}

void Write_Log_Banner(Log& log, std::string_view version, std::string_view date_time_group) {
    const std::string slashes(26, '/');
    log.write_line(slashes + " Varnmoor Log File " + slashes);
    log.blank_line();
    log.write_line("Program launched at " + std::string(date_time_group));
    log.write_line(version);
    log.blank_line();
    log.write_line(std::string(82, '/'));
    log.blank_line();
}

void Log_Trace(Game& game, std::string_view line) {
    if (game.Test_Level < 1) game.program_log().write_line(line);
}

}  // namespace core

namespace core {

bool Open_Program_Log(Game& game) {
    if (game.data_folder().empty()) {
        game.program_log().open_in_memory();
        return true;
    }
    const auto folder = game.data_folder() / "Data";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return game.program_log().open(folder / "Varnmoor.log", LogOpenMode::Replace);
}

}  // namespace core
