// A flown night written down as text: the combat reports, the war diary and the journal it
// left, readable in an editor and compared byte for byte with a stored copy; and the helpers
// that read, mask and compare such texts.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/text.h"

namespace simulation::testing_util {

// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the texts made now (after reading their change).
inline bool updating() {
    const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS");
    return update && std::string(update) == "1";
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A byte of the game's Windows-1252 text as UTF-8, so the stored transcript reads in an editor;
// the bytes 0x80..0x9F, which no fixture text holds, are written as escapes.
inline std::string readable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte >= 0xA0) {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// The game's bytes back from their readable form.
inline std::string from_readable(std::string_view shown) {
    std::string text;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        if ((byte == 0xC2 || byte == 0xC3) && i + 1 < shown.size()) {
            text += static_cast<char>(((byte & 0x03) << 6) | (shown[++i] & 0x3F));
        } else if (shown.substr(i, 2) == "\\x" && i + 3 < shown.size()) {
            text += static_cast<char>(std::stoi(std::string(shown.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            text += shown[i];
        }
    }
    return text;
}

// The real date and time a night may print (Date_Time_Group: "DDHHMM Mon") masked.
// Six digits, a blank and a month's three letters, standing as words of their own. Scanned by
// hand: a whole night's transcript passes through here, and a regular expression was most of
// the time of the nights flown from many seeds.
inline std::string masked(const std::string& text) {
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::string_view kMask = "DDHHMM Mon";
    const auto word = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '_';
    };
    const auto group_at = [&](std::size_t at) {
        if (at + kMask.size() > text.size()) return false;
        if (at > 0 && word(text[at - 1])) return false;
        for (std::size_t i = at; i < at + 6; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        if (text[at + 6] != ' ') return false;
        const std::string_view month(text.data() + at + 7, 3);
        if (std::find(std::begin(kMonths), std::end(kMonths), month) == std::end(kMonths))
            return false;
        const std::size_t end = at + kMask.size();
        return end == text.size() || !word(text[end]);
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (group_at(at)) {
            out += kMask;
            at += kMask.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

// The text of a combat report ("250", side, text): its third field.
inline std::string report_text(const std::string& entry) {
    std::size_t start = 0;
    for (int field = 1; field < 3; ++field) {
        start = entry.find(core::kFieldSeparator, start);
        if (start == std::string::npos) return {};
        ++start;
    }
    const std::size_t end = entry.find(core::kFieldSeparator, start);
    return entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The first line where two texts differ, numbered from 1, with both versions.
inline std::string first_difference(const std::string& made, const std::string& stored) {
    std::istringstream a(made);
    std::istringstream b(stored);
    std::string line_a;
    std::string line_b;
    for (int number = 1;; ++number) {
        const bool more_a = static_cast<bool>(std::getline(a, line_a));
        const bool more_b = static_cast<bool>(std::getline(b, line_b));
        if (!more_a && !more_b) return "the texts differ only in their last line's end";
        if (more_a != more_b || line_a != line_b) {
            return "line " + std::to_string(number) +
                   ":\n  made:   " + (more_a ? line_a : "(end)") +
                   "\n  stored: " + (more_b ? line_b : "(end)");
        }
    }
}

// What a night left, as the transcript keeps it.
struct Night_Record {
    // The three sections: combat reports, the war diary, the journal.
    std::string transcript;
    std::vector<std::string> reports;
    std::vector<std::string> diary;
    // Every line of the diary file ended in CR LF, as the game writes its text files.
    bool diary_crlf = true;
};

// The combat reports and whole journal of the game's replay list and its war diary file, each
// line readable and with the real date masked.
inline Night_Record Record_Night(const core::Game& game) {
    Night_Record night;
    const std::string report_type = core::Combat_Report_Message("").substr(0, 4);
    std::string reports_text;
    std::string journal_text;
    for (int i = 1; i <= game.Replay_Count; ++i) {
        const std::string& entry = game.Replay_List[static_cast<std::size_t>(i)];
        journal_text += masked(readable(entry)) + "\n";
        if (entry.rfind(report_type, 0) != 0) continue;
        const std::string text = report_text(entry);
        night.reports.push_back(text);
        reports_text += masked(readable(text)) + "\n";
    }
    // The diary's lines end in CR LF as the game writes them; the transcript keeps plain lines.
    const std::string diary = read_file(game.data_folder() / "Data" / "Radio.txt");
    std::string diary_text;
    std::istringstream lines(diary);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.back() != '\r') night.diary_crlf = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        night.diary.push_back(line);
        diary_text += masked(readable(line)) + "\n";
    }
    night.transcript = "== Combat reports ==\n" + reports_text +
                       "\n== War diary (Data/Radio.txt) ==\n" + diary_text + "\n== Journal ==\n" +
                       journal_text;
    return night;
}

}  // namespace simulation::testing_util
