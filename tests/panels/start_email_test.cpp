// "Start Email" on the planning panel: shown below the last planning button to a player of a game
// by e-mail only, a click hands "mailto:" to the desktop's opener (here a recording one), and
// when no mail program opens the player is told which turn file to attach from which folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/setup_menu_fixture.h"
#include "core/game.h"
#include "frontend/mail.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/shell/recording_opener.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

class StartEmailTest : public frontend::testing_util::SetupMenu {
protected:
    // A new campaign by e-mail on `side`, as the set-up menu starts one.
    void start_email_campaign(int side) {
        frontend::frmPlayerSide& m = menu();
        click(m.imgPOption[4]);
        click(m.imgside[side]);
        click_and_accept_settings(m.imgNGame[0]);
    }
    bool logged(const std::string& part) {
        const auto& lines = game.program_log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
};

TEST_F(StartEmailTest, AGameAgainstTheComputerHasNoStartEmail) {
    start_new_campaign(core::kBritish);
    frmQRV* w = main_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->picPlanning.shown_on_screen());
    EXPECT_FALSE(w->Command10.Visible());
    EXPECT_EQ(w->picPlanning.Height(), 279);
}

TEST_F(StartEmailTest, TheEmailPlayerOpensANewMessage) {
    start_email_campaign(core::kBritish);
    frmQRV* w = main_window();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(game.Game_Mode, core::kModeEmail);
    ASSERT_TRUE(w->picPlanning.shown_on_screen());
    EXPECT_TRUE(w->Command10.shown_on_screen());
    EXPECT_EQ(w->Command10.Caption(), "Start Email");
    // Below the last planning button, inside the panel.
    EXPECT_GT(w->Command10.Top(), w->imgPButton[6].Top());
    EXPECT_LE(w->Command10.Top() + w->Command10.Height(), w->picPlanning.Height());

    platform::shell::RecordingOpener opener;
    w->set_document_opener(&opener);
    click(w->Command10);
    EXPECT_EQ(opener.addresses(), std::vector<std::string>{"mailto:"});
    EXPECT_FALSE(logged("mail program could not be opened"));
    EXPECT_TRUE(answered.empty()) << "a mail program that opens needs no word";
    w->set_document_opener(nullptr);
}

// A desktop where no mail program opens, whether the opener cannot run, finds none at once or
// says so a moment later: the player is told, with the turn file to attach and its folder, and
// the game goes on in the planning phase.
TEST_F(StartEmailTest, WithoutAMailProgramThePlayerIsToldWhatToAttachAndWhere) {
    start_email_campaign(core::kBritish);
    frmQRV* w = main_window();
    ASSERT_NE(w, nullptr);
    platform::shell::RecordingOpener opener;
    w->set_document_opener(&opener);
    const std::string folder = (game.data_folder() / "Saved Games").string();
    const struct {
        const char* name;
        platform::shell::OpenResult answer;
        int looks_first;
    } cases[] = {
        {"no opener", {platform::shell::kOpenNoViewer, false}, 0},
        {"no mail program", {platform::shell::kOpenNoViewer, true}, 0},
        {"no mail program, said a moment later", {platform::shell::kOpenNoViewer, true}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answered.clear();
        opener.answer(c.answer, c.looks_first);
        driver.click(w->Command10);
        // The notice comes up only after the looks' waits.
        queue_answer("OK", {}, 1000);
        driver.run();
        run_for(200);
        ASSERT_EQ(answered.size(), 1u) << "no notice";
        EXPECT_EQ(answered[0],
                  "No mail program opened.\nAttach your turn file, the .raf file you save as you "
                  "leave planning, to a message from your own mail program. It is in the "
                  "folder:\n" +
                      folder);
        EXPECT_TRUE(logged("mail program could not be opened"));
        EXPECT_TRUE(w->picPlanning.shown_on_screen());
    }
    w->set_document_opener(nullptr);
}

// The turn file is named when the side's last saved game is its own turn file; the German side's
// is the ".njg" it saves after the night.
TEST_F(StartEmailTest, TheNoticeNamesTheSidesTurnFile) {
    namespace fs = std::filesystem;
    const fs::path saved = game.data_folder() / "Saved Games";
    fs::create_directories(saved);
    std::ofstream(saved / "Week 3.raf") << "turn";
    const struct {
        int side;
        std::string last_saved;
        const char* file;
    } cases[] = {
        {core::kBritish, (saved / "Week 3.raf").string(), "Week 3.raf"},
        {core::kBritish, (saved / "Week 4.raf").string(),
         "the .raf file you save as you leave planning"},  // not on disk
        {core::kBritish, (saved / "Week 3.njg").string(),
         "the .raf file you save as you leave planning"},  // the other side's
        {core::kGerman, (saved / "Week 3.raf").string(),
         "the .njg file you save when the night is over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last_saved);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Game_File_Path = c.last_saved;
        EXPECT_EQ(frontend::Mail_Failure_Text(game),
                  std::string("No mail program opened.\nAttach your turn file, ") + c.file +
                      ", to a message from your own mail program. It is in the folder:\n" +
                      saved.string());
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
