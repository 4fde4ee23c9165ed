// The help document: the compiled-help path turned into our HTML document, the desktop's answer
// heard however late and every failure told with the document's path, the trace line below test
// level 1, and the help buttons' pointer and pending action.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "frontend/help.h"
#include "frontend/open_request.h"
#include "frontend_fixture.h"
#include "platform/shell/recording_opener.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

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

// The desktop's answer is heard with the windows alive: a taken request shows nothing; any
// failure, also one the opener reports later, is told with why and the document's path, so that
// the player can open it by hand. While the opener is at work the player sees that the document
// is being opened, and nothing counts it as taken.
TEST_F(HelpDocumentTest, TheDesktopsAnswerIsHeardAndEveryFailureToldWithThePath) {
    const struct {
        const char* name;
        bool present;
        OpenResult answer;
        int looks_first;
        std::optional<int> code;  // what the call returns: an answer that came at once
        bool launched;
        const char* why;  // the second line of the message; none when nothing is told
    } cases[] = {
        {"taken", true, {42, true}, 0, 42, true, nullptr},
        {"taken a moment later", true, {42, true}, 3, std::nullopt, true, nullptr},
        {"no viewer",
         true,
         {31, true},
         0,
         31,
         true,
         "No program to show it is set up. Open this file in a web browser:"},
        {"no viewer, said a moment later",
         true,
         {31, true},
         3,
         std::nullopt,
         true,
         "No program to show it is set up. Open this file in a web browser:"},
        {"missing file", false, {42, true}, 0, 2, false, "The help document is missing:"},
        {"opener not started",
         true,
         {31, false},
         0,
         31,
         true,
         "Nothing on this computer opens documents. Open this file in a web browser:"},
        {"never answers", true, {31, true}, -1, std::nullopt, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.looks_first < 0) {
            opener.never_answer();
        } else {
            opener.answer(c.answer, c.looks_first);
        }
        const size_t launched_before = opener.launched().size();
        const int looks_before = opener.looks();
        answered.clear();
        const fs::path asked = c.present ? installed_help() : game_dir() / "Help" / "None.html";
        if (c.code) {
            // An answer at once is told before the call returns.
            if (c.why != nullptr) queue_answer("OK");
            EXPECT_EQ(Load_Help_Document(game, asked, opener), c.code);
            driver.run();
        } else {
            EXPECT_EQ(Load_Help_Document(game, asked, opener), std::nullopt);
            const frmAMessage* opening = app.loaded<frmAMessage>();
            ASSERT_NE(opening, nullptr) << "nothing says the document is being opened";
            EXPECT_EQ(opening->lblMsg.Caption(), "Opening the help document...");
            EXPECT_FALSE(opening->is_modal()) << "the game goes on meanwhile";
            if (c.why != nullptr) queue_answer("OK", {}, 1000);
            driver.run_for(c.looks_first < 0 ? 5000 : 1000);
        }
        if (c.why != nullptr) {
            ASSERT_EQ(answered.size(), 1u) << "no notice";
            EXPECT_EQ(answered[0],
                      std::string("Cannot load help file!\n") + c.why + "\n" + asked.string());
            EXPECT_EQ(game.Answer_Title, "  Varnmoor");
            EXPECT_EQ(game.Answer_Buttons, "OK");
        } else {
            EXPECT_TRUE(answered.empty());
        }
        EXPECT_EQ(opener.launched().size() - launched_before, c.launched ? 1u : 0u);
        if (c.launched) {
            EXPECT_EQ(opener.launched().back(), installed_help());
        }
        if (c.looks_first > 0) {
            EXPECT_EQ(opener.looks() - looks_before, c.looks_first + 1) << "looked until answered";
        }
        if (c.looks_first < 0) {
            EXPECT_GE(opener.looks() - looks_before, 5000 / kOpenLookMs) << "still listening";
        }
    }
}

// A desktop whose opener takes longer than any wait to find no viewer (xdg-open trying one
// program after another): the call returns at once with the passing word up, the windows go on,
// and the failure is told when it comes.
TEST_F(HelpDocumentTest, AFailureThatComesLateIsStillTold) {
    constexpr int kAnswerAfterMs = 9000;
    opener.answer({31, true}, kAnswerAfterMs / kOpenLookMs);
    int ticks = 0;
    app.watch(1000, [&] {
        ++ticks;
        return false;
    });
    EXPECT_EQ(Load_Help_Document(game, installed_help(), opener), std::nullopt)
        << "an opener still at work has not taken the request";
    ASSERT_NE(app.loaded<frmAMessage>(), nullptr);
    driver.run_for(kAnswerAfterMs - 500);
    EXPECT_TRUE(answered.empty()) << "told before the answer came";
    EXPECT_EQ(app.loaded<frmAMessage>(), nullptr) << "the passing word stays only a moment";
    EXPECT_GE(ticks, kAnswerAfterMs / 1000 - 1) << "the loop went on while the opener worked";
    queue_answer("OK", {}, 2000);
    driver.run();
    ASSERT_EQ(answered.size(), 1u) << "the late failure was never told";
    EXPECT_EQ(answered[0],
              "Cannot load help file!\nNo program to show it is set up. Open this "
              "file in a web browser:\n" +
                  installed_help().string());
}

// The help's failure texts begin with the help's own words and end with the path, in the game's
// text (the windows draw Windows-1252).
TEST(HelpFailureText, NamesTheDocumentInTheGamesText) {
    const fs::path document = fs::path("/home/J\xC3\xBCrgen") / "Help" / "QRV Help.html";
    const auto text = Help_Failure_Text({31, true}, document);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->rfind("Cannot load help file!\n", 0), 0u);
    EXPECT_EQ(text->substr(text->rfind('\n') + 1), "/home/J\xFCrgen/Help/QRV Help.html");
    EXPECT_FALSE(Help_Failure_Text({42, true}, document).has_value());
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
    EXPECT_GT(Open_Help(game, opener).value_or(0), 32);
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

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
