// The game-rule errors (a number that does not fit, an index out of its range) and the step
// boundary that catches them, logs one line and skips the rest of the step.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace core {

class Game;

// The base of every error the game's rules can meet while they run: a 16-bit overflow, an
// index outside its range. A step boundary (Run_Step) catches these and no others, so a
// programming error still ends in the top-level handler.
class GameRuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside the range of the array it indexes (Missions 1..45 asked for 46).
class IndexOutOfRange : public GameRuleError {
public:
    IndexOutOfRange(int64_t index, int64_t first, int64_t last)
        : GameRuleError("index " + std::to_string(index) + " outside " + std::to_string(first) +
                        ".." + std::to_string(last)),
          m_index(index),
          m_first(first),
          m_last(last) {}

    int64_t index() const { return m_index; }
    int64_t first() const { return m_first; }
    int64_t last() const { return m_last; }

private:
    int64_t m_index;
    int64_t m_first;
    int64_t m_last;
};

// Writes the line of a step that met a game-rule error to the program log:
// " ...ERROR: <step>: <what the error says>".
void Log_Step_Error(Game& game, std::string_view step_name, const GameRuleError& error);

// The step boundary: runs `step`; when it meets a game-rule error the rest of the step is
// skipped, one line goes to the program log and the result is false. True when the step ran to
// its end. Any other exception passes through untouched.
template <class Step>
bool Run_Step(Game& game, std::string_view step_name, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const GameRuleError& error) {
        Log_Step_Error(game, step_name, error);
        return false;
    }
}

}  // namespace core
