// The game messages the builders write: each one split back into its fields, the exact texts of
// the messages with a fixed layout, and the splitter's refusal of a text whose last field has no
// separator.
#include "core/game_messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/state.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

std::string fields(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* part : parts) text += std::string(part) + '\xA6';
    return text;
}

std::string id(MessageType type) {
    return std::to_string(static_cast<int>(type));
}

std::string id(SessionCode code) {
    return std::to_string(static_cast<int>(code));
}

TEST(GameMessages, EveryBuilderSplitsBackIntoItsTypeAndFields) {
    ScenarioSettings settings;
    settings.German_Difficulty = 3;
    settings.British_Difficulty = 0;
    settings.He219_Availability = 2;
    settings.German_Setup = 1;
    settings.British_NF_Availability = 1;
    settings.Gruppe_Composition = 1;
    settings.German_Intercept_Modifier = -4;
    settings.British_Bombing_Modifier = 15;
    const std::vector<std::string> zeros_3_to_13(11, "0");
    auto with_zeros = [&](std::string field_2, std::vector<std::string> texts) {
        std::vector<std::string> after{std::move(field_2)};
        after.insert(after.end(), zeros_3_to_13.begin(), zeros_3_to_13.end());
        after.insert(after.end(), texts.begin(), texts.end());
        return after;
    };
    Mission position;
    position.X = 120.5F;
    position.Y = 400;
    position.Dest_X = 180;
    position.Dest_Y = 390;
    position.Activity = 6;
    position.Plotted = 1;
    position.Side = kBritish;
    position.Attackers = 2;
    position.Mission_Type = kMissionMainForce;

    const struct {
        const char* name;
        std::string text;
        MessageType type;
        std::vector<std::string> after_type;
    } cases[] = {
        {"leave game", Leave_Game_Message(), MessageType::Session, {id(SessionCode::Leave_Game)}},
        {"settings accepted",
         Settings_Accepted_Message(),
         MessageType::Session,
         {id(SessionCode::Settings_Accepted)}},
        {"radio chat", Radio_Chat_Message("  Bombers over Kassel ", " Hptm. M\xFCller "),
         MessageType::Radio_Chat, with_zeros("1", {"Bombers over Kassel", "Hptm. M\xFCller"})},
        {"ready to play", Ready_To_Play_Message("  Pilot Officer  "), MessageType::Radio_Chat,
         with_zeros("1", {"Ready to Play...", "Pilot Officer"})},
        {"set side", Set_Side_Message(1), MessageType::Set_Side, {"1"}},
        {"save copy", Save_Copy_Message("  Week 5.btl "), MessageType::File_Command,
         with_zeros("2", {"Week 5.btl"})},
        {"scenario settings",
         Scenario_Settings_Message(settings),
         MessageType::Scenario_Settings,
         {" 3", " 0", " 2", " 1", " 1", " 1", "-4", " 15"}},
        {"videos on", Video_Setting_Message(true), MessageType::Video_Setting, {"1"}},
        {"videos off", Video_Setting_Message(false), MessageType::Video_Setting, {"0"}},
        {"airfield assigned",
         Airfield_Assign_Message(7, 64),
         MessageType::Airfield_Assignment,
         {"1", " 7", " 64"}},
        {"airfield left",
         Airfield_Leave_Message(30),
         MessageType::Airfield_Assignment,
         {"2", " 30"}},
        {"sound effect", Sound_Effect_Message(101), MessageType::Sound_Effect, {" 101"}},
        {"weather", Weather_Message(60, 2, 4, 1), MessageType::Weather, {" 60", " 2", " 4", " 1"}},
        {"clock pulse", Clock_Pulse_Message(), MessageType::Clock_Pulse, {}},
        // A report that starts with digits or has blanks at its ends is carried as it is.
        {"combat report",
         Combat_Report_Message(" 12 Lancasters lost over K\xF6ln "),
         MessageType::Game_Message,
         {"0", " 12 Lancasters lost over K\xF6ln "}},
        {"empty combat report", Combat_Report_Message(""), MessageType::Game_Message, {"0", ""}},
        // A separator byte inside a text must not cut it into two fields.
        {"combat report holding the separator",
         Combat_Report_Message("Raid \xA6"
                               "B\xA6 lands"),
         MessageType::Game_Message,
         {"0", "Raid |B| lands"}},
        {"diary line",
         Diary_Line_Message(" Attack fails!"),
         MessageType::Diary_Line,
         {"0", " Attack fails!"}},
        {"empty diary line", Diary_Line_Message(""), MessageType::Diary_Line, {"0", ""}},
        {"diary line holding the separator",
         Diary_Line_Message("\xA6\xA6"),
         MessageType::Diary_Line,
         {"0", "||"}},
        {"player quit", Player_Quit_Message(), MessageType::Player_Quit, {}},
        {"patrol sortie",
         Fighter_Sortie_Message(5, 300, 420, 0, 2),
         MessageType::Fighter_Sortie,
         {" 5", " 300", " 420", " 0", " 5", "2"}},
        {"interception sortie at a fractional point",
         Fighter_Sortie_Message(12, 312.5F, -4, 37, 1),
         MessageType::Fighter_Sortie,
         {" 12", " 312.5", "-4", " 37", " 12", "1"}},
        {"fighter move",
         Fighter_Move_Message(5, 300, 420),
         MessageType::Fighter_Move,
         {" 5", " 300", " 420"}},
        {"mission position",
         Mission_Position_Message(33, position),
         MessageType::Mission_Position,
         {" 33", " 120.5", " 400", " 180", " 390", " 6", " 1", " 1", " 0", " 2", " 1"}},
        {"file begins", File_Begin_Message("  Week 5.btl "), MessageType::File_Begin,
         with_zeros("0", {"Week 5.btl"})},
        {"file line", File_Line_Message("\"C:\\Saved\", 5, 1, 600"), MessageType::File_Line,
         with_zeros("0", {"\"C:\\Saved\", 5, 1, 600"})},
        // The entry keeps its own separators, and one more closes the outer message.
        {"file line with a journal entry", File_Entry_Message("230\xA6 3\xA6"),
         MessageType::File_Line,
         [] {
             std::vector<std::string> after(17, "0");
             after.insert(after.end(), {"230", " 3", ""});
             return after;
         }()},
        {"file end", File_End_Message(), MessageType::File_End, {}},
        {"load the sent game", Load_Sent_Game_Message(2), MessageType::Load_Sent_Game, {"2"}},
        {"new campaign",
         New_Campaign_Message("0123456789abcdef"),
         MessageType::New_Campaign,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0123456789abcdef"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::vector<std::string>> split = Split_Message_Fields(c.text);
        ASSERT_TRUE(split.has_value()) << "the last field is ended by the separator";
        ASSERT_EQ(split->size(), c.after_type.size() + 1);
        EXPECT_EQ(split->front(), id(c.type));
        EXPECT_EQ(std::vector<std::string>(split->begin() + 1, split->end()), c.after_type);
    }
}

TEST(GameMessages, FixedLayoutsByteForByte) {
    ScenarioSettings settings;
    settings.German_Difficulty = 3;
    settings.He219_Availability = 2;
    settings.German_Setup = 1;
    settings.British_NF_Availability = 1;
    settings.Gruppe_Composition = 1;
    settings.German_Intercept_Modifier = -4;
    settings.British_Bombing_Modifier = 15;
    EXPECT_EQ(Scenario_Settings_Message(settings),
              fields({"10", " 3", " 0", " 2", " 1", " 1", " 1", "-4", " 15"}));
    EXPECT_EQ(Set_Side_Message(1), fields({"8", "1"}));
    EXPECT_EQ(Settings_Accepted_Message(), fields({"0", "15"}));
    EXPECT_EQ(Leave_Game_Message(), fields({"0", "12"}));
    EXPECT_EQ(Player_Quit_Message(), fields({"500"}));
    EXPECT_EQ(Clock_Pulse_Message(), fields({"231"}));
    EXPECT_EQ(Weather_Message(0, 4, 3, 1), fields({"220", " 0", " 4", " 3", " 1"}));
    // The category is written without the blank; the level and the points have it.
    EXPECT_EQ(Research_Result_Message(1, 2, 0), fields({"70", "1", " 2", " 0"}));
    EXPECT_EQ(Ready_To_Play_Message("  Pilot Officer  "),
              fields({"6", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                      "Ready to Play...", "Pilot Officer"}));
    EXPECT_EQ(Save_Copy_Message("  Week 5.btl "), fields({"9", "2", "0", "0", "0", "0", "0", "0",
                                                          "0", "0", "0", "0", "0", "Week 5.btl"}));
    EXPECT_EQ(Combat_Report_Message("All air units have landed!"),
              fields({"250", "0", "All air units have landed!"}));
    // The separator is the single byte 0xA6, never its UTF-8 form.
    EXPECT_EQ(Sound_Effect_Message(4), std::string("240\xA6 4\xA6"));
}

TEST(GameMessages, TheGameFileTransferByteForByte) {
    EXPECT_EQ(File_Begin_Message(" Week 5.btl "), fields({"1", "0", "0", "0", "0", "0", "0", "0",
                                                          "0", "0", "0", "0", "0", "Week 5.btl"}));
    EXPECT_EQ(File_Line_Message("1, 2"),
              fields({"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1, 2"}));
    EXPECT_EQ(File_Entry_Message(fields({"231"})),
              fields({"2", "0", "0", "0", "0", "0", "0", "0", "0",   "0",
                      "0", "0", "0", "0", "0", "0", "0", "0", "231", ""}));
    EXPECT_EQ(File_End_Message(), fields({"3"}));
    EXPECT_EQ(Load_Sent_Game_Message(2), fields({"4", "2"}));
    EXPECT_EQ(New_Campaign_Message("0123456789abcdef"),
              fields({"7", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                      "0123456789abcdef"}));
}

// A separator byte inside a free text would cut the message, and a control byte would be refused
// by the receiver: every free text goes with the stand-ins, trimmed where the builder trims.
TEST(GameMessages, FreeTextsTravelAsOneFieldWithStandIns) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> texts;
    } cases[] = {
        {"radio chat",
         Radio_Chat_Message(" Flak \xA6 over\r\nKassel\t", "Hptm.\xA6M"),
         {"Flak | over  Kassel", "Hptm.|M"}},
        {"raid name", Mission_Type_Message(31, 1, "A\xA6\x01"), {"A|"}},
        {"save copy",
         Save_Copy_Message("Week\xA6"
                           "5\n.btl"),
         {"Week|5 .btl"}},
        {"file begins",
         File_Begin_Message("Week\xA6"
                            "5.btl"),
         {"Week|5.btl"}},
        {"file line",
         File_Line_Message("\"Berlin \xA6 Mitte\", 3\x7F"),
         {"\"Berlin | Mitte\", 3 "}},
        {"combat report", Combat_Report_Message("Lost\r\n"), {"Lost  "}},
        {"diary line", Diary_Line_Message("\x1B[0m"), {" [0m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto split = Split_Message_Fields(c.text);
        ASSERT_TRUE(split.has_value());
        ASSERT_GE(split->size(), c.texts.size());
        EXPECT_EQ(std::vector<std::string>(split->end() - static_cast<long>(c.texts.size()),
                                           split->end()),
                  c.texts);
    }
    // A journal entry keeps its separators; its control bytes go as blanks all the same.
    EXPECT_EQ(File_Entry_Message("250\xA6"
                                 "0\xA6"
                                 "a\nb\xA6"),
              fields({"2", "0", "0", "0", "0", "0", "0", "0",   "0", "0",   "0",
                      "0", "0", "0", "0", "0", "0", "0", "250", "0", "a b", ""}));
}

TEST(GameMessages, ScenarioSettingsAreTakenFromTheStateInTheirMessageOrder) {
    GameState state;
    state.German_Difficulty = 1;
    state.British_Difficulty = 2;
    state.He219_Availability = 3;
    state.German_Setup = 4;
    state.British_NF_Availability = 5;
    state.Gruppe_Composition = 6;
    state.German_Intercept_Modifier = -7;
    state.British_Bombing_Modifier = 8;
    EXPECT_EQ(Scenario_Settings_Message(Scenario_Settings_Of(state)),
              fields({"10", " 1", " 2", " 3", " 4", " 5", " 6", "-7", " 8"}));
}

TEST(GameMessages, SplitterNeedsTheFinalSeparator) {
    const struct {
        const char* name;
        std::string text;
        std::optional<std::vector<std::string>> fields;
    } cases[] = {
        {"clock tick", "230\xA6 3\xA6", std::vector<std::string>{"230", " 3"}},
        {"last field lost without its separator", "230\xA6 3", std::nullopt},
        {"empty text", "", std::nullopt},
        {"empty fields", "\xA6\xA6", std::vector<std::string>{"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Split_Message_Fields(c.text), c.fields);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
