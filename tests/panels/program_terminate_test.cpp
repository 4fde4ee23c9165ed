// The system's order to end the program (a termination signal) ends it whatever the screen shows:
// a question up in front, a wait of the game's own nested in a handler, the night's play-back. The
// program asks nothing, says its goodbye in the program log and ends with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../support/game_harness.h"
#include "core/game.h"
#include "core/wait.h"
#include "frontend/frm_player_side.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

std::vector<std::string> file_lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The status a program that did not end leaves.
constexpr int kDidNotEnd = 3;

TEST(ProgramTerminate, TheSystemsOrderEndsTheProgramWhateverTheScreenShows) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const struct {
        const char* name;
        // Queues, on the program at its set-up menu, what stands when the order comes.
        std::function<void(test_support::GameHarness&)> before;
    } cases[] = {
        {"the set-up menu", [](test_support::GameHarness&) {}},
        {"the quit question up",
         [](test_support::GameHarness& h) {
             h.driver.click(h.app.loaded<frontend::frmPlayerSide>()->imgExit);
         }},
        {"a wait nested in a handler",
         [](test_support::GameHarness& h) {
             h.driver.call([&h] {
                 core::Wait_Milliseconds(h.game, 60'000);
                 std::_Exit(kDidNotEnd);
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::HarnessOptions options = test_support::no_data_folder();
        options.tag = "terminate";
        test_support::GameHarness h(options);
        EXPECT_EXIT(
            {
                h.setup_menu();
                c.before(h);
                h.driver.terminate();
                h.driver.run_for(120'000);
                std::_Exit(kDidNotEnd);
            },
            ::testing::ExitedWithCode(0), "");
        const std::vector<std::string> log =
            file_lines(h.folder.path() / "first" / "Data" / "Varnmoor.log");
        ASSERT_FALSE(log.empty()) << "no program log";
        EXPECT_NE(std::find(log.begin(), log.end(),
                            "The system ends the program: it ends now, asking nothing."),
                  log.end());
        EXPECT_EQ(log.back(), "Program Ended at 121004 Dec");
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
