// Campaign Status fills the window down to the strip where the network radio stands: while it is
// open the radio steps aside, and it comes back where it stood when Campaign Status closes. A
// network game that ends while it is open takes it along.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/game_harness.h"
#include "core/game.h"
#include "frontend/frm_qrv_commo.h"
#include "network/leave_game.h"
#include "network/radio.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::GameHarness;

constexpr int kCampaignStatusButton = 4;
constexpr int kCloseCampaignStatus = 12;

class CampaignStatusRadio : public ::testing::Test {
protected:
    CampaignStatusRadio() {
        h.start_new_campaign(core::kBritish);
        h.game.Game_Mode = core::kModeClient;
    }
    frontend::frmQRVCommo* radio() { return h.app.loaded<frontend::frmQRVCommo>(); }
    bool radio_up() { return radio() != nullptr && radio()->Visible(); }
    void open_status() { h.click(h.main_window()->imgPButton[kCampaignStatusButton]); }
    void close_status() { h.click(h.main_window()->imgExit[kCloseCampaignStatus]); }

    GameHarness h;
};

TEST_F(CampaignStatusRadio, TheRadioStepsAsideAndComesBackWhereItStood) {
    h.driver.call([this] { frontend::Show_Radio(h.game); });
    h.run_for(50);
    ASSERT_TRUE(radio_up());
    // The player has dragged it somewhere of his own.
    radio()->Move(radio()->Left() - 600, radio()->Top() - 900);
    const int left = radio()->Left(), top = radio()->Top();

    open_status();
    ASSERT_TRUE(h.main_window()->picVStatus.Visible());
    EXPECT_FALSE(radio_up()) << "the radio covers the foot of Campaign Status";

    close_status();
    ASSERT_FALSE(h.main_window()->picVStatus.Visible());
    ASSERT_TRUE(radio_up()) << "the radio is back";
    EXPECT_EQ(radio()->Left(), left);
    EXPECT_EQ(radio()->Top(), top);
}

TEST_F(CampaignStatusRadio, ALineArrivingMeanwhileShowsTheRadioAsAlways) {
    h.driver.call([this] { frontend::Show_Radio(h.game); });
    h.run_for(50);
    open_status();
    ASSERT_FALSE(radio_up());

    h.driver.call([this] { network::Receive_Radio(h.game, "Host", "Good hunting"); });
    h.run_for(50);
    ASSERT_TRUE(radio_up());
    EXPECT_EQ(radio()->lstIMsg.List(0), " From Host: Good hunting");

    close_status();
    EXPECT_TRUE(radio_up());
}

TEST_F(CampaignStatusRadio, ARadioThePlayerClosedStaysClosed) {
    h.driver.call([this] { frontend::Load_Radio_Hidden(h.game); });
    h.run_for(50);
    ASSERT_NE(radio(), nullptr);
    ASSERT_FALSE(radio_up());

    open_status();
    close_status();
    EXPECT_FALSE(radio_up());
}

// The other player leaves, quits or is lost while Campaign Status is open: once the notice is
// answered the set-up menu is back, and the next game's main window opens on its planning
// panels, not on the old game's Campaign Status behind them.
TEST_F(CampaignStatusRadio, ANetworkGameEndedWhileItIsOpenTakesItAlong) {
    const struct {
        const char* name;
        std::function<void(core::Game&)> end;
        const char* notice;
    } cases[] = {
        {"the host left", [](core::Game& g) { network::Peer_Left(g); }, network::kHostLeft},
        {"the host quit", [](core::Game& g) { network::Peer_Gone(g, true); }, network::kHostQuit},
        {"the link was lost", [](core::Game& g) { network::Peer_Gone(g, false); },
         network::kHostLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h.game.Game_Mode = core::kModeClient;
        h.driver.call([this] { frontend::Show_Radio(h.game); });
        h.run_for(50);
        open_status();
        ASSERT_TRUE(h.main_window()->picVStatus.Visible());

        h.answered.clear();
        h.driver.call([this, &c] { c.end(h.game); });
        h.queue_answer("OK");
        h.driver.run();
        // The set-up menu's moment before it takes clicks.
        h.run_for(500);
        EXPECT_EQ(h.answered, std::vector<std::string>{c.notice});
        ASSERT_EQ(h.game.Game_Mode, core::kModeNone);
        ASSERT_TRUE(h.setup_menu().Visible()) << "the set-up menu is back";
        EXPECT_FALSE(h.main_window()->picVStatus.Visible()) << "left up behind the set-up menu";

        h.start_new_campaign(core::kBritish);
        const frmQRV& w = *h.main_window();
        ASSERT_TRUE(w.Visible());
        EXPECT_FALSE(w.picVStatus.Visible()) << "the old game's Campaign Status is still up";
        EXPECT_TRUE(w.picPlanning.Visible());
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
