#include "platform/ui/rtf_text.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/files/cp1252.h"

namespace platform::ui {

namespace {

// Destinations whose content is not text to show.
constexpr std::array<std::string_view, 14> kHidden = {
    "fonttbl",   "colortbl",  "stylesheet",   "info",      "pict",
    "header",    "footer",    "generator",    "listtable", "listoverridetable",
    "themedata", "datastore", "latentstyles", "rsidtbl"};

bool hidden_destination(std::string_view word) {
    for (std::string_view h : kHidden)
        if (word == h) return true;
    return false;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool is_rtf(std::string_view bytes) {
    return bytes.substr(0, 5) == "{\\rtf";
}

std::string rtf_to_text(std::string_view rtf) {
    struct Group {
        bool hidden = false;
        int skip_after_unicode = 1;  // \ucN: characters standing in for each \u character
    };
    std::vector<Group> groups{Group{}};
    std::string out;
    int pending_skip = 0;  // fallback characters still to drop after a \u
    auto emit = [&](char c) {
        if (pending_skip > 0) {
            --pending_skip;
            return;
        }
        if (!groups.back().hidden) out += c;
    };
    size_t i = 0;
    while (i < rtf.size()) {
        char c = rtf[i];
        if (c == '{') {
            groups.push_back(groups.back());
            pending_skip = 0;
            ++i;
        } else if (c == '}') {
            if (groups.size() > 1) groups.pop_back();
            pending_skip = 0;
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;  // line breaks of the source are not text
        } else if (c != '\\') {
            emit(c);
            ++i;
        } else if (i + 1 >= rtf.size()) {
            ++i;
        } else {
            char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                emit(next);
                i += 2;
            } else if (next == '\'') {
                int hi = i + 2 < rtf.size() ? hex_digit(rtf[i + 2]) : -1;
                int lo = i + 3 < rtf.size() ? hex_digit(rtf[i + 3]) : -1;
                if (hi >= 0 && lo >= 0) emit(char(hi * 16 + lo));
                i += 4;
            } else if (next == '*') {
                groups.back().hidden = true;  // an optional destination this reader ignores
                i += 2;
            } else if (std::isalpha(static_cast<unsigned char>(next))) {
                size_t start = i + 1, end = start;
                while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
                    ++end;
                std::string_view word = rtf.substr(start, end - start);
                size_t num_start = end;
                if (end < rtf.size() && rtf[end] == '-') ++end;
                while (end < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[end])))
                    ++end;
                bool has_param = end > num_start;
                long param =
                    has_param
                        ? std::strtol(std::string(rtf.substr(num_start, end - num_start)).c_str(),
                                      nullptr, 10)
                        : 0;
                if (end < rtf.size() && rtf[end] == ' ')
                    ++end;  // the delimiter belongs to the word
                i = end;
                if (word == "par" || word == "line") {
                    emit('\r');
                    emit('\n');
                } else if (word == "tab") {
                    emit('\t');
                } else if (word == "uc" && has_param) {
                    groups.back().skip_after_unicode = int(param);
                } else if (word == "u" && has_param) {
                    char32_t cp = char32_t(param < 0 ? param + 65536 : param);
                    int byte = files::code_point_to_cp1252(cp);
                    if (byte >= 0) emit(char(byte));
                    pending_skip = groups.back().skip_after_unicode;
                } else if (hidden_destination(word)) {
                    groups.back().hidden = true;
                }
            } else {
                i += 2;  // control symbols such as "\~" or "\-"
            }
        }
    }
    // A document usually ends with \par before its closing brace: no empty last line.
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0)
        out.resize(out.size() - 2);
    return out;
}

}  // namespace platform::ui
