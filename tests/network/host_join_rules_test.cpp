// The host and join windows' rules without a window: the check of step 1, what each step shows,
// the refusals and their notices, and the end of a campaign as the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "network/host_window.h"
#include "network/join_window.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace net = platform::net;

test_support::HarnessOptions recorded() {
    test_support::HarnessOptions options;
    options.record_views = true;
    options.scripted_answers = true;
    return options;
}

TEST(HostWindowRules, CheckInfoWantsEveryBoxAndAWholeNumberOfPlayers) {
    struct Case {
        const char* what;
        std::string nick, max_players;
        bool passes;
    };
    const Case cases[] = {
        {"complete", "Host", "4", true},        {"empty nick", "", "4", false},
        {"no players", "Host", "0", false},     {"not a number", "Host", "abc", false},
        {"empty maximum", "Host", "", false},   {"half rounds to even", "Host", "0.5", false},
        {"blanks around", "Host", " 2 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host_Inputs inputs;
        inputs.host_nick = c.nick;
        inputs.session_name = "Host";
        inputs.max_players = c.max_players;
        EXPECT_EQ(Check_Info(inputs), c.passes);
    }
    Host_Inputs no_name;
    no_name.host_nick = "Host";
    no_name.session_name = "Host";
    no_name.host_name = "";
    EXPECT_FALSE(Check_Info(no_name));
}

TEST(HostWindowRules, EachStepShowsItsButtons) {
    struct Case {
        Host_Step step;
        Host_Display display;
    };
    const Case cases[] = {
        {Host_Step::Setup, {true, true, false, false, false, false}},
        {Host_Step::Session_Open, {false, false, true, true, false, false}},
        {Host_Step::Game_Chosen, {false, false, true, true, true, false}},
        {Host_Step::Ready, {false, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        EXPECT_EQ(Host_Display_Of(c.step), c.display);
    }
}

TEST(HostWindowRules, AGameTypeWithOnePlayerGivesTheNoticeEachTime) {
    test_support::RulesHarness h(recorded());
    h.game.Player_Count = 1;
    EXPECT_FALSE(Two_Players_Present(h.game));
    EXPECT_FALSE(Two_Players_Present(h.game));
    EXPECT_EQ(h.scripted.asked, (std::vector<std::string>{kNeedTwoPlayers, kNeedTwoPlayers}));
    h.game.Player_Count = 2;
    EXPECT_TRUE(Two_Players_Present(h.game));
    EXPECT_TRUE(h.recorder.sent.empty());
}

TEST(HostWindowRules, ASideChoiceTellsTheOtherComputerItsSide) {
    struct Case {
        int side;
        int other;
        const char* caption;
        bool sides_set;
    };
    const Case cases[] = {{core::kGerman, core::kBritish, "British", true},
                          {core::kBritish, core::kGerman, "German", true},
                          {0, 0, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        test_support::RulesHarness h(recorded());
        h.game.Game_Mode = core::kModeHost;
        const Side_Choice choice = Choose_Host_Side(h.game, c.side);
        EXPECT_EQ(choice.sides_set, c.sides_set);
        EXPECT_EQ(choice.other_caption.has_value(), c.caption != nullptr);
        if (c.caption) {
            EXPECT_EQ(*choice.other_caption, c.caption);
        }
        ASSERT_EQ(h.recorder.sent.size(), 1u);
        EXPECT_EQ(h.recorder.sent[0].second, core::Set_Side_Message(c.other));
        EXPECT_EQ(h.scripted.asked.size(), c.sides_set ? 0u : 1u);
        if (!c.sides_set) {
            EXPECT_EQ(h.scripted.asked[0], kAssignBothSides);
        }
    }
}

TEST(HostWindowRules, AClosedWindowShowsTheEndOfACampaignPastItsLastWeek) {
    for (int week : {44, 45}) {
        SCOPED_TRACE(week);
        test_support::RulesHarness h(recorded());
        h.game.Current_Week = static_cast<int16_t>(week);
        h.game.Test_Level = 2;
        Network_Window_Closed(h.game);
        EXPECT_EQ(h.recorder.of("end_of_game").size(), week > 44 ? 1u : 0u);
    }
}

TEST(HostWindowRules, QuitAsksFirstAndNoLeavesEverything) {
    test_support::RulesHarness h(recorded());
    h.game.Game_Mode = core::kModeHost;
    h.scripted.answers = {"No"};
    EXPECT_FALSE(Quit_Network_Session(h.game));
    EXPECT_EQ(h.scripted.asked, std::vector<std::string>{kQuitSessionQuestion});
    EXPECT_EQ(h.game.Game_Mode, core::kModeHost);
    EXPECT_TRUE(h.recorder.sent.empty());
}

TEST(JoinWindowRules, JoinRefusesWithTheNoticeOfEachCase) {
    net::SessionInfo open;
    open.name = "Host";
    net::SessionInfo started = open;
    started.started = true;
    net::SessionInfo full = open;
    full.join_disabled = true;
    net::SessionInfo other_version = open;
    other_version.same_version = false;
    struct Case {
        const char* what;
        std::optional<net::SessionInfo> session;
        std::string nick;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"no session chosen", std::nullopt, "Joiner", {kChooseSession}},
        {"a started game", started, "Joiner", {kNoNewPlayers}},
        {"a full session", full, "Joiner", {kJoinDisabled}},
        {"another version", other_version, "Joiner", {kOtherVersion}},
        {"an empty nick, without a word", open, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::RulesHarness h(recorded());
        h.game.Game_Mode = core::kModeClient;
        EXPECT_FALSE(Ask_To_Join(h.game, c.session, c.nick, kJoinRealName));
        EXPECT_EQ(h.scripted.asked, c.notices);
        EXPECT_EQ(h.game.Answer_Title,
                  c.notices.empty() ? h.game.Answer_Title : std::string(core::kTitleMultiplayer));
    }
}

TEST(JoinWindowRules, TheHostsRefusalsHaveTheirNotices) {
    struct Case {
        net::Failure failure;
        const char* text;
    };
    const Case cases[] = {{net::Failure::Version, kOtherVersion},
                          {net::Failure::Started, kNoNewPlayers},
                          {net::Failure::Full, kJoinDisabled},
                          {net::Failure::Password, kJoinRefused},
                          {net::Failure::Unreachable, kJoinRefused}};
    for (const Case& c : cases) {
        EXPECT_EQ(Join_Refusal_Text(c.failure), c.text) << net::to_string(c.failure);
    }
}

TEST(JoinWindowRules, EachStepShowsItsControls) {
    EXPECT_TRUE(Join_Display_Of(Join_Step::Setup, false).setup_enabled);
    EXPECT_FALSE(Join_Display_Of(Join_Step::Searched, false).join_enabled);
    EXPECT_TRUE(Join_Display_Of(Join_Step::Searched, true).join_enabled);
    EXPECT_TRUE(Join_Display_Of(Join_Step::Searching, false).busy);
    const Join_Display spent = Join_Display_Of(Join_Step::Spent, true);
    EXPECT_FALSE(spent.setup_enabled || spent.sessions_enabled || spent.join_enabled);
    const Join_Display joined = Join_Display_Of(Join_Step::Joined, true);
    EXPECT_TRUE(joined.players_enabled && joined.waiting_shown);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
