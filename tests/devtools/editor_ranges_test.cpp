// What the developer windows store stays within the saved game's ranges: whatever is typed into
// the target editor or the unit builder, the game can be saved and loaded again, and each field
// holds what the table makes of the number typed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/save_game.h"
#include "core/save_game_ranges.h"
#include "core/save_game_text.h"
#include "devtools/logic/target_editing.h"
#include "devtools/logic/unit_building.h"
#include "devtools_fixture.h"
#include "game/load_game.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using EditorRangesTest = DevtoolsRulesTest;

TEST_F(EditorRangesTest, TypedNumbersAreHeldToTheSavedGamesRanges) {
    const int location = test_support::Nth_Location(game, core::kKindCity, 1);
    const int unit = First_Unit_Of_Side(game, core::kBritish);
    const core::Target& t = game.Targets[location];
    const core::Unit& u = game.Units[unit];
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const std::string&)> type;
        std::function<int()> stored;
        int want;
    };
    const auto target_box = [&](Target_Field field) {
        return [&, field](const std::string& text) {
            Store_Target_Number(game, location, field, text);
        };
    };
    const auto unit_box = [&](std::string Unit_Boxes::*box) {
        return [&, box](const std::string& text) {
            Unit_Boxes b = Unit_Form_Of(game, unit).boxes;
            b.*box = text;
            Store_Unit(game, unit, b);
        };
    };
    const auto ready_box = [&](const std::string& text) {
        Unit_Boxes b = Unit_Form_Of(game, unit).boxes;
        b.ready[0] = text;
        Store_Unit(game, unit, b);
    };
    const Case cases[] = {
        // Amounts go to the nearer end of their range.
        {"damage", "500", target_box(Target_Field::Status), [&] { return int(t.Status); }, 100},
        {"damage", "-7", target_box(Target_Field::Status), [&] { return int(t.Status); }, 0},
        {"acres", "-20", target_box(Target_Field::Size_Acres), [&] { return int(t.Size_Acres); },
         0},
        {"acres now", "-1", target_box(Target_Field::Intact_Acres),
         [&] { return int(t.Intact_Acres); }, 0},
        {"morale", "500", unit_box(&Unit_Boxes::morale), [&] { return int(u.Morale); }, 100},
        {"experience", "-3", unit_box(&Unit_Boxes::experience), [&] { return int(u.Experience); },
         0},
        {"aircraft ready", "-5", ready_box, [&] { return int(u.AC_Ready[1]); }, 0},
        // A record number outside its range names none.
        {"AI airfield", "500", unit_box(&Unit_Boxes::ai_airfield),
         [&] { return int(u.AI_Airfield); }, 0},
        {"AI airfield", "-1", unit_box(&Unit_Boxes::ai_airfield),
         [&] { return int(u.AI_Airfield); }, 0},
        // What lies within stays as typed; fields without a range take any 16-bit number.
        {"damage", "55", target_box(Target_Field::Status), [&] { return int(t.Status); }, 55},
        {"AI airfield", "12", unit_box(&Unit_Boxes::ai_airfield),
         [&] { return int(u.AI_Airfield); }, 12},
        {"flak", "-300", target_box(Target_Field::Flak_Strength),
         [&] { return int(t.Flak_Strength); }, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        c.type(c.text);
        EXPECT_EQ(c.stored(), c.want);
        EXPECT_EQ(core::Check_Game_Ranges(game), std::nullopt);
    }
    // The game as the editors left it saves and loads again.
    core::Game copy;
    ASSERT_TRUE(
        game::Load_Game_Text(copy, core::Game_File_Text(game.state(), "edited.btl"), "edited.btl"));
    EXPECT_EQ(copy.Targets[location].Status, 55);
    EXPECT_EQ(copy.Units[unit].AI_Airfield, 12);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
