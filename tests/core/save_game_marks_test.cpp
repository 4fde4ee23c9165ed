// The marks a load gives each location on both maps: icons by kind, based unit and damage, and
// where labels, icons and the range ring go.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/map_marks.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(LocationMarksTest, IconsFollowKindBasedUnitAndDamage) {
    const struct {
        int kind;
        int based_unit;
        int size, intact;
        const char* large;
        const char* small;
        bool shown, ring;
    } cases[] = {
        {1, 4, 100, 100, "\\icons\\airfield2.ico", "\\icons\\airfield2.ico", true, false},
        {1, 0, 100, 100, "\\icons\\airfield.ico", "\\icons\\airfield.ico", true, false},
        {2, 0, 1000, 90, "\\icons\\city4.bmp", "\\icons\\smallcity4.bmp", true, true},
        {2, 0, 1000, 91, "\\icons\\city4.bmp", "\\icons\\smallcity4.bmp", true, true},
        {2, 0, 1000, 100, "\\icons\\city.bmp", "\\icons\\smallcity.bmp", true, true},
        {2, 0, 1000, 999, "\\icons\\city.bmp", "\\icons\\smallcity.bmp", true, true},
        {2, 0, 0, 0, "\\icons\\city.bmp", "\\icons\\smallcity.bmp", true, true},
        {3, 0, 100, 0, "", "", true, false},
        {4, 0, 100, 0, "", "", false, false},
        {0, 0, 100, 0, "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " intact " << c.intact);
        Game game;
        Target& target = game.Targets[9];
        target.Kind = static_cast<int16_t>(c.kind);
        target.Based_Unit = static_cast<int16_t>(c.based_unit);
        target.Size_Acres = static_cast<int16_t>(c.size);
        target.Intact_Acres = static_cast<int16_t>(c.intact);
        const Location_Marks marks = Location_Mark_Layout(game.state(), 9);
        EXPECT_EQ(marks.shown, c.shown);
        EXPECT_EQ(marks.large_icon, c.large);
        EXPECT_EQ(marks.small_icon, c.small);
        EXPECT_EQ(marks.ring_shown, c.ring);
    }
}

TEST(LocationMarksTest, LabelsIconsAndRingArePlacedAroundTheLocation) {
    Game game;
    Target& target = game.Targets[2];
    target.Kind = kKindCity;
    target.Name = "  Essen";
    target.X = 101.5F;
    target.Y = 40.25F;
    const Location_Marks marks = Location_Mark_Layout(game.state(), 2);
    EXPECT_EQ(marks.caption, "Essen");
    EXPECT_EQ(marks.large_label_left, 113.5);
    EXPECT_EQ(marks.large_label_top, 34.25);
    EXPECT_EQ(marks.large_icon_left, 93.5);
    EXPECT_EQ(marks.large_icon_top, 32.25);
    EXPECT_EQ(marks.small_label_left, 60);  // Int(121.5 / 2)
    EXPECT_EQ(marks.small_label_top, 17);   // Int(34.25 / 2)
    EXPECT_EQ(marks.small_icon_left, 43);   // Int(101.5 / 2) - 7
    EXPECT_EQ(marks.small_icon_top, 14);    // Int(40.25 / 2) - 6
    EXPECT_EQ(marks.ring_left, 86.5);
    EXPECT_EQ(marks.ring_top, 25.25);
    EXPECT_EQ(marks.ring_size, 30);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
