// The game-rule errors and the step boundary: which errors a step survives, what the log says,
// and that anything else still escapes.
#include "core/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/indexed_array.h"
#include "core/numbers.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

// The message says the value or index and the range it missed.
TEST(GameRuleErrorTest, OverflowsAndBadIndexesAreGameRuleErrorsThatNameTheirRange) {
    IndexedArray<int, 1, 45> missions;
    const struct {
        const char* name;
        std::function<void()> fault;
        std::string message;
    } cases[] = {
        {"16-bit store", [] { narrow<int16_t>(32768); }, "value 32768 outside -32768..32767"},
        {"rounded up past the top", [] { CInt(32767.5); }, "value 32767.5 outside -32768..32767"},
        {"32-bit store", [] { narrow<int32_t>(int64_t{-2147483649}); },
         "value -2147483649 outside -2147483648..2147483647"},
        {"not a number", [] { CInt(std::numeric_limits<double>::quiet_NaN()); },
         "value NAN outside -32768..32767"},
        {"index above", [&] { missions[46] = 1; }, "index 46 outside 1..45"},
        {"index below", [&] { static_cast<void>(missions[0]); }, "index 0 outside 1..45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.fault();
            ADD_FAILURE() << "no error";
        } catch (const GameRuleError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(GameRuleErrorTest, AnIndexErrorKeepsTheIndexAndTheRange) {
    IndexedArray<int, 0, 200> units;
    try {
        units[-3] = 1;
        FAIL() << "no error";
    } catch (const IndexOutOfRange& error) {
        EXPECT_EQ(error.index(), -3);
        EXPECT_EQ(error.first(), 0);
        EXPECT_EQ(error.last(), 200);
    }
}

// Each case's step writes 1 to `before`, may fail, then writes 2 to `after`.
class RunStepTest : public ::testing::Test {
protected:
    const std::vector<std::string>& log() { return game.program_log().lines(); }
    Game game;
};

TEST_F(RunStepTest, AGameRuleErrorSkipsTheRestOfTheStepAndLogsOneLine) {
    const struct {
        const char* name;
        std::function<void(Game&)> fault;
        bool completed;
        std::string log_line;
    } cases[] = {
        {"no error", [](Game&) {}, true, ""},
        {"16-bit overflow", [](Game& g) { g.Current_Week = narrow<int16_t>(40000); }, false,
         " ...ERROR: Move_Raids: value 40000 outside -32768..32767"},
        {"index out of range", [](Game& g) { g.Missions[46].Target = 1; }, false,
         " ...ERROR: Move_Raids: index 46 outside 1..45"},
        {"the base itself", [](Game&) { throw GameRuleError("a rule broke"); }, false,
         " ...ERROR: Move_Raids: a rule broke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t lines_before = log().size();
        int before = 0, after = 0;
        const bool completed = Run_Step(game, "Move_Raids", [&] {
            before = 1;
            c.fault(game);
            after = 2;
        });
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(before, 1) << "what ran before the error stays done";
        EXPECT_EQ(after, c.completed ? 2 : 0);
        if (c.completed) {
            EXPECT_EQ(log().size(), lines_before);
        } else {
            ASSERT_EQ(log().size(), lines_before + 1);
            EXPECT_EQ(log().back(), c.log_line);
        }
    }
}

TEST_F(RunStepTest, ProgrammingErrorsPassThroughUnlogged) {
    const struct {
        const char* name;
        std::function<void()> fault;
    } cases[] = {
        {"a logic error", [] { throw std::logic_error("broken invariant"); }},
        {"a library's range error", [] { static_cast<void>(std::vector<int>{}.at(3)); }},
        {"not an exception class", [] { throw 7; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t lines_before = log().size();
        bool caught = false;
        try {
            Run_Step(game, "Move_Raids", c.fault);
        } catch (...) {
            caught = true;
        }
        EXPECT_TRUE(caught);
        EXPECT_EQ(log().size(), lines_before);
    }
}

TEST_F(RunStepTest, AnInnerStepThatFailsLetsItsOuterStepGoOn) {
    bool outer_finished = false;
    const bool outer = Run_Step(game, "Run_Pulse", [&] {
        EXPECT_FALSE(Run_Step(game, "Flak", [&] { game.Units[201].Morale = 1; }));
        outer_finished = true;
    });
    EXPECT_TRUE(outer);
    EXPECT_TRUE(outer_finished);
    EXPECT_EQ(log().back(), " ...ERROR: Flak: index 201 outside 0..200");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
