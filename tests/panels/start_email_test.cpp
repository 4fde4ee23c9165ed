// "Start Email" on the planning panel: shown below the last planning button to a player of a game
// by e-mail only, and a click hands "mailto:" to the desktop's opener (here a recording one).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/setup_menu_fixture.h"
#include "core/game.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/shell/recording_opener.h"

namespace panels {
namespace {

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

    // A desktop without a mail program: the log says so, the game goes on.
    opener.answer({platform::shell::kOpenNoViewer, false});
    click(w->Command10);
    EXPECT_EQ(opener.addresses().size(), 2u);
    EXPECT_TRUE(logged("mail program could not be opened"));
    EXPECT_TRUE(w->picPlanning.shown_on_screen());
    w->set_document_opener(nullptr);
}

}  // namespace
}  // namespace panels
