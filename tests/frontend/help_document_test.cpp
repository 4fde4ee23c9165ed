// The help document: the compiled-help path turned into our HTML document, the codes the opener
// gives back, the message only when the opener cannot be started, the trace line below test
// level 1, and the help buttons' pointer and pending action.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "frontend/frm_answer.h"
#include "frontend/help.h"
#include "frontend_fixture.h"
#include "platform/shell/recording_opener.h"

namespace frontend::testing {
namespace {

namespace fs = std::filesystem;
using platform::shell::OpenResult;
using platform::shell::RecordingOpener;

class HelpDocumentTest : public FrontendTest {
protected:
    fs::path installed_help() const { return game_dir() / "Help" / "QRV Help.html"; }
    long traces() {
        const auto& lines = game.program_log().lines();
        return std::count(lines.begin(), lines.end(), std::string("** Load Document..."));
    }

    RecordingOpener opener;
};

TEST(HelpDocumentPath, CompiledHelpBecomesTheHtmlDocumentBesideIt) {
    const struct {
        const char* asked;
        const char* opened;
    } cases[] = {
        {"/games/varnmoor/Help/QRV Help.chm", "/games/varnmoor/Help/QRV Help.html"},
        {"/games/varnmoor/Help/QRV Help.CHM", "/games/varnmoor/Help/QRV Help.html"},
        {"/games/varnmoor/Help/QRV Help.html", "/games/varnmoor/Help/QRV Help.html"},
        {"/games/varnmoor/readme.txt", "/games/varnmoor/readme.txt"},
        {"/games/varnmoor/Help/chm", "/games/varnmoor/Help/chm"},
    };
    for (const auto& c : cases) EXPECT_EQ(Help_Document_Path(c.asked), fs::path(c.opened));
}

TEST_F(HelpDocumentTest, CodesPassThroughAndOnlyAnOpenerThatCannotStartIsReported) {
    const struct {
        const char* name;
        bool present;
        OpenResult answer;
        int code;
        bool launched;
        bool message;
    } cases[] = {
        {"taken", true, {42, true}, 42, true, false},
        {"no viewer", true, {31, true}, 31, true, false},
        {"missing file", false, {42, true}, 2, false, false},
        {"opener not started", true, {31, false}, 31, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opener.answer(c.answer);
        const size_t launched_before = opener.launched().size();
        bool box_shown = false;
        std::string text;
        if (c.message) {
            driver.call([&] {
                frmAnswer* box = app.loaded<frmAnswer>();
                ASSERT_NE(box, nullptr);
                box_shown = true;
                text = box->lblMsg.Caption();
                EXPECT_EQ(box->lblTopic.Caption(), "  Varnmoor");
                EXPECT_TRUE(box->imgButton[frmAnswer::kOK].Visible());
                driver.click(box->imgButton[frmAnswer::kOK]);
            });
        }
        const fs::path asked = c.present ? installed_help() : game_dir() / "Help" / "None.html";
        EXPECT_EQ(Load_Help_Document(game, asked, opener), c.code);
        driver.run();
        EXPECT_EQ(box_shown, c.message);
        if (c.message) {
            EXPECT_EQ(text, "Cannot load help file!");
        }
        EXPECT_EQ(opener.launched().size() - launched_before, c.launched ? 1u : 0u);
        if (c.launched) {
            EXPECT_EQ(opener.launched().back(), installed_help());
        }
    }
}

TEST_F(HelpDocumentTest, TraceLineOnlyBelowTestLevelOne) {
    for (int level : {2, 1, 0}) {
        game.Test_Level = static_cast<int16_t>(level);
        const long before = traces();
        Load_Help_Document(game, installed_help(), opener);
        EXPECT_EQ(traces() - before, level < 1 ? 1 : 0) << level;
    }
}

TEST_F(HelpDocumentTest, HelpButtonOpensTheInstalledDocumentWithTheNormalPointer) {
    ASSERT_TRUE(fs::exists(installed_help())) << "the build installs the help document";
    test_support::RecordingViews window{{"set_cursor"}};
    window.install(game);
    game.Pending_Action = 4;
    EXPECT_GT(Open_Help(game, opener), 32);
    EXPECT_EQ(window.of("set_cursor"), std::vector<std::string>{"1"});
    EXPECT_EQ(game.Pending_Action, 0);
    ASSERT_EQ(opener.launched().size(), 1u);
    EXPECT_EQ(opener.launched()[0], installed_help());
}

}  // namespace
}  // namespace frontend::testing
