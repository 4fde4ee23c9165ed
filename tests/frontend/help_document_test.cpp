// The help document: the compiled-help path turned into our HTML document, the codes the opener
// gives back, the message only when the opener cannot be started, the trace line below test
// level 1, and the help buttons' pointer and pending action.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The help document's "How to play" for each side: the planning phase, a night, the orders, the
// keys and what the results mean; the German one names every order of the Gruppe panel as its
// tooltip does, with its key.
TEST(HelpDocumentHowToPlay, EachSideLearnsThePlanningTheNightTheOrdersTheKeysAndTheResults) {
    std::ifstream file(fs::path(VARNMOOR_GAME_DIR) / "Help" / "QRV Help.html");
    ASSERT_TRUE(file) << "the build installs the help document";
    const std::string html{std::istreambuf_iterator<char>(file), {}};
    // The text of a section, from its heading to the next section's.
    const auto section = [&html](const std::string& id) {
        const size_t start = html.find("<h2 id=\"" + id + "\"");
        if (start == std::string::npos) return std::string();
        const size_t end = html.find("<h2 ", start + 1);
        return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
    };
    const struct {
        const char* id;
        std::vector<std::string> words;
    } sides[] = {
        {"how-british",
         {"The planning phase", "A night", "Keys", "What the results mean", "Plan RAF Raid",
          "Create a Raid", "Exit Planning Phase", "<kbd>Space</kbd>", "<kbd>D</kbd>",
          "<kbd>C</kbd>", "loss rate"}},
        {"how-german",
         {"The planning phase",
          "A night",
          "Keys",
          "What the results mean",
          "Review Unit Status",
          "Transfer Gruppe",
          "Exit Planning Phase",
          "Intercept a Raid",
          "Patrol",
          "Return Gruppe to Base",
          "Next Raid",
          "Previous Raid",
          "Next Gruppe",
          "Previous Gruppe",
          "<kbd>A</kbd>",
          "<kbd>S</kbd>",
          "<kbd>R</kbd>",
          "<kbd>W</kbd>",
          "<kbd>Q</kbd>",
          "<kbd>X</kbd>",
          "<kbd>Z</kbd>",
          "<kbd>Space</kbd>",
          "<kbd>D</kbd>",
          "<kbd>C</kbd>"}},
    };
    for (const auto& side : sides) {
        SCOPED_TRACE(side.id);
        const std::string text = section(side.id);
        ASSERT_FALSE(text.empty()) << "no section " << side.id;
        for (const std::string& word : side.words) {
            EXPECT_NE(text.find(word), std::string::npos) << word;
        }
        EXPECT_NE(html.find("href=\"#" + std::string(side.id) + "\""), std::string::npos)
            << "listed in the contents";
    }
}

}  // namespace
}  // namespace frontend::testing
