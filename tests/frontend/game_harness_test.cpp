// The test harness itself: a placeholder picture fails the test that shows it, two games side
// by side share nothing, and the options reach the game.
#include "../support/game_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/questions.h"
#include "core/random.h"
#include "core/state/session.h"
#include "frontend/frm_about.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::GameHarness;
using test_support::HarnessOptions;

TEST(GameHarness, APlaceholderPictureFailsTheTestUnlessAllowed) {
    EXPECT_NONFATAL_FAILURE(
        {
            GameHarness h;
            h.pictures.resource(31999);
        },
        "placeholder of the missing picture #31999");

    HarnessOptions allowed;
    allowed.allow_placeholders = true;
    GameHarness h(allowed);
    h.pictures.named("NO_SUCH_PICTURE");
    EXPECT_EQ(h.pictures.missing().size(), 1U);
}

// A question or notice that nothing scripted answers ends the run at once as a failure that
// quotes it and names the game's call that asked it; a notice that closes itself by its timer
// is no failure.
TEST(GameHarness, AWindowNothingScriptedAnswersFailsTheTestNamingIt) {
    const struct {
        const char* name;
        int style;  // 0: the question box; else the notice box of that style
        bool answered_by_itself;
        const char* asked_in;
    } cases[] = {
        {"question", 0, false, "core::Show_Question_Box"},
        // Its calls end in calls of others, which leave no frame of their own behind.
        {"side notice", 1, false, "Show_Notice"},
        {"notice that closes itself", 5, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        h.install_dialogs();
        h.game.Answer_Title = core::kTitleVarnmoor;
        h.game.Answer_Text = std::string("Nobody answers this ") + c.name;
        h.game.Answer_Buttons = core::kButtonsYesNo;
        h.game.Answer_Style = static_cast<int16_t>(c.style);
        h.driver.call([&h, &c] {
            if (c.style == 0) {
                core::Show_Question_Box(h.game);
            } else {
                core::Show_Notice_Box(h.game);
            }
        });
        if (c.answered_by_itself) {
            h.run_for(100);
            EXPECT_TRUE(h.unanswered.report().empty()) << h.unanswered.report();
            continue;
        }
        bool ended = false;
        EXPECT_NONFATAL_FAILURE(
            {
                try {
                    h.run_for(100);
                } catch (const test_support::UnansweredModal&) {
                    ended = true;
                }
            },
            h.game.Answer_Text);
        EXPECT_TRUE(ended) << "the run went on";
        EXPECT_NE(h.unanswered.report().find(c.asked_in), std::string::npos)
            << h.unanswered.report();
    }
}

TEST(GameHarness, TwoGamesSideBySideShareNothing) {
    test_support::NetworkPair pair;
    GameHarness& host = pair.host;
    GameHarness& client = pair.client;
    host.game.Game_Mode = core::kModeHost;
    client.game.Game_Mode = core::kModeClient;

    EXPECT_NE(host.game.data_folder(), client.game.data_folder());
    EXPECT_EQ(client.game.Game_Mode, core::kModeClient);

    // Each has its own clock ...
    const int64_t client_time = client.backend.now_ms();
    host.run_for(500);
    EXPECT_EQ(client.backend.now_ms(), client_time);

    // ... its own windows ...
    host.app.load<frmQRVAbout>(host.game);
    EXPECT_NE(host.app.loaded<frmQRVAbout>(), nullptr);
    EXPECT_EQ(client.app.loaded<frmQRVAbout>(), nullptr);
    EXPECT_TRUE(client.app.forms().empty());

    // ... and its own random numbers: the same seed rolls the same, whatever the other did.
    const int first = core::Roll_Apart(host.game, 1000);
    core::Roll_Apart(host.game, 1000);
    EXPECT_EQ(core::Roll_Apart(client.game, 1000), first);
}

TEST(GameHarness, OptionsReachTheGame) {
    HarnessOptions options = test_support::no_data_folder();
    options.seed = 99;
    options.answers = {"Yes"};
    GameHarness h(options);
    EXPECT_TRUE(h.game.data_folder().empty());
    EXPECT_EQ(h.game.config().seed, 99U);
    EXPECT_EQ(h.game.install_folder(), std::filesystem::path(VARNMOOR_GAME_DIR));
    h.game.Answer_Text = "Carry on?";
    h.game.Answer_Buttons = core::kButtonsYesNo;
    core::Show_Question_Box(h.game);
    EXPECT_EQ(h.game.Answer_Result, "Yes");
    EXPECT_EQ(h.scripted.asked, std::vector<std::string>{"Carry on?"});

    GameHarness fresh;
    EXPECT_TRUE(std::filesystem::is_directory(fresh.game.data_folder()));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
