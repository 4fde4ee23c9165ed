// A whole campaign over the network between two headless computers, each side played by the
// computer opponent through the player's own procedures (support/computer_campaign.h): the host
// plays the German side and the client the British, for 44 weeks and the campaign's end; and
// once more with the British side hosting a saved game, to week 12. After each side's planning,
// before every pulse (before and after the German computer's orders) and after every roll-over
// the two computers hold the same game in every field either player sees
// (support/game_in_step.h); nothing is refused on either side, and the campaign ends alike on
// both. The 44-week run prints one line with the number of comparisons it made.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "../support/computer_campaign.h"
#include "../support/game_in_step.h"
#include "core/game.h"
#include "game/weekly_turn.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::Computer_Player;
using test_support::In_Step_Moment;
using test_support::WeekPair;

// Compares the pair at each moment it is asked to, counting the comparisons; the first
// difference fails the test with its week, pulse, record, field and both values, and later ones
// are counted without flooding the log.
class Step_Counter {
public:
    explicit Step_Counter(WeekPair& pair) : m_pair(pair) {}

    void operator()(In_Step_Moment moment, const std::string& when) {
        ++compared;
        const std::string where =
            "week " + std::to_string(m_pair.host().Current_Week) + ", " + when;
        const ::testing::AssertionResult in_step =
            test_support::Games_In_Step(m_pair.host(), m_pair.client(), moment, where);
        if (in_step) return;
        if (differences++ > 0) return;
        // The first difference, and every other field that differs at that moment.
        std::vector<test_support::In_Step_Difference> all;
        test_support::First_Difference(m_pair.host().state(), m_pair.client().state(), moment,
                                       &all);
        std::string others;
        for (const test_support::In_Step_Difference& d : all) {
            others +=
                "\n  " + d.record + "." + d.field + ": " + d.first_value + " / " + d.second_value;
        }
        ADD_FAILURE() << in_step.message() << "\nall that differ then:" << others;
    }

    int compared = 0;
    int differences = 0;

private:
    WeekPair& m_pair;
};

// Plays the pair's weeks with both computers until the host is in week `last` + 1 (the
// campaign's end after week 44), comparing the two computers at every moment; stops at the
// first week whose night does not start or whose week does not turn.
void Play_Campaign(WeekPair& pair, int last, Step_Counter& check) {
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    Computer_Player german_computer{core::kGerman, 11};
    Computer_Player british_computer{core::kBritish, 12};
    test_support::Computer_Week_Hooks hooks;
    hooks.planned = [&](const test_support::Planning_Given&, const test_support::Planning_Given&) {
        check(In_Step_Moment::After_Planning, "planned");
    };
    hooks.before_orders = [&] {
        check(In_Step_Moment::Between_Pulses, "before pulse " + std::to_string(host.Current_Pulse));
    };
    hooks.orders_given = [&](const test_support::Night_Given&) {
        check(In_Step_Moment::Between_Pulses,
              "pulse " + std::to_string(host.Current_Pulse) + ", the orders given");
    };
    while (host.Current_Week <= last) {
        const int week = host.Current_Week;
        SCOPED_TRACE("week " + std::to_string(week));
        const test_support::Computer_Week played =
            test_support::Play_Computer_Week(pair, german_computer, british_computer, hooks);
        ASSERT_TRUE(played.night_started) << "the host's night did not start";
        ASSERT_EQ(played.played.next_week, week + 1) << "the week did not turn";
        ASSERT_EQ(client.Current_Week, host.Current_Week);
        check(In_Step_Moment::After_Roll_Over, "after the roll-over");
    }
}

TEST(NetworkCampaign, TheGermanHostAndTheBritishClientStayInStepToTheCampaignsEnd) {
    WeekPair pair;
    test_support::Prepare_For_Computers(pair);
    Step_Counter check(pair);
    Play_Campaign(pair, game::kLastWeek, check);

    core::Game& host = pair.host();
    core::Game& client = pair.client();
    EXPECT_TRUE(game::Campaign_Over(host));
    EXPECT_TRUE(game::Campaign_Over(client));
    EXPECT_EQ(client.Victory_Level, host.Victory_Level);
    EXPECT_EQ(client.Victory_Points, host.Victory_Points);
    EXPECT_EQ(client.Game_State, host.Game_State);
    EXPECT_EQ(pair.client_peer.of("end_of_game"), pair.host_peer.of("end_of_game"));
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
    EXPECT_EQ(check.differences, 0);
    std::cout << "campaign in step: " << game::kLastWeek << " weeks, " << check.compared
              << " pulses compared, " << check.differences << " differences\n";
}

TEST(NetworkCampaign, ABritishHostOfASavedGameAndTheGermanClientStayInStepToWeek12) {
    WeekPair pair(core::kBritish, test_support::Pair_Start::Setting_Up);
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    // The host loads its saved game and sends it; the client loads what arrived.
    ASSERT_TRUE(test_support::Host_Saved_Game(pair));
    ASSERT_EQ(client.Current_Week, host.Current_Week);
    test_support::Prepare_For_Computers(pair);

    constexpr int kLastWeekPlayed = 12;
    Step_Counter check(pair);
    Play_Campaign(pair, kLastWeekPlayed, check);
    EXPECT_EQ(host.Current_Week, kLastWeekPlayed + 1);
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
    EXPECT_EQ(check.differences, 0);
    std::cout << "campaign in step, the British host: " << kLastWeekPlayed << " weeks, "
              << check.compared << " pulses compared, " << check.differences << " differences\n";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
