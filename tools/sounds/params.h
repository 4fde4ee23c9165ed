// The words of one recipe line: key=value parameters and bare values, with checked access.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnmoor::sounds {

// A fault in a recipe, with the file and line in its message so the author can find it.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that may move across a layer: "300" stays at 300, "3000..200" glides from 3000 to 200.
struct Range {
    double from = 0.0;
    double to = 0.0;

    bool constant() const { return from == to; }
    // The value at fraction t (0..1) of the way, on a logarithmic scale when both ends are
    // positive, because pitch and filter sweeps sound even that way.
    double at(double t) const;
    Range scaled(double factor) const { return {from * factor, to * factor}; }
};

class Params {
public:
    Params() = default;
    // Splits a line (after its command word) into tokens; quoted values may hold blanks.
    Params(std::string where, const std::string& rest);

    double number(const std::string& key, double fallback);
    double required(const std::string& key);
    Range range(const std::string& key, Range fallback);
    Range range(const std::string& key, double fallback) {
        return range(key, {fallback, fallback});
    }
    std::string word(const std::string& key, const std::string& fallback);
    bool flag(const std::string& key, bool fallback);

    // Values written without a key, in order (the points of an envelope).
    const std::vector<std::string>& positional() const { return m_positional; }

    // Throws when a key was given that nothing asked for: a misspelt parameter would otherwise
    // be silently ignored and the sound quietly wrong.
    void finish() const;

    // "file:line", for messages.
    const std::string& where() const { return m_where; }
    [[noreturn]] void fail(const std::string& message) const;

private:
    double parse_number(const std::string& key, const std::string& text) const;

    std::string m_where;
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_positional;
    std::set<std::string> m_used;
};

}  // namespace varnmoor::sounds
