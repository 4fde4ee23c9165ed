#include "params.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace varnmoor::sounds {

double Range::at(double t) const {
    if (from == to) return from;
    if (t <= 0.0) return from;
    if (t >= 1.0) return to;
    if (from > 0.0 && to > 0.0) return from * std::pow(to / from, t);
    return from + (to - from) * t;
}

Params::Params(std::string where, const std::string& rest) : m_where(std::move(where)) {
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
        if (i >= rest.size()) break;
        std::string token;
        bool quoted = false;
        while (i < rest.size() && (quoted || (rest[i] != ' ' && rest[i] != '\t'))) {
            if (rest[i] == '"') {
                quoted = !quoted;
            } else {
                token += rest[i];
            }
            ++i;
        }
        if (quoted) fail("unclosed quote");
        const auto eq = token.find('=');
        if (eq == std::string::npos) {
            m_positional.push_back(token);
        } else {
            const std::string key = token.substr(0, eq);
            if (key.empty()) fail("'=' without a name before it");
            if (!m_values.emplace(key, token.substr(eq + 1)).second) {
                fail("'" + key + "' given twice");
            }
        }
    }
}

void Params::fail(const std::string& message) const {
    throw RecipeError(m_where + ": " + message);
}

double Params::parse_number(const std::string& key, const std::string& text) const {
    if (text.empty()) fail("'" + key + "' has no value");
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) {
        fail("'" + key + "' is not a number: " + text);
    }
    return v;
}

double Params::number(const std::string& key, double fallback) {
    m_used.insert(key);
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : parse_number(key, it->second);
}

double Params::required(const std::string& key) {
    m_used.insert(key);
    const auto it = m_values.find(key);
    if (it == m_values.end()) fail("'" + key + "' is required");
    return parse_number(key, it->second);
}

Range Params::range(const std::string& key, Range fallback) {
    m_used.insert(key);
    const auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    const auto dots = it->second.find("..");
    if (dots == std::string::npos) {
        const double v = parse_number(key, it->second);
        return {v, v};
    }
    return {parse_number(key, it->second.substr(0, dots)),
            parse_number(key, it->second.substr(dots + 2))};
}

std::string Params::word(const std::string& key, const std::string& fallback) {
    m_used.insert(key);
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

bool Params::flag(const std::string& key, bool fallback) {
    const std::string w = word(key, fallback ? "yes" : "no");
    if (w == "yes" || w == "on" || w == "1") return true;
    if (w == "no" || w == "off" || w == "0") return false;
    fail("'" + key + "' must be yes or no, not " + w);
}

void Params::finish() const {
    for (const auto& [key, value] : m_values) {
        if (m_used.count(key) == 0) fail("unknown parameter '" + key + "'");
    }
}

}  // namespace varnmoor::sounds
