// What the other computer's refused messages cost this one: a copy of the game past the bytes
// of the session is refused without writing its text, however long the journal the other
// computer filled; and a flood of refused messages leaves the first refusals of each kind in the
// program log and a count of the rest, not a line each.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/save_game_text.h"
#include "network/game_transfer.h"
#include "network/network_session.h"
#include "network/receive_message.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using test_support::RulesHarness;

// A British client in planning, its program log in its data folder.
class RefusedBytesTest : public ::testing::Test {
protected:
    RefusedBytesTest() {
        core::Open_Program_Log(game());
        game().Game_Mode = core::kModeClient;
        game().Player_Side = core::kBritish;
        game().Network_Moment = core::NetworkMoment::Planning;
        Network_Of(game());
    }

    core::Game& game() { return side.game; }
    const std::vector<std::string>& log() { return game().program_log().lines(); }
    bool receive(const std::string& text) {
        return Receive_Message(game(), core::kKindMessage, text, "peer");
    }

    RulesHarness side;
};

// A figure of this process from /proc/self/status ("VmRSS", "VmHWM"), in kB.
std::optional<std::int64_t> status_kb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) != 0) continue;
        std::istringstream figure(line.substr(name.size() + 1));
        std::int64_t kb = 0;
        if (figure >> kb) return kb;
    }
    return std::nullopt;
}

// Starts the high-water mark of this process's memory afresh; false where the system cannot.
bool reset_memory_peak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return !clear.fail();
}

// The journal the other computer filled: 160,000 entries of 300 bytes, 48 MB of text.
void fill_journal(core::Game& game) {
    constexpr int kEntries = 160'000;
    game.Replay_List.assign(1, std::string());
    game.Replay_List.reserve(kEntries + 1);
    for (int e = 1; e <= kEntries; ++e) game.Replay_List.emplace_back(300, 'j');
    game.Replay_Count = kEntries;
}

// With the session's room nearly spent and a journal of 48 MB, the copy the other computer orders
// is refused with one log line naming its size, makes nothing, and its refusal makes no text of
// the game: the process's memory does not grow by anything like the copy's size.
TEST_F(RefusedBytesTest, ACopyPastTheRoomIsRefusedWithoutWritingItsText) {
    fill_journal(game());
    GameFileReceiver& receiver = Network_Of(game()).receiver();
    constexpr std::size_t kRoomLeft = 1024 * 1024;
    receiver.note_file_made(kMostBytesFromOtherComputer - kRoomLeft);
    const core::RandomState generator = game().random().state();
    const std::size_t copy = core::Game_File_Bytes(game().state(), "Big.btl", &generator);
    ASSERT_GT(copy, kRoomLeft + 40 * 1024 * 1024);
    const std::size_t lines = log().size();

    const bool measured = reset_memory_peak();
    const std::optional<std::int64_t> before = status_kb("VmRSS");
    EXPECT_FALSE(receive(core::Save_Copy_Message("Big.btl")));
    const std::optional<std::int64_t> peak = status_kb("VmHWM");

    ASSERT_EQ(log().size(), lines + 1);
    EXPECT_EQ(log().back(), " ...ERROR: Message refused: 9 File_Command: a copy of " +
                                std::to_string(copy) + " bytes, past the " +
                                std::to_string(kMostBytesFromOtherComputer) +
                                " bytes the other computer may make here in this session (" +
                                std::to_string(kMostBytesFromOtherComputer - kRoomLeft) + " made)");
    EXPECT_EQ(copy, core::Game_File_Text(game().state(), "Big.btl", nullptr, &generator).size());
    EXPECT_FALSE(fs::exists(game().data_folder() / "Saved Games" / "Big.btl"));
    EXPECT_EQ(receiver.files_made(), 1);

    if (!measured || !before || !peak) {
        GTEST_SKIP() << "this system does not tell the high-water mark of a process's memory";
    }
    // The copy's text alone would be 48 MB; its count takes next to nothing.
    EXPECT_LT(*peak - *before, 16 * 1024) << "kB more at the peak than before the refusal";
}

// 200,000 refused messages of 4 bytes, half of them unreadable and half of a type no message
// has: of each kind the first refusals stand whole in the log, then a note for every so many
// more, and the close notes the rest, so that the notes and the whole lines together count every
// refusal. A refusal of another kind afterwards is still logged whole.
TEST_F(RefusedBytesTest, AFloodOfRefusalsLeavesTheFirstOfEachKindAndCountsTheRest) {
    constexpr int kFlood = 200'000;
    const std::size_t start = log().size();
    const std::string unreadable_line =
        " ...ERROR: Message refused: no type: the message has no separator";
    const std::string unknown = "999" + std::string(1, core::kFieldSeparator);
    const std::string unknown_line = " ...ERROR: Message refused: 999: no message of the game";
    for (int i = 0; i < kFlood; ++i) {
        ASSERT_FALSE(receive(i % 2 == 0 ? "abcd" : unknown)) << i;
    }
    const std::string other = core::Save_Copy_Message("..\\escape.btl");
    EXPECT_FALSE(receive(other));
    const std::string other_line = log().back();
    EXPECT_NE(other_line.find(" ...ERROR: Message refused: 9 File_Command: "), std::string::npos)
        << other_line;
    game().program_log().close();

    const std::vector<std::string> written(log().begin() + static_cast<std::ptrdiff_t>(start),
                                           log().end());
    const struct {
        const char* name;
        std::string line;
        std::string note;
    } kinds[] = {
        {"unreadable", unreadable_line, " ...ERROR: Message refused: unreadable: "},
        {"unknown", unknown_line, " ...ERROR: Message refused: no message of the game: "},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        long long whole = 0;
        long long noted = 0;
        long long last_total = 0;
        for (const std::string& line : written) {
            if (line == kind.line) {
                ++whole;
                EXPECT_EQ(noted, 0) << "a whole line after the notes began";
            } else if (line.rfind(kind.note, 0) == 0) {
                long long more = 0;
                long long total = 0;
                ASSERT_EQ(std::sscanf(line.c_str() + kind.note.size(),
                                      "%lld more not logged (%lld in all)", &more, &total),
                          2)
                    << line;
                noted += more;
                EXPECT_EQ(total, whole + noted) << line;
                last_total = total;
            }
        }
        EXPECT_EQ(whole, core::Log::kWholeLinesOfAKind);
        EXPECT_EQ(whole + noted, kFlood / 2);
        EXPECT_EQ(last_total, kFlood / 2);
    }
    EXPECT_LT(written.size(), 100u);

    // The file holds what the memory holds, no more.
    const fs::path file = game().data_folder() / "Data" / "Varnmoor.log";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_LT(fs::file_size(file), 16u * 1024u);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
