// Writes the seed files of the message fuzz run: every message the game builds from a
// mid-campaign game and every message of the stored network week, at most a few of each type,
// each behind the byte that says how it arrives (on the client or the host as kind 5, on the
// client as kind 6, or as a turn file's entry; and on either computer of a game the British side
// hosts; a message bound to moments of the week also at each of them, the week's event, the
// directive and a squadron's withdrawal also while awaited), and the inputs earlier fuzz runs
// found.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../tests/network/built_messages.h"
#include "../tests/simulation/night_transcript.h"
#include "core/game_messages.h"
#include "core/save_game_sample.h"
#include "core/state.h"
#include "message_fuzz_input.h"
#include "network/message_moments.h"
#include "network/message_parser.h"
#include "network/message_table.h"

namespace {

// Seeds kept of each message type (and of each session step), from each source.
constexpr int kSeedsPerType = 3;

// A line of the stored stream ("host 6 <text>"): its kind and the bytes that went over the wire.
bool Wire_Text(const std::string& line, int& kind, std::string& text) {
    std::istringstream in(line);
    std::string sender;
    if (!(in >> sender >> kind)) return false;
    in.get();
    std::string shown;
    std::getline(in, shown);
    text = simulation::testing_util::from_readable(shown);
    return true;
}

// Keeps `text` when its type has fewer than kSeedsPerType seeds from this source so far.
class Capped {
public:
    void add(const std::string& text) {
        network::ParsedMessage parsed;
        std::pair<int, int> key{-1, -1};
        if (!network::Parse_Message(text, parsed)) {
            key = {parsed.type, parsed.type == 0 ? parsed.sub_code() : 0};
        }
        if (m_count[key]++ < kSeedsPerType) kept.push_back(text);
    }
    std::vector<std::string> kept;

private:
    std::map<std::pair<int, int>, int> m_count;
};

// The bytes a message arrives behind: on the client or the host as kind 5, on the client as kind
// 6, or as a turn file's entry, and on either computer of a game the British side hosts, at the
// sample game's planning; a message bound to moments of the week also on the client at each of
// them, as either kind, whichever side hosts; the week's event, the directive and the withdrawal
// also on the German computer while they are awaited.
std::vector<uint8_t> Hows_Of(const std::string& text) {
    std::vector<uint8_t> hows = {0x00, 0x01, 0x02, 0x06, 0x08, 0x09};
    network::ParsedMessage parsed;
    if (network::Parse_Message(text, parsed)) return hows;
    const network::MessageRow* row = network::Find_Row(parsed.type, parsed.sub_code());
    if (row == nullptr) return hows;
    const network::MomentSet moments = network::Moments_Of(*row);
    if (moments != network::kAnyMoment) {
        for (core::NetworkMoment moment : fuzz_input::kMoments) {
            if ((moments & network::Moment_Bit(moment)) == 0) continue;
            const uint8_t bits = fuzz_input::Moment_Bits(moment);
            for (uint8_t seat : {0x00, 0x02, 0x08, 0x0A}) hows.push_back(bits | seat);
        }
    }
    if (row->type == core::MessageType::Week_Event ||
        row->type == core::MessageType::Directive_Set ||
        row->type == core::MessageType::Unit_Withdrawal) {
        hows.push_back(fuzz_input::kWeekTurnAwaited | fuzz_input::kOnTheHost);
        hows.push_back(fuzz_input::kWeekTurnAwaited | fuzz_input::kBritishHost);
    }
    return hows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: message_fuzz_seeds <folder> <stored stream>\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    core::GameState s;
    core::Fill_Sample_Campaign(s, 9, 6, 12, 3);
    Capped built;
    for (const std::string& text : network::Every_Built_Message(s)) built.add(text);

    std::ifstream stream(argv[2], std::ios::binary);
    if (!stream) {
        std::cerr << "message_fuzz_seeds: cannot read " << argv[2] << "\n";
        return 1;
    }
    Capped carried;
    for (std::string line; std::getline(stream, line);) {
        int kind = 0;
        std::string text;
        if (Wire_Text(line, kind, text)) carried.add(text);
    }
    if (carried.kept.empty()) {
        std::cerr << "message_fuzz_seeds: no message in " << argv[2] << "\n";
        return 1;
    }

    // Game files named to reach outside "Saved Games" or to overwrite the game's own data.
    using namespace core;
    std::vector<std::string> file_names = {
        File_Begin_Message("../Week 9.btl"),
        File_Begin_Message("C:Week 9.btl"),
        File_Begin_Message("Week 9.sav"),
        Save_Copy_Message("..\\Data\\start.qrv"),
        File_Line_Message("\"I./NJG 1\",\"\",2,2,0,1"),
        File_Entry_Message(Clock_Tick_Message(3)),
    };

    int n = 0;
    // Inputs the fuzz runs found, with the byte they came behind, each kept after its mend.
    const std::vector<std::string> found = {
        // The client's week summary with more losses in the night than sorties, taken by the
        // host: a night loss rate above 100 per cent.
        std::string("\x01") +
            "160\xA6 88\xA6 17\xA6 23\xA6 25\xA6 1\xA6 08\xA6 0\xA6 0\xA6 0\xA6 25\xA6 18\xA6 "
            "17\xA6T1\xA6T2\xA6 0\xA6 0\xA6",
    };
    for (const std::string& input : found) {
        std::ofstream out(std::string(argv[1]) + "/found" + std::to_string(++n), std::ios::binary);
        out << input;
        if (!out) return 1;
    }
    for (const std::vector<std::string>* messages : {&built.kept, &carried.kept, &file_names}) {
        for (const std::string& message : *messages) {
            for (uint8_t how : Hows_Of(message)) {
                std::ofstream out(std::string(argv[1]) + "/seed" + std::to_string(++n),
                                  std::ios::binary);
                out << static_cast<char>(how) << message;
                if (!out) return 1;
            }
        }
    }
    return 0;
}
