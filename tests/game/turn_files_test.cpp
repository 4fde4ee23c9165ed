// What a turn file is, told by what it holds: the planning of a week, a game saved while its night
// ran, or the German night flown to its end and recorded; and which player may load which.
#include "game/turn_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_messages.h"
#include "core/state.h"
#include "game/weekly_turn.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

core::GameState week_seven(int hour, int minute) {
    core::GameState state;
    state.Current_Week = 7;
    state.Game_Hour = static_cast<int16_t>(hour);
    state.Game_Minute = static_cast<int16_t>(minute);
    // Last week's raid results, which a British turn carries on from the night played back.
    state.Raid_Results.assign(3, core::Raid_Result{});
    state.Raid_Results[1].Week = 6;
    state.Raid_Results[2].Week = 6;
    state.Raid_Result_Count = 2;
    return state;
}

void set_journal(core::GameState& state, std::initializer_list<std::string> entries) {
    state.Replay_List = {std::string()};
    state.Replay_List.insert(state.Replay_List.end(), entries);
    state.Replay_Count = static_cast<int32_t>(entries.size());
}

TEST(TurnFiles, EachPlayerLoadsOnlyTheOtherSidesTurnOfTheWeek) {
    const std::string night = core::Night_Begins_Message();
    const std::string weather = core::Weather_Message(60, 2, 3, 1);

    core::GameState planning = week_seven(kDayStartHour, 0);
    set_journal(planning, {night, weather});  // last week's night, played back
    core::GameState flown_here = planning;
    flown_here.Raid_Results[2].Week = 7;
    core::GameState late_evening = week_seven(22, 30);
    core::GameState handed_over = week_seven(kHandOverHour, kHandOverMinute);
    set_journal(handed_over, {night, weather});
    core::GameState unrecorded = handed_over;
    set_journal(unrecorded, {weather, night});
    core::GameState empty_journal = handed_over;
    set_journal(empty_journal, {});

    const std::string night_under_way = "This file is a game saved during the night of week 7; ";
    const std::string without_record =
        "This file is the end of the night of week 7, without its record; ";
    const struct {
        const char* name;
        const core::GameState& state;
        TurnFileStage stage;
        std::optional<std::string> british;
        std::optional<std::string> german;
    } cases[] = {
        {"the British planning", planning, TurnFileStage::Planning,
         "This file is the planning of week 7, before its night; a German night is expected.",
         std::nullopt},
        {"the planning clock with a raid of its own week", flown_here, TurnFileStage::NightUnderWay,
         night_under_way + "a German night is expected.",
         night_under_way + "a British turn before its night is expected."},
        {"a night under way", late_evening, TurnFileStage::NightUnderWay,
         night_under_way + "a German night is expected.",
         night_under_way + "a British turn before its night is expected."},
        {"the German night", handed_over, TurnFileStage::NightFlown, std::nullopt,
         "This file is the German night of week 7; a British turn before its night is expected."},
        {"a night whose journal begins elsewhere", unrecorded, TurnFileStage::NightFlown,
         without_record + "a German night is expected.",
         without_record + "a British turn before its night is expected."},
        {"a night with no journal", empty_journal, TurnFileStage::NightFlown,
         without_record + "a German night is expected.",
         without_record + "a British turn before its night is expected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Turn_File_Stage(c.state), c.stage);
        EXPECT_EQ(Turn_File_Refusal(c.state, core::kBritish), c.british);
        EXPECT_EQ(Turn_File_Refusal(c.state, core::kGerman), c.german);
        EXPECT_EQ(Turn_File_Refusal(c.state, 0), std::nullopt) << "no side, no turn file";
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
