// A whole game sent from the host to the joining computer: the file that arrives is the one the
// saved-game writer writes, byte for byte; the joining computer loads it only when told, only
// when it arrived whole in this session; and no name the other computer gives can reach a file
// outside "Saved Games".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../support/peer_pair.h"
#include "core/game_messages.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "core/text.h"
#include "game/load_game.h"
#include "network/game_transfer.h"
#include "network/host_window.h"
#include "network/network_session.h"
#include "network/receive_message.h"
#include "platform/files/text_file.h"
#include "platform/net/enet_transport.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using test_support::PeerPair;

std::string read(const fs::path& path) {
    return platform::files::read_file(path).value_or("<missing>");
}

void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::size_t line_count(const std::string& text) {
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

// Every file under `folder` with its bytes, logs left out.
std::map<std::string, std::string> files_under(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".log") continue;
        files[fs::relative(entry.path(), folder).string()] = read(entry.path());
    }
    return files;
}

// The game is sent while the two set it up, as the host resumes a saved game.
class GameTransferTest : public ::testing::Test {
protected:
    PeerPair pair{core::kGerman, test_support::Pair_Start::Setting_Up};

    core::Game& host() { return pair.host(); }
    core::Game& client() { return pair.client(); }
    fs::path client_saved(const std::string& name) {
        return client().data_folder() / "Saved Games" / name;
    }

    // A mid-campaign game on the host with raid results and `entries` journal entries, among
    // them the awkward ones.
    void mid_campaign_host(int entries) {
        core::Fill_Sample_Campaign(host().state(), 9, 6, entries, 4);
        host().Game_Mode = core::kModeHost;
        host().Player_Side = core::kGerman;
        host().Units[3].Name = "II.\xA6NJG 1, Venlo";
        host().Replay_List[1] = "231";
        host().Replay_List[2] = "100\xA6 5\xA6\xA6\xA6 7\xA6,\xA6x, y\xA6\xA6\xA6";
        host().Game_File_Path = "C:\\Games\\Saved Games\\Week 9, Ruhr.btl";
        // The week's event, which the joining computer has not drawn.
        host().Current_Event = 10;
        client().Current_Event = 3;
    }

    // The client's messages to the host of a kind, as texts.
    std::vector<std::string> client_sent() { return pair.client_peer.sent_texts(); }

    // The saved game's text without its journal (which the receiving computer's own messages
    // join) and without the path.
    static std::string without_journal(const core::GameState& state) {
        core::GameState copy = state;
        copy.Replay_Count = 0;
        copy.Replay_List.assign(1, std::string());
        return core::Game_File_Text(copy, "x");
    }

    // The file the host's writer makes of `state` for the name it is sent under: the name alone
    // in its first field, whatever folder the host keeps it in, and the host's generator last.
    std::string writer_file(const core::GameState& state, const std::string& name) {
        const core::RandomState generator = host().random().state();
        return core::Game_File_Text(state, name, nullptr, &generator);
    }

    // Hands `text` to the client as the host would send it, kind 5.
    bool client_receives(const std::string& text) {
        return Receive_Message(client(), core::kKindMessage, text, "Host");
    }
};

TEST_F(GameTransferTest, AWeekOneGameArrivesAsTheFileTheWriterWrites) {
    host().Game_File_Path = "C:\\Games\\Saved Games\\Start.btl";
    host().views().peer_link().send_game_state("  Start.btl ");
    pair.deliver_all();

    const std::string expected = writer_file(host().state(), "Start.btl");
    const std::string arrived = read(client_saved("Start.btl"));
    // The blocks, the game's identity, the week's event and the generator.
    EXPECT_EQ(line_count(arrived), 395u + 2);
    EXPECT_TRUE(arrived.starts_with("\"Start.btl\",")) << "the file names the host's folder";
    EXPECT_TRUE(arrived == expected) << "the received file differs from the writer's";
    EXPECT_EQ(client_sent().back(), core::Session_Message(core::SessionCode::Transfer_Done));
    // No temporary file is left beside it.
    EXPECT_EQ(files_under(client_saved("")).size(), 1u);
}

TEST_F(GameTransferTest, AMidCampaignGameArrivesWholeAndLoadsAsTheHostHoldsIt) {
    mid_campaign_host(5000);
    const std::string expected = writer_file(host().state(), "Week 9, Ruhr.btl");
    const int32_t journal = client().Replay_Count;
    host().views().peer_link().send_game_state("Week 9, Ruhr.btl");
    pair.deliver_all();

    const std::string arrived = read(client_saved("Week 9, Ruhr.btl"));
    EXPECT_EQ(line_count(arrived), 395u + 2 + 6 + 5000);
    EXPECT_TRUE(arrived == expected) << "the received file differs from the writer's";
    // The transfer stays out of the client's journal; the load replaces that with the file's.
    EXPECT_EQ(client().Replay_Count, journal);

    core::Send_Message(host(), core::kKindMessage, core::Load_Sent_Game_Message(core::kGerman));
    pair.deliver_all();

    // The file's journal, and behind it the order to load, which the client journals as it
    // journals every message it takes.
    ASSERT_EQ(client().Replay_Count, 5001);
    EXPECT_TRUE(std::equal(host().Replay_List.begin(), host().Replay_List.end(),
                           client().Replay_List.begin()));
    EXPECT_EQ(client().Replay_List[5001], core::Load_Sent_Game_Message(core::kGerman));
    EXPECT_EQ(core::Trim(client().Units[3].Name.view()), "II.\xA6NJG 1, Venlo");
    // The path names the local file, as far as the game's 100 characters hold it.
    EXPECT_EQ(core::Trim(client().Game_File_Path.view()),
              client_saved("Week 9, Ruhr.btl").string().substr(0, 100));
    EXPECT_TRUE(without_journal(client().state()) == without_journal(host().state()))
        << "the loaded game differs from the host's";
    EXPECT_EQ(client().Current_Event, 10) << "the week's event comes with the game";
    EXPECT_TRUE(client().random().state() == host().random().state())
        << "the client draws otherwise than the host would";
}

// The game sent replaces the joining computer's own whole: what the file does not hold (the
// aircraft damaged and the tallies of a night flown there before) does not stay from it.
TEST_F(GameTransferTest, TheGameSentKeepsNothingOfTheGameItReplaces) {
    mid_campaign_host(10);
    client().Units[40].AC_Damaged[1] = 5;
    client().Units[5].Night_Kills = 2;
    client().Missions[31].Pulses_Flown = 9;
    client().British_Destroyed[core::kCauseNightFighter] = 4;
    client().Current_Pulse = 50;
    host().views().peer_link().send_game_state("Week 9, Ruhr.btl");
    pair.deliver_all();
    core::Send_Message(host(), core::kKindMessage, core::Load_Sent_Game_Message(core::kGerman));
    pair.deliver_all();

    ASSERT_EQ(client().Current_Week, 9) << "the game sent was not loaded";
    EXPECT_EQ(client().Units[40].AC_Damaged[1], 0);
    EXPECT_EQ(client().Units[5].Night_Kills, 0);
    EXPECT_EQ(client().Missions[31].Pulses_Flown, 0);
    EXPECT_EQ(client().British_Destroyed[core::kCauseNightFighter], 0);
    EXPECT_EQ(client().Current_Pulse, 0);
}

TEST_F(GameTransferTest, NamesThatLeaveSavedGamesAreRefusedAndNothingIsWritten) {
    const auto begin_raw = [&](const std::string& name) {
        std::string text(1, '1');
        for (int field = 2; field <= 13; ++field)
            text += std::string(1, core::kFieldSeparator) + "0";
        return text + core::kFieldSeparator + name + core::kFieldSeparator;
    };
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"../x.btl", false},
        {"a/b.btl", false},
        {"a\\b.btl", false},
        {"C:x.btl", false},
        {".btl", false},
        {"x.sav", false},
        {"x.btl.sh", false},
        {"x\x01.btl", false},
        {"x\".btl", false},
        {"..btl", false},
        {std::string(97, 'a') + ".btl", false},
        {std::string(96, 'a') + ".btl", true},
        {"Week 5.btl", true},
        {"RAID 7, Essen.BTL", true},
    };
    const fs::path data = client().data_folder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = files_under(data);
        const bool taken = client_receives(begin_raw(c.name)) &&
                           client_receives(core::File_Line_Message("line")) &&
                           client_receives(core::File_End_Message());
        EXPECT_EQ(taken, c.accepted);
        auto after = files_under(data);
        for (const char* outside : {"x.btl", "b.btl", "a\\b.btl", "C:x.btl"}) {
            EXPECT_FALSE(fs::exists(data.parent_path() / outside)) << outside;
        }
        if (c.accepted) {
            const std::string key = fs::relative(client_saved(c.name), data).string();
            ASSERT_EQ(after.count(key), 1u);
            EXPECT_EQ(after[key], "line\r\n");
            after.erase(key);
        }
        EXPECT_TRUE(after == before) << "a file outside the received one changed";
        EXPECT_FALSE(Is_Safe_Game_File_Name(c.name) != c.accepted);
    }
}

// A file of ours goes out under a name the other computer takes: its own when it can, else one
// made fit.
// A week's game resumed over the network: the host's player hosts the game he saved and takes his
// side; then the British player's computer, host or joiner, shows the week's directive city in
// its own picture, as the week's start drew it, and the German player's shows it as any city.
TEST(GameTransferResume, TheBritishPlayerSeesTheWeeksDirectiveCityOnEitherComputer) {
    constexpr int kDirective = 7;
    for (int host_side : {core::kGerman, core::kBritish}) {
        SCOPED_TRACE(host_side);
        PeerPair pair{core::kGerman, test_support::Pair_Start::Setting_Up};
        core::Game& host = pair.host();
        core::Target& city = host.Targets[kDirective];
        city.Kind = core::kKindCity;
        city.Size_Acres = 1000;
        city.Intact_Acres = 1000;
        host.Directive_Target = kDirective;
        const fs::path saved = host.data_folder() / "Saved Games" / "Week 2.btl";
        fs::create_directories(saved.parent_path());
        ASSERT_TRUE(game::Game_File(host, core::kGameFileSave, saved));
        const std::vector<Saved_Game_Row> rows = Saved_Games(host);
        const auto row = std::find_if(rows.begin(), rows.end(), [](const Saved_Game_Row& r) {
            return r.name == "Week 2.btl";
        });
        ASSERT_NE(row, rows.end());
        ASSERT_TRUE(Host_Saved_Game(host, *row));
        pair.deliver_all();
        Choose_Host_Side(host, host_side);
        pair.deliver_all();

        ASSERT_EQ(pair.british().Directive_Target, kDirective);
        test_support::RecordingPeer& british =
            host_side == core::kBritish ? pair.host_peer : pair.client_peer;
        test_support::RecordingPeer& german =
            host_side == core::kBritish ? pair.client_peer : pair.host_peer;
        EXPECT_EQ(british.last_location_icon(kDirective), "\\icons\\city6.bmp");
        EXPECT_EQ(german.last_location_icon(kDirective), "\\icons\\city.bmp");
    }
}

TEST(GameTransferNames, AFileIsSentUnderANameTheOtherComputerTakes) {
    const std::string long_stem(120, 'W');
    const struct {
        std::string name;
        std::string sent;
    } cases[] = {
        {"Week 9, Ruhr.btl", "Week 9, Ruhr.btl"},
        {"  Spaced.BTL ", "Spaced.BTL"},
        {long_stem + ".btl", std::string(96, 'W') + ".btl"},
        {long_stem + " week 12.btl", std::string(96, 'W') + ".btl"},
        {"Week 9: Ruhr.btl", "Week 9_ Ruhr.btl"},
        {"Night\xA6one.btl", "Night_one.btl"},
        {"K\xC3\xA6mpe.btl", "K__mpe.btl"},
        {"Dots...btl", "Dots__.btl"},
        {"Tab\there.btl", "Tab_here.btl"},
        {"\xC3\xA6.btl", "__.btl"},
        {":.btl", "_.btl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sent = Sendable_Game_File_Name(c.name);
        EXPECT_EQ(sent, c.sent);
        EXPECT_TRUE(Is_Safe_Game_File_Name(sent));
    }
}

TEST_F(GameTransferTest, ACutTransferKeepsTheOldFileAndIsNeverLoaded) {
    write(client_saved("Week 5.btl"), "the old game\r\n");
    write(client_saved("Other.btl"), "another\r\n");
    ASSERT_TRUE(client_receives(core::File_Begin_Message("Week 5.btl")));
    ASSERT_TRUE(client_receives(core::File_Line_Message("half")));
    EXPECT_EQ(read(client_saved("Week 5.btl")), "the old game\r\n");

    // A second File_Begin abandons the first: its temporary file goes, the old file stays.
    ASSERT_TRUE(client_receives(core::File_Begin_Message("Other.btl")));
    EXPECT_EQ(read(client_saved("Week 5.btl")), "the old game\r\n");
    ASSERT_TRUE(client_receives(core::File_Line_Message("new")));
    // The session ends before File_End: the file under way is dropped.
    Find_Network(client())->release_session();
    EXPECT_EQ(read(client_saved("Other.btl")), "another\r\n");
    EXPECT_EQ(files_under(client_saved("")).size(), 2u) << "a temporary file was left";

    // Nothing arrived whole in this session, so there is nothing to load; File_End still replies.
    const std::string before = core::Game_File_Text(client().state(), "x");
    EXPECT_FALSE(client_receives(core::Load_Sent_Game_Message(core::kGerman)));
    EXPECT_FALSE(client_receives(core::File_Line_Message("stray")));
    EXPECT_TRUE(core::Game_File_Text(client().state(), "x") == before);
    EXPECT_TRUE(client_receives(core::File_End_Message()));
    EXPECT_EQ(client_sent().back(), core::Session_Message(core::SessionCode::Transfer_Done));
}

TEST_F(GameTransferTest, ALineBeyondTheLimitsAbandonsTheFile) {
    GameFileReceiver receiver;
    const fs::path target = client_saved("Big.btl");
    fs::create_directories(target.parent_path());
    write(target, "old\r\n");
    ASSERT_TRUE(receiver.begin(target, "Big.btl"));
    EXPECT_EQ(receiver.line("first"), "");
    EXPECT_NE(receiver.line(std::string(kMaxGameFileLineBytes + 1, 'x')), "");
    EXPECT_FALSE(receiver.in_progress());
    EXPECT_FALSE(receiver.end());
    EXPECT_EQ(receiver.completed(), "");
    EXPECT_EQ(read(target), "old\r\n");
    EXPECT_EQ(files_under(target.parent_path()).size(), 1u);
}

// The other player's save order saves this game too, under a name no file has yet; an order to
// load a game is never taken from the other computer.
TEST_F(GameTransferTest, FileCommandSavesUnderAFreeNameAndNeverLoads) {
    client().Current_Week = 7;
    ASSERT_TRUE(client_receives(core::Save_Copy_Message("Copy.btl")));
    ASSERT_TRUE(fs::exists(client_saved("Copy.btl")));
    const std::string first = read(client_saved("Copy.btl"));

    client().Current_Week = 12;
    ASSERT_TRUE(client_receives(core::Save_Copy_Message("Copy.btl")));
    EXPECT_EQ(read(client_saved("Copy.btl")), first) << "the player's own file was replaced";
    ASSERT_TRUE(fs::exists(client_saved("Copy-2.btl")));

    std::string load = core::Save_Copy_Message("Copy.btl");
    load.replace(load.find(core::kFieldSeparator) + 1, 1, "1");
    const std::string before = core::Game_File_Text(client().state(), "x");
    EXPECT_FALSE(client_receives(load));
    EXPECT_EQ(client().Current_Week, 12);
    EXPECT_TRUE(core::Game_File_Text(client().state(), "x") == before);
}

// A copy of the game the other computer orders saved here counts its bytes against those the
// other computer may make in the session, as a game it sends does: the copy that would pass them
// is refused with one log line and makes nothing.
TEST_F(GameTransferTest, CopiesCountAgainstTheBytesOfTheSession) {
    ASSERT_TRUE(client_receives(core::Save_Copy_Message("Copy.btl")));
    const std::size_t copy = fs::file_size(client_saved("Copy.btl"));
    GameFileReceiver& receiver = Find_Network(client())->receiver();
    EXPECT_EQ(receiver.bytes_made(), copy);

    // Room left for one byte less than another copy (the next is longer still: its journal holds
    // the first order).
    receiver.note_file_made(kMostBytesFromOtherComputer - copy - (copy - 1));
    const std::size_t lines = client().program_log().lines().size();
    EXPECT_FALSE(client_receives(core::Save_Copy_Message("Copy.btl")));
    EXPECT_FALSE(fs::exists(client_saved("Copy-2.btl")));
    ASSERT_EQ(client().program_log().lines().size(), lines + 1);
    EXPECT_NE(client().program_log().lines().back().find(
                  " bytes, past the " + std::to_string(kMostBytesFromOtherComputer) +
                  " bytes the other computer may make here in this session"),
              std::string::npos)
        << client().program_log().lines().back();
}

// The other computer makes only so many files here in a session, whether it sends games or
// orders copies saved; a refused one makes nothing and says why in one log line, and the next
// session starts afresh.
TEST_F(GameTransferTest, TheOtherComputerMakesOnlySoManyFilesInASession) {
    const auto log_size = [&] { return client().program_log().lines().size(); };
    ASSERT_TRUE(client_receives(core::File_Begin_Message("Sent.btl")));
    ASSERT_TRUE(client_receives(core::File_Line_Message("line")));
    ASSERT_TRUE(client_receives(core::File_End_Message()));
    for (int copy = 2; copy <= kMostFilesFromOtherComputer; ++copy) {
        ASSERT_TRUE(client_receives(core::Save_Copy_Message("Copy.btl"))) << copy;
    }
    const auto made = files_under(client_saved(""));
    ASSERT_EQ(made.size(), static_cast<std::size_t>(kMostFilesFromOtherComputer));

    for (const std::string& text :
         {core::Save_Copy_Message("Copy.btl"), core::File_Begin_Message("Sent.btl")}) {
        SCOPED_TRACE(text);
        const std::size_t lines = log_size();
        EXPECT_FALSE(client_receives(text));
        ASSERT_EQ(log_size(), lines + 1);
        EXPECT_NE(client().program_log().lines().back().find(
                      "the other computer has made 20 files here in this session"),
                  std::string::npos);
    }
    EXPECT_TRUE(files_under(client_saved("")) == made) << "a file was made past the limit";

    Find_Network(client())->release_session();
    EXPECT_TRUE(client_receives(core::Save_Copy_Message("Copy.btl")));
}

// The games the other computer sends in one session together hold no more than the largest game
// a load reads: the file that would pass it is abandoned and leaves nothing behind.
TEST_F(GameTransferTest, TheGamesOfASessionTogetherHoldNoMoreThanTheLargestGame) {
    GameFileReceiver receiver;
    const std::string line(kMaxGameFileLineBytes - 2, 'x');
    const std::size_t lines_in_all = kMostBytesFromOtherComputer / kMaxGameFileLineBytes;
    const std::size_t first_lines = lines_in_all / 2;
    fs::create_directories(client_saved(""));
    ASSERT_TRUE(receiver.begin(client_saved("First.btl"), "First.btl"));
    for (std::size_t i = 0; i < first_lines; ++i) ASSERT_EQ(receiver.line(line), "");
    ASSERT_TRUE(receiver.end());

    ASSERT_TRUE(receiver.begin(client_saved("Second.btl"), "Second.btl"));
    std::string abandoned;
    for (std::size_t i = 0; i < lines_in_all && abandoned.empty(); ++i) {
        abandoned = receiver.line(line);
    }
    EXPECT_NE(abandoned.find("bytes of games from the other computer in this session"),
              std::string::npos)
        << abandoned;
    EXPECT_FALSE(receiver.in_progress());
    EXPECT_FALSE(fs::exists(client_saved("Second.btl")));
    EXPECT_EQ(files_under(client_saved("")).size(), 1u) << "a temporary file was left";

    // A new session may send a game of the largest size again.
    receiver.reset();
    ASSERT_TRUE(receiver.begin(client_saved("Third.btl"), "Third.btl"));
    for (std::size_t i = 0; i < first_lines + 1; ++i) ASSERT_EQ(receiver.line(line), "");
    EXPECT_TRUE(receiver.end());
}

// A game that arrives under the name of one the player keeps arrives beside it, and that one is
// loaded.
TEST_F(GameTransferTest, AReceivedGameNeverReplacesThePlayersOwn) {
    write(client_saved("Week 9.btl"), "my own game\r\n");
    write(client_saved("Week 9-2.btl"), "my other game\r\n");
    mid_campaign_host(20);
    host().views().peer_link().send_game_state("Week 9.btl");
    core::Send_Message(host(), core::kKindMessage, core::Load_Sent_Game_Message(core::kGerman));
    pair.deliver_all();

    EXPECT_EQ(read(client_saved("Week 9.btl")), "my own game\r\n");
    EXPECT_EQ(read(client_saved("Week 9-2.btl")), "my other game\r\n");
    EXPECT_TRUE(read(client_saved("Week 9-3.btl")) == writer_file(host().state(), "Week 9.btl"));
    EXPECT_EQ(core::Trim(client().Game_File_Path.view()),
              core::Trim(client_saved("Week 9-3.btl").string().substr(0, 100)));
    EXPECT_TRUE(without_journal(client().state()) == without_journal(host().state()));
}

TEST(GameTransferOverEnet, AMidCampaignGameArrivesOverLoopback) {
    test_support::RulesHarness host_side;
    test_support::RulesHarness client_side;
    core::Game& host = host_side.game;
    core::Game& client = client_side.game;
    const auto enet = [] { return std::make_unique<platform::net::EnetTransport>(); };
    test_support::Use_Transports(host, enet);
    test_support::Use_Transports(client, enet);
    test_support::Connect_Games(
        host, client, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, 3000);
    if (::testing::Test::HasFatalFailure()) return;
    core::Fill_Sample_Campaign(host.state(), 9, 6, 500, 5);
    host.Game_Mode = core::kModeHost;
    client.Game_Mode = core::kModeClient;

    Send_Game_State(host, "Week 9.btl");
    const fs::path target = client.data_folder() / "Saved Games" / "Week 9.btl";
    for (int round = 0; round < 20000 && Find_Network(client)->receiver().completed().empty();
         ++round) {
        if (!Find_Network(client)->pump_one()) {
            Find_Network(host)->pump_one();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    const core::RandomState generator = host.random().state();
    EXPECT_TRUE(read(target) ==
                core::Game_File_Text(host.state(), "Week 9.btl", nullptr, &generator));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
