// The message table: one row for each message of the protocol, the turn file's messages, and the
// rules of the fields: record numbers, codes, ranges shared with the saved game, the destination's
// width, texts; and where a message may come from.
#include "network/message_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/save_game_ranges.h"
#include "core/send_message.h"
#include "core/state/session.h"
#include "network/message_parser.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

std::string fields(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += part + '\xA6';
    return text;
}

// Fields 2..13 "0" before texts.
std::string with_zeros(std::string type, std::string field_2,
                       std::initializer_list<std::string> texts) {
    std::string text = fields({std::move(type), std::move(field_2)});
    for (int field = 3; field <= 13; ++field) text += fields({"0"});
    for (const std::string& t : texts) text += fields({t});
    return text;
}

// The reason `text` breaks its row; "" when it keeps it; "no row" when there is none.
std::string check(const std::string& text) {
    ParsedMessage m;
    if (auto refusal = Parse_Message(text, m)) return "parse: " + *refusal;
    const MessageRow* row = Find_Row(m.type, m.sub_code());
    if (row == nullptr) return "no row";
    return Check_Fields(*row, m).value_or("");
}

TEST(MessageTable, HoldsEveryMessageOnceAndFindsIt) {
    const auto table = Message_Table();
    EXPECT_EQ(table.size(), 83u);
    EXPECT_EQ(
        std::count_if(table.begin(), table.end(),
                      [](const MessageRow& r) { return r.type == core::MessageType::Session; }),
        11);
    std::set<std::string> names;
    for (const MessageRow& row : table) {
        SCOPED_TRACE(Row_Name(row));
        EXPECT_TRUE(names.insert(row.name).second) << "names are unique";
        EXPECT_EQ(Find_Row(static_cast<int32_t>(row.type), row.sub_code), &row);
        EXPECT_NE(row.kinds, 0);
        // A turn file carries exactly the messages sent with kind 6 by a sender of the game.
        const bool no_sender = row.name == std::string("Restart_Game") ||
                               row.name == std::string("Ignored") ||
                               row.name == std::string("Test_Message");
        EXPECT_EQ(row.turn_file, (row.kinds & kKind6) != 0 && !no_sender);
        for (const FieldRule& rule : row.fields) {
            EXPECT_LE(rule.first, rule.last);
            EXPECT_GE(rule.first, 2);
            EXPECT_LE(rule.last, row.last_field);
        }
    }
    EXPECT_EQ(Find_Row(0, 6), nullptr);
    EXPECT_EQ(Find_Row(11, 0), nullptr);
    EXPECT_EQ(Find_Row(501, 0), nullptr);
}

// The sixteen messages of a night and its turn, and the week's event a British turn carries.
TEST(MessageTable, TheTurnFileCarriesTheJournalledMessages) {
    std::vector<std::string> carried;
    for (const MessageRow& row : Message_Table()) {
        if (row.turn_file) carried.push_back(Row_Name(row));
    }
    EXPECT_EQ(carried,
              (std::vector<std::string>{"0/12 Leave_Game", "5 Night_Begins", "27 Week_Event",
                                        "48 Intel_Coup_Event", "110 Mission_Position",
                                        "111 Mission_Icon", "140 Airfield_Repair", "220 Weather",
                                        "230 Clock_Tick", "231 Clock_Pulse", "232 Speed_Change",
                                        "240 Sound_Effect", "242 Bombing_Marker", "245 Video_Clip",
                                        "250 Game_Message", "260 Diary_Line", "270 Night_Over"}));
}

TEST(MessageTable, FieldRules) {
    const int modifier = core::kModifierLimit;
    const struct {
        const char* name;
        std::string text;
        std::string reason;  // a part of the reason; "" accepted
    } cases[] = {
        // Record numbers.
        {"unit 1", fields({"22", " 1"}), ""},
        {"unit 200", fields({"22", " 200"}), ""},
        {"unit 0", fields({"22", " 0"}), "22 Unit_Refit: field 2 = 0 (unit), outside 1..200"},
        {"unit 201", fields({"22", " 201"}), "outside 1..200"},
        {"location 100", fields({"41", " 31", " 100"}), ""},
        {"location 101", fields({"41", " 31", " 101"}), "field 3 = 101 (target), outside 1..100"},
        {"a missing target reads 0", fields({"41", " 31"}), "field 3 = 0 (target)"},
        {"mission 45", fields({"46", " 45"}), ""},
        {"mission 46", fields({"46", " 46"}), "outside 1..45"},
        {"week 0", fields({"161", " 0", " 1", " 2", " 3"}), ""},
        {"week 45", fields({"161", " 45", " 1", " 2", " 3"}), "field 2 = 45 (week), outside 0..44"},
        // Codes: the sets the receiver knows are refused outside them ...
        {"game state 21", fields({"100", "21"}), "field 2 = 21 (game state) is not one of"},
        {"game state 30", fields({"100", "30"}), ""},
        {"route point 16", fields({"43", "16", " 1", " 2", " 33"}), "outside 10..15"},
        {"an unknown sound", fields({"240", " 57"}), "is not one of a sound id"},
        {"a known sound", fields({"240", " 58"}), ""},
        {"an unknown clip", fields({"245", " 4", " 1", "0", " 31"}), "is not one of a clip id"},
        {"a clip's third argument", fields({"245", " 5", " 1", " 3", " 31"}),
         "field 4 = 3 (0), outside 0..0"},
        {"status 7", fields({"23", " 3", " 7"}), "field 3 = 7 (status), outside 0..6"},
        {"a flag of 2", fields({"111", " 31", " 1", " 0", " 2"}),
         "(identified) is not one of 0, 1"},
        // ... but where the receiver is told what an unknown code does, the table admits it.
        {"airfield assignment with an unknown sub-code", fields({"24", " 9", " 999", " -4"}), ""},
        {"airfield assigned", fields({"24", "1", " 7", " 64"}), ""},
        {"airfield assigned to location 0", fields({"24", "1", " 7", " 0"}),
         "field 4 (airfield) = 0, outside 1..100"},
        {"airfield left by unit 0", fields({"24", "2", " 0"}), "field 3 (unit) = 0"},
        {"airfield left naming an airfield", fields({"24", "2", " 7", " 5"}), "names no airfield"},
        {"pause code 3", fields({"12", "3"}), ""},
        {"video setting 5", fields({"14", "5"}), ""},
        {"file command 3", with_zeros("9", "3", {"Week 5.btl"}), ""},
        {"research category 9", fields({"70", "9", " 2", " 0"}), ""},
        {"group 5 of a unit", fields({"25", " 3", " 5", " 0", " 10", " 50", " 50", " 0", "1"}), ""},
        // Settings and modifiers.
        {"settings", fields({"10", " 4", " 0", " 2", " 1", " 1", " 1", "-4", " 15"}), ""},
        {"a difficulty of 5", fields({"10", " 5", " 0", " 2", " 1", " 1", " 1", "-4", " 15"}),
         "field 2 = 5 (German_Difficulty), outside 0..4"},
        {"the modifier's limit",
         fields({"10", " 0", " 0", " 0", " 0", " 0", " 0", std::to_string(-modifier),
                 " " + std::to_string(modifier)}),
         ""},
        {"beyond the modifier's limit",
         fields(
             {"10", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " " + std::to_string(modifier + 1)}),
         "(British_Bombing_Modifier), outside"},
        // The destination's width.
        {"beyond 16 bits for a 16-bit field", fields({"105", " 1", " 31", " 40000"}),
         "field 4 = 40000 (aircraft) does not fit its 16-bit field"},
        {"the same number for a 32-bit field",
         fields({"160", " 40000", " 40000", " 40000", " 40000", " 9", " 40", " 100", " 40000",
                 " 40000", " 40000", " 45", " 40", "T1", "T2", " 40000", " 0"}),
         ""},
        {"the week summary's texts",
         fields({"160", " 1", " 1", " 1", " 1", " 9", " 40", " 100", " 1", " 1", " 1", " 4", " 4",
                 "T3", "T2", " 1", " 0"}),
         "field 14 (T1)"},
        // The losses are among the aircraft that flew, so that both loss rates are shares.
        {"more British losses than sorties",
         fields({"160", " 88", " 89", " 1", " 1", " 9", " 40", " 100", " 1", " 1", " 1", " 4", " 4",
                 "T1", "T2", " 1", " 0"}),
         "field 3 (British losses) = 89, more than field 2 (British sorties) = 88"},
        {"more losses in the night than its sorties",
         fields({"160", " 88", " 17", " 23", " 25", " 1", " 08", " 0", " 0", " 0", " 25", " 18",
                 " 17", "T1", "T2", " 0", " 0"}),
         "field 13 (night losses) = 17, more than field 7 (night sorties) = 8"},
        {"a map point far off the map", fields({"52", " 5", " 9000", " 100"}), "(x), outside"},
        // Texts.
        {"a chat line", with_zeros("6", "1", {"Bombers over Kassel", "Hptm. M\xFCller"}), ""},
        {"a chat line with a line end", with_zeros("6", "1", {"Bombers\r\n", "Hptm."}),
         "field 14 (text) holds the control byte 13 at 8"},
        {"a chat line too long", with_zeros("6", "1", {std::string(256, 'a'), "Hptm."}),
         "holds 256 bytes, more than 255"},
        {"a raid name", with_zeros("40", " 31", {"Raid 40, | 'Gomorrah'"}), ""},
        {"a raid name with a tab", with_zeros("40", " 31", {"A\tB"}),
         "field 14 (raid name) holds the control byte 9 at 2"},
        {"a file name", with_zeros("1", "0", {"Week 5.btl"}), ""},
        {"a file name with a folder", with_zeros("1", "0", {"..\\Week 5.btl"}),
         "not a bare game file name"},
        {"a file name up the tree", with_zeros("9", "2", {".."}), "not a bare game file name"},
        {"a file name with slashes", with_zeros("9", "2", {"a/b.btl"}),
         "not a bare game file name"},
        {"no file name", with_zeros("1", "0", {"  "}), "not a bare game file name"},
        {"a file name of 101 bytes", with_zeros("1", "0", {std::string(101, 'a')}),
         "more than 100"},
        {"a report with a control byte", fields({"250", "0", "Lost\x07"}), "control byte 7"},
        {"a combat report of the wrong field 2", fields({"250", " 3", "Lost"}), "field 2 = 3"},
        // The message's shape.
        {"a field more than its own", fields({"231", " 5"}), "field 2 is not one of its fields"},
        {"bytes after the last separator", fields({"231"}) + "x", "bytes after its last field"},
        {"a session message with a field more", fields({"0", "2", "0"}), "field 3 is not one"},
        {"a journal entry after zeros",
         [] {
             std::string t = fields({"2"});
             for (int f = 2; f <= 18; ++f) t += fields({"0"});
             return t + fields({"231"});
         }(),
         ""},
        {"a journal entry after a line",
         [] {
             std::string t = with_zeros("2", "0", {"a line", "0", "0", "0", "0"});
             return t + fields({"231"});
         }(),
         "field 14 must be \"0\""},
        {"an unknown type", fields({"11"}), "no row"},
        {"an unknown session code", fields({"0", "6"}), "no row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reason = check(c.text);
        if (c.reason.empty()) {
            EXPECT_EQ(reason, "");
        } else {
            EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        }
    }
}

TEST(MessageTable, WhereAMessageMayComeFrom) {
    const auto row = [](int type, int sub_code = -1) { return *Find_Row(type, sub_code); };
    const Origin kind5 = Origin::network(core::kKindMessage);
    const Origin kind6 = Origin::network(core::kKindJournalled);
    const struct {
        const char* name;
        MessageRow row;
        Origin origin;
        int game_mode;
        bool accepted;
    } cases[] = {
        {"the client's ready at the host", row(0, 2), kind5, core::kModeHost, true},
        {"the client's ready at the client", row(0, 2), kind5, core::kModeClient, false},
        {"the host's ready at the host", row(0, 3), kind5, core::kModeHost, false},
        {"the host's ready at the client", row(0, 3), kind5, core::kModeClient, true},
        {"the client's begin at the host", row(0, 4), kind5, core::kModeHost, true},
        {"the host's clock at the host", row(231), kind6, core::kModeHost, false},
        {"the host's clock at the client", row(231), kind6, core::kModeClient, true},
        {"a chat line either way", row(6), kind5, core::kModeHost, true},
        {"the client's command points at the host", row(49), kind5, core::kModeHost, true},
        {"the week's results from the client", row(160), kind5, core::kModeHost, false},
        {"the week's results from the host", row(160), kind5, core::kModeClient, true},
        {"command points at the client of a British host", row(49), kind5, core::kModeClient, true},
        {"no sender check outside a network game", row(231), kind6, core::kModeComputer, true},
        {"a journalled message sent as kind 5", row(0, 12), kind5, core::kModeHost, false},
        {"a kind-5 message sent as kind 6", row(41), kind6, core::kModeHost, false},
        {"weather with either kind", row(220), kind5, core::kModeClient, true},
        {"player text is no game message", row(41), Origin::network(core::kKindPlayerText),
         core::kModeHost, false},
        {"a turn file's clock", row(231), Origin::turn_file(), core::kModeEmail, true},
        {"a turn file's intelligence coup", row(48), Origin::turn_file(), core::kModeEmail, true},
        {"command points are no turn file's", row(49), Origin::turn_file(), core::kModeEmail,
         false},
        {"nor is the test message", row(300), Origin::turn_file(), core::kModeEmail, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!Check_Origin(c.row, c.origin, c.game_mode).has_value(), c.accepted);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
