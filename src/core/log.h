// A plain-text log (the program log, the war diary, the turn log, the opponent's log) with the
// program log's line conventions. Lines end with CR LF and are also kept in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/output_file.h"

namespace core {

class Game;

enum class LogOpenMode { Replace, Append };

// One open log. Writing to a log that is not open does nothing, as the game expects of a diary
// or turn log that another step has not opened. Every line written since the log was opened is
// also kept in memory, so tests and viewers can read it back.
class Log {
public:
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    // Opens a file for output; false (and closed) when it cannot be opened or is a symbolic
    // link (a link planted in the data folder must not redirect what the game writes).
    bool open(const std::filesystem::path& path, LogOpenMode mode = LogOpenMode::Replace);
    // Opens a log that only keeps its lines in memory (no file is touched).
    void open_in_memory();
    void close();
    bool is_open() const { return m_open; }
    const std::filesystem::path& path() const { return m_path; }

    // One line, ended by CR LF in the file.
    void write_line(std::string_view line);
    // A buffered log gathers its lines and writes them to the file in large pieces: at flush(),
    // when the buffer is full and at close. Unbuffered (the default), each line is written
    // through at once, so that a log tells what happened up to a crash.
    void set_buffered(bool buffered);
    void flush();
    void blank_line() { write_line({}); }

    // A line of a kind that may come in a flood, such as the refusal of what the other computer
    // sends: the first kWholeLinesOfAKind lines of each `kind` since the log was opened are
    // written whole; of the rest only a note each kDroppedLinesPerNote lines, and one at the
    // close for those left, says how many were left out ("<kind>: 10000 more not logged (10020
    // in all)"), so that no flood can fill the disk or the memory. Kinds are named by the
    // program, never by what it received, so that there are only so many of them.
    static constexpr std::int64_t kWholeLinesOfAKind = 20;
    static constexpr std::int64_t kDroppedLinesPerNote = 10'000;
    void write_of_kind(std::string_view kind, std::string_view line);

    // The program log's marks.
    void step_begin(std::string_view text) { write_line(">>>>> " + std::string(text)); }
    void step_end(std::string_view text) { write_line("<<<<< " + std::string(text)); }
    void substep_begin(std::string_view text) { write_line(">-> " + std::string(text)); }
    void substep_end(std::string_view text) { write_line("<-< " + std::string(text)); }
    void error(std::string_view text) { write_line(" ...ERROR: " + std::string(text)); }
    void warning(std::string_view text) { write_line(" ...WARNING: " + std::string(text)); }

    // Lines written since the last open (still readable after a close).
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    // The lines of one kind written or left out since the log was opened.
    struct KindCount {
        std::int64_t lines = 0;
        std::int64_t dropped_since_note = 0;
    };
    void write_dropped_note(const std::string& kind, KindCount& count);

    platform::files::OutputFile m_file;
    std::filesystem::path m_path;
    std::vector<std::string> m_lines;
    std::string m_buffer;
    bool m_buffered = false;
    bool m_open = false;
    std::map<std::string, KindCount, std::less<>> m_kinds;
};

// The banner a run writes first: the title line between slashes, the launch time (the
// date-time group of the clock), the version line and the closing rule.
void Write_Log_Banner(Log& log, std::string_view version, std::string_view date_time_group);

// Trace lines ("** " on entry to a procedure, ">> " network steps, "Sent Msg: ", "Received: ")
// go to the program log only below test level 1.
void Log_Trace(Game& game, std::string_view line);

}  // namespace core

namespace core {

// Opens the program log as "Data/Varnmoor.log" in the data folder (creating the folder when it
// is missing), replacing the log of the run before. Without a data folder the log stays in
// memory. False when the file cannot be opened; the log then stays closed.
bool Open_Program_Log(Game& game);

}  // namespace core
