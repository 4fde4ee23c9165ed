// The end of a network game in the real windows: a leave, a quit or a loss while the client's raid
// planner is open closes the planner without its question and brings the set-up menu back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/game_harness.h"
#include "core/game.h"
#include "core/questions.h"
#include "core/shutdown.h"
#include "core/startup.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "network/leave_game.h"
#include "panels/main_window/frm_qrv.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::GameHarness;
using test_support::NetworkPair;

constexpr int kPlanRaid = 2;

void In_Network_Game(NetworkPair& pair) {
    pair.host.game.Game_Mode = core::kModeHost;
    pair.client.game.Game_Mode = core::kModeClient;
}

TEST(NetworkGameEndWindows, ALeaveQuitOrLossClosesTheRaidPlannerWithoutItsQuestion) {
    const struct {
        const char* name;
        void (*cause)(NetworkPair&);
        const char* notice;
    } cases[] = {
        // What "Quit This Game" does on the host once its player has said "Yes".
        {"the host leaves the game",
         [](NetworkPair& pair) { network::Leave_Network_Game(pair.host.game, true); },
         network::kHostLeft},
        {"the host's program ends",
         [](NetworkPair& pair) { core::End_Program(pair.host.game, core::Startup_Environment{}); },
         network::kHostQuit},
        {"the host is lost",
         [](NetworkPair& pair) {
             pair.client.driver.call([&pair] { network::Peer_Gone(pair.client.game, false); });
         },
         network::kHostLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkPair pair;
        GameHarness& client = pair.client;
        client.start_new_campaign(core::kBritish);
        In_Network_Game(pair);
        client.game.British_Command_Points = 10;
        panels::frmQRV& window = *client.main_window();
        client.click(window.imgPButton[kPlanRaid]);
        ASSERT_TRUE(window.picBMission.Visible());
        // A raid with no aircraft yet: leaving the planner by its button would ask about it.
        client.click(window.imgNewM);
        ASSERT_GT(client.game.Current_Mission, 0);
        client.answered.clear();

        c.cause(pair);
        if (c.notice != nullptr) client.queue_answer("OK");
        client.run_for(500);

        EXPECT_FALSE(window.picBMission.Visible()) << "the raid planner is still open";
        EXPECT_EQ(client.answered,
                  c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_EQ(
            client.app.loaded<frmAnswer>() == nullptr || !client.app.loaded<frmAnswer>()->Visible(),
            true)
            << "a question is still up";
        EXPECT_EQ(client.game.Game_Mode, core::kModeNone);
        const frmPlayerSide* menu = client.app.loaded<frmPlayerSide>();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->Visible());
        EXPECT_EQ(client.game.Current_Week, 1);
        EXPECT_EQ(client.game.Missions[31].Mission_Type, 0) << "no fresh game";
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
