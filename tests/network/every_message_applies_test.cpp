// Every message the game builds, received by the computer it is sent to in a mid-campaign game, at
// each moment of the week it belongs to, the week's event and directive awaited: no case meets a
// game-rule error (each checks what it names first), a message it refuses changes nothing, and a
// game that took one still keeps every saved range.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../support/rules_harness.h"
#include "built_messages.h"
#include "core/game.h"
#include "core/save_game_ranges.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "network/message_moments.h"
#include "network/receive_message.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

// A computer of a network game that may receive a row's message: host or client, playing either
// side (each receives the other side's orders).
struct Seat {
    int mode;
    int side;
};
constexpr Seat kSeats[] = {{core::kModeHost, core::kGerman},
                           {core::kModeClient, core::kBritish},
                           {core::kModeHost, core::kBritish},
                           {core::kModeClient, core::kGerman}};

bool receives(const MessageRow& row, const Seat& seat) {
    if (row.sender == Sender::Host) return seat.mode == core::kModeClient;
    if (row.sender == Sender::Client) return seat.mode == core::kModeHost;
    return true;
}

// Each computer that may receive the row's message, at each moment it comes; a message that may
// come at any moment, in the sample game's planning.
std::vector<std::pair<Seat, core::NetworkMoment>> Seats_And_Moments(const MessageRow& row) {
    const MomentSet moments =
        Moments_Of(row) == kAnyMoment ? Moment_Bit(core::NetworkMoment::Planning) : Moments_Of(row);
    std::vector<std::pair<Seat, core::NetworkMoment>> found;
    for (const Seat& seat : kSeats) {
        if (!receives(row, seat)) continue;
        for (int m = 0; m <= static_cast<int>(core::NetworkMoment::Night); ++m) {
            const auto moment = static_cast<core::NetworkMoment>(m);
            if ((moments & Moment_Bit(moment)) != 0) found.emplace_back(seat, moment);
        }
    }
    return found;
}

TEST(EveryMessageApplies, NoCaseMeetsARuleErrorAndEveryGameKeepsItsRanges) {
    test_support::RulesHarness side;
    core::Game& game = side.game;
    core::Fill_Sample_Campaign(game.state(), 9, 6, 12, 3);
    game.Test_Level = 2;
    game.Week_Events_Awaited = ~uint32_t{0};
    game.Directive_Awaited = true;
    const core::GameState start = game.state();
    const std::string start_text = core::Game_File_Text(start, "Week 9.btl");

    int applied = 0;
    for (const std::string& text : Every_Built_Message(start)) {
        ParsedMessage parsed;
        ASSERT_FALSE(Parse_Message(text, parsed).has_value());
        const MessageRow* row = Find_Row(parsed.type, parsed.sub_code());
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(Row_Name(*row) + ": " + text.substr(0, 60));
        for (const auto& [seat, moment] : Seats_And_Moments(*row)) {
            SCOPED_TRACE("mode " + std::to_string(seat.mode) + ", side " +
                         std::to_string(seat.side) + ", " + Moment_Name(moment));
            game.state() = start;
            game.Game_Mode = static_cast<int16_t>(seat.mode);
            game.Player_Side = static_cast<int16_t>(seat.side);
            game.Network_Moment = moment;
            const int32_t kind =
                (row->kinds & kKind5) != 0 ? core::kKindMessage : core::kKindJournalled;
            const std::size_t lines = game.program_log().lines().size();

            const bool taken = Process_Message(game, text, Origin::network(kind));

            for (std::size_t i = lines; i < game.program_log().lines().size(); ++i) {
                EXPECT_EQ(game.program_log().lines()[i].find("Process_Message:"), std::string::npos)
                    << game.program_log().lines()[i];
            }
            if (taken) {
                ++applied;
                const auto broken = core::Check_Game_Ranges(game.state());
                EXPECT_FALSE(broken.has_value()) << "block " << broken->block << " record "
                                                 << broken->record << " " << broken->field;
            } else {
                EXPECT_TRUE(core::Game_File_Text(game.state(), "Week 9.btl") == start_text)
                    << "a refused message changed the game";
            }
        }
    }
    EXPECT_GT(applied, 0);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
