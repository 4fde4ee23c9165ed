// The program's command line: the developer's test level, and everything else refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(CommandLine, TakesOnlyTheTestLevelSwitch) {
    const struct {
        std::vector<std::string> arguments;
        bool valid;
        std::optional<int> level;
    } cases[] = {
        {{}, true, std::nullopt},
        {{"--test-level", "0"}, true, 0},
        {{"--test-level", "1"}, true, 1},
        {{"--test-level", "2"}, true, 2},
        {{"--test-level"}, false, std::nullopt},
        {{"--test-level", "3"}, false, std::nullopt},
        {{"--test-level", "-1"}, false, std::nullopt},
        {{"--test-level", "00"}, false, std::nullopt},
        {{"--test-level", " 0"}, false, std::nullopt},
        {{"--test-level=0"}, false, std::nullopt},
        {{"--test-level", "0", "--test-level", "1"}, false, std::nullopt},
        {{"--test-level", "0", "extra"}, false, std::nullopt},
        {{"--help"}, false, std::nullopt},
        {{""}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        const Command_Line line = Parse_Command_Line(c.arguments);
        EXPECT_EQ(line.valid, c.valid);
        EXPECT_EQ(line.test_level, c.level);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
