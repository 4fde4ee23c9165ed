// The shared utilities: file names, dialog placement, distances and the figures of a unit.
#include "core/utilities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "core/errors.h"
#include "core/game.h"
#include "core/numbers.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(UtilitiesTest, GetFileNameTakesTheNameBeforeTheFirstDotWithoutBlanks) {
    Game game;
    const struct {
        const char* path;
        const char* want;
    } cases[] = {
        {"C:\\Saved Games\\Week 5.btl", "Week5"},
        {"Week 5.btl", "Week5"},
        {"raid.old.btl", "raid"},
        {"C:\\A\\noextension", "noextension"},
        {"C:\\A\\", ""},
        {"", ""},
        {" lead and trail .btl", "leadandtrail"},
        {"C:\\dotted.dir\\file", "file"},
    };
    for (const auto& c : cases) EXPECT_EQ(Get_File_Name(game, c.path), c.want) << c.path;
    EXPECT_TRUE(game.program_log().lines().empty());
    game.Test_Level = 0;
    Get_File_Name(game, "x.btl");
    ASSERT_EQ(game.program_log().lines().size(), 1U);
    EXPECT_EQ(game.program_log().lines()[0], "** Get File Name...");
}

TEST(UtilitiesTest, FormPlacementModes) {
    Game game;
    game.Main_Window_Width = 15360;
    game.Main_Window_Height = 11520;
    const struct {
        int mode;
        int size;
        double want;
    } lefts[] = {{1, 5550, 15360 / 2.0 - 5550 / 2.0},
                 {1, 4381, 7680 - 2190.5},
                 {2, 5550, 11660},
                 {0, 5550, 0},
                 {3, 100, 0}};
    for (const auto& c : lefts)
        EXPECT_DOUBLE_EQ(Get_Form_Left(game, c.mode, c.size), c.want) << c.mode;
    const struct {
        int mode;
        int size;
        double want;
    } tops[] = {{0, 930, 5760 - 465},         {1, 930, 2350}, {2, 1600, 11520 - 800 - 2000},
                {3, 1600, 11520 - 800 - 500}, {4, 1600, 600}, {5, 1600, 0}};
    for (const auto& c : tops)
        EXPECT_DOUBLE_EQ(Get_Form_Top(game, c.mode, c.size), c.want) << c.mode;
}

TEST(UtilitiesTest, DistanceIsSymmetricAndZeroToItself) {
    EXPECT_DOUBLE_EQ(Get_Distance(3, 4, 3, 4), 0.0);
    EXPECT_DOUBLE_EQ(Get_Distance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(Get_Distance(3, 4, 0, 0), 5.0);
    EXPECT_DOUBLE_EQ(Get_Distance(10.5F, 2.25F, -1.5F, 7.25F), 13.0);
}

TEST(UtilitiesTest, FileExistsOnlyForReadableFiles) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "core_file_exists";
    std::filesystem::create_directories(folder);
    const auto file = folder / "present.btl";
    std::ofstream(file) << "x";
    EXPECT_TRUE(File_Exists(file.string()));
    EXPECT_FALSE(File_Exists((folder / "missing.btl").string()));
    EXPECT_FALSE(File_Exists(folder.string()));
    std::filesystem::remove_all(folder);
}

// Units whose groups fly aircraft types with the given ranges and categories.
class UnitFiguresTest : public ::testing::Test {
protected:
    UnitFiguresTest() {
        const struct {
            int code;
            int range;
            int category;
        } types[] = {{10, 12, 0}, {11, 9, 0}, {12, 15, 0}, {13, 20, 0}, {44, 6, 1}, {45, 7, 1}};
        for (const auto& t : types) {
            game.Aircraft_Types[t.code].Max_Range = static_cast<int16_t>(t.range);
            game.Aircraft_Types[t.code].Category = static_cast<int16_t>(t.category);
        }
    }
    void equip(int unit, std::initializer_list<int> codes) {
        int group = 1;
        for (int code : codes) game.Units[unit].AC_Type[group++] = static_cast<int16_t>(code);
    }
    Game game;
};

TEST_F(UnitFiguresTest, RangeIsTheShortestPositiveRangeStartingFromGroupOne) {
    const struct {
        std::initializer_list<int> codes;
        int want;
    } cases[] = {
        {{10, 0, 11, 12}, 9},  // 12, 0, 9, 15
        {{0, 10, 11, 12}, 0},  // group 1 without aircraft
        {{13, 0, 0, 0}, 20},  {{12, 13, 10, 0}, 12}, {{13, 12, 11, 10}, 9}, {{44, 10, 0, 0}, 6},
    };
    for (const auto& c : cases) {
        equip(1, c.codes);
        EXPECT_EQ(Unit_Range(game, 1), c.want);
    }
}

TEST_F(UnitFiguresTest, SingleEngineInAnyGroupCounts) {
    const struct {
        std::initializer_list<int> codes;
        bool want;
    } cases[] = {
        {{10, 11, 12, 13}, false}, {{44, 0, 0, 0}, true}, {{10, 11, 45, 0}, true},
        {{10, 11, 12, 44}, true},  {{0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        equip(2, c.codes);
        EXPECT_EQ(Has_SingleEngine(game, 2), c.want);
    }
}

TEST_F(UnitFiguresTest, AvailableWithinInclusiveWeeksOnTheSide) {
    Unit& unit = game.Units[40];
    unit.In_Use = 1;
    unit.Side = 1;
    unit.Arrival_Turn = 5;
    unit.Departure_Turn = 10;
    const struct {
        int week;
        int side;
        int in_use;
        bool want;
    } cases[] = {
        {4, 1, 1, false}, {5, 1, 1, true},  {10, 1, 1, true},  {11, 1, 1, false}, {7, 2, 1, false},
        {7, 3, 1, true},  {7, 1, 0, false}, {7, 1, -1, false}, {7, 3, 0, false},
    };
    for (const auto& c : cases) {
        game.Current_Week = static_cast<int16_t>(c.week);
        unit.In_Use = static_cast<int16_t>(c.in_use);
        EXPECT_EQ(Unit_Available(game, 40, c.side), c.want)
            << "week " << c.week << " side " << c.side << " in use " << c.in_use;
    }
}

TEST_F(UnitFiguresTest, EffectivenessIsTheWholePartOfMoraleTimesExperience) {
    const struct {
        int morale;
        int experience;
        double want;
    } cases[] = {{80, 55, 44}, {100, 100, 100}, {0, 90, 0}, {99, 99, 98}, {50, 1, 0}};
    for (const auto& c : cases) {
        game.Units[3].Morale = static_cast<int16_t>(c.morale);
        game.Units[3].Experience = static_cast<int16_t>(c.experience);
        EXPECT_EQ(Unit_Effectiveness(game, 3), c.want);
    }
    game.Units[3].Morale = 200;
    game.Units[3].Experience = 200;
    EXPECT_THROW(Unit_Effectiveness(game, 3), NumberOverflow);
}

TEST_F(UnitFiguresTest, UnitNumbersOutsideTheTableAreCallerErrors) {
    EXPECT_THROW(Unit_Range(game, 201), IndexOutOfRange);
    game.Units[5].AC_Type[2] = 80;
    EXPECT_THROW(Has_SingleEngine(game, 5), IndexOutOfRange);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
