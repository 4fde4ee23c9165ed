// A mid-campaign game that receives messages as the host or the client of a network game: each
// message applied through the dispatcher as it would arrive, and the checks that a refused one
// left the game byte for byte and logged one line with its reason.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "network/receive_message.h"

namespace network {

// A message of the given fields, each ended by the separator.
inline std::string fields(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += part + '\xA6';
    return text;
}

// One refusal: a name, the message and what its log line must say.
struct Refusal {
    const char* name;
    std::string text;
    std::string reason;
};

class CaseFixture : public ::testing::Test {
protected:
    CaseFixture() : side(options()) {
        core::Fill_Sample_Campaign(game().state(), 9, 6, 12, 3);
        game().Game_Mode = core::kModeClient;
        game().Player_Side = core::kBritish;
        game().Test_Level = 2;
        // The sample game is the planning phase of a started game.
        at(core::NetworkMoment::Planning);
    }

    // This computer at `moment` of the game's week.
    void at(core::NetworkMoment moment) { state().Network_Moment = moment; }

    // This computer as the host of a network game, playing the German side; the client plays
    // the British side. Each takes from the other only the other side's orders.
    void as_host() {
        game().Game_Mode = core::kModeHost;
        game().Player_Side = core::kGerman;
    }
    void as_client() {
        game().Game_Mode = core::kModeClient;
        game().Player_Side = core::kBritish;
    }

    static test_support::HarnessOptions options() {
        test_support::HarnessOptions o;
        o.record_views = true;
        return o;
    }

    core::Game& game() { return side.game; }
    core::GameState& state() { return game().state(); }
    std::string saved() { return core::Game_File_Text(game().state(), "Week 9.btl"); }
    const std::vector<std::string>& log_lines() { return game().program_log().lines(); }
    test_support::RecordingViews& views() { return side.recorder; }

    // The message as it arrives from the other computer with `kind`; true when applied.
    bool receive(const std::string& text, int32_t kind = core::kKindMessage) {
        return Process_Message(game(), text, Origin::network(kind));
    }

    // Each message refused: nothing changed, one log line with its reason.
    void expect_refused(std::initializer_list<Refusal> refusals,
                        int32_t kind = core::kKindMessage) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.name);
            const std::string before = saved();
            const std::size_t lines = log_lines().size();
            EXPECT_FALSE(receive(r.text, kind));
            EXPECT_TRUE(saved() == before) << "the saved game changed";
            ASSERT_EQ(log_lines().size(), lines + 1);
            EXPECT_NE(log_lines().back().find(r.reason), std::string::npos) << log_lines().back();
        }
    }

    test_support::RulesHarness side;
};

}  // namespace network
