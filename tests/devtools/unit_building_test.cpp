// The unit builder's rules: the side's list codes, the boxes stored with the readiness and the
// unit's limits, a new unit in the first free slot of its side, a full side refused, and a unit
// deleted with its airfield and raid set free.
#include <gtest/gtest.h>

#include <string>

#include "campaign/command_points.h"
#include "core/text.h"
#include "devtools/logic/unit_building.h"
#include "devtools_fixture.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class UnitBuildingTest : public DevtoolsRulesTest {
protected:
    // The boxes of a unit with `ready` and `repair` aircraft in group 1 and none in the others.
    static Unit_Boxes boxes(int ready, int repair) {
        Unit_Boxes b;
        b.name = "  Test Unit  ";
        b.morale = "90";
        b.experience = "80";
        b.arrival = "1";
        b.departure = "44";
        b.aces = "2";
        b.priority = "3";
        b.ai_airfield = "0";
        b.ready = {std::to_string(ready), "0", "0", "0"};
        b.repair = {std::to_string(repair), "0", "0", "0"};
        return b;
    }
    int find_unit(int side) const { return First_Unit_Of_Side(game, side); }
};

TEST_F(UnitBuildingTest, ListEntriesStandForTheSidesCodes) {
    struct Case {
        int side;
        const char* entry;
        int code;
        bool primary;
    };
    const Case cases[] = {
        {core::kGerman, "Do217J-2", 11, false},   {core::kGerman, "None", 0, false},
        {core::kBritish, "Halifax II", 3, false}, {core::kGerman, "Fw190A-6", 50, false},
        {core::kGerman, "11 - Ju 88", 11, true},  {core::kGerman, "None", 0, true},
        {core::kBritish, "5 - Mosquito", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto names = c.primary ? Primary_Names(c.side) : Type_Names(c.side);
        const auto found = std::find(names.begin(), names.end(), std::string_view(c.entry));
        ASSERT_NE(found, names.end());
        const int index = static_cast<int>(found - names.begin());
        EXPECT_EQ(c.primary ? Primary_Code(c.side, index) : Type_Code(c.side, index), c.code);
    }
    EXPECT_EQ(Type_Names(core::kGerman).size(), 42u);
    EXPECT_EQ(Primary_Names(core::kBritish).size(), 8u);
    EXPECT_TRUE(Type_Names(0).empty());
}

TEST_F(UnitBuildingTest, ChoicesAreStoredByTheUnitsOwnSide) {
    const int gruppe = find_unit(core::kGerman);
    const int squadron = find_unit(core::kBritish);
    Set_Unit_Type(game, gruppe, 2, 2);
    Set_Primary_Type(game, gruppe, 4);
    Set_Unit_Type(game, squadron, 1, 3);
    EXPECT_EQ(game.Units[gruppe].AC_Type[2], 11);
    EXPECT_EQ(game.Units[gruppe].Primary_Type, 11);
    EXPECT_EQ(game.Units[squadron].AC_Type[1], 3);
    Set_Unit_Type(game, gruppe, 2, 0);
    EXPECT_EQ(game.Units[gruppe].AC_Type[2], 0);
    EXPECT_EQ(Unit_Form_Of(game, gruppe).primary, "11");
}

TEST_F(UnitBuildingTest, StoringComputesReadinessAndAppliesTheLimits) {
    const int squadron = find_unit(core::kBritish);
    EXPECT_EQ(Store_Unit(game, squadron, boxes(20, 10)), "72");
    const core::Unit& u = game.Units[squadron];
    EXPECT_EQ(u.Name.str(), "Test Unit           ");
    EXPECT_EQ(u.Readiness, 72);
    EXPECT_EQ(u.AC_Ready[1], 20);
    EXPECT_EQ(u.AC_In_Repair[1], 4);
    EXPECT_EQ(u.Total_Aircraft, 24);
    EXPECT_EQ(u.Aces, 2);
    EXPECT_EQ(u.Departure_Turn, 44);

    const int gruppe = find_unit(core::kGerman);
    Store_Unit(game, gruppe, boxes(15, 3));
    EXPECT_EQ(game.Units[gruppe].AC_Ready[1], 12);
    EXPECT_EQ(game.Units[gruppe].AC_In_Repair[1], 0);

    // Numbers past the ranges are held to them, not overflowed.
    Unit_Boxes big = boxes(32767, 32767);
    big.morale = "32767";
    big.experience = "32767";
    EXPECT_EQ(Store_Unit(game, gruppe, big), "100");
    EXPECT_EQ(game.Units[gruppe].Morale, 100);
    EXPECT_EQ(game.Units[gruppe].Readiness, 100);
    EXPECT_EQ(game.Units[gruppe].Total_Aircraft, 12);
}

TEST_F(UnitBuildingTest, AnEmptiedMoraleBoxStoresZero) {
    const int squadron = find_unit(core::kBritish);
    Unit_Boxes b = boxes(10, 0);
    b.morale = "";
    EXPECT_EQ(Store_Unit(game, squadron, b), "0");
    EXPECT_EQ(game.Units[squadron].Morale, 0);
    EXPECT_EQ(game.Units[squadron].Readiness, 0);
}

TEST_F(UnitBuildingTest, NewUnitsTakeTheFirstFreeSlotOfTheirSide) {
    for (const int side : {core::kBritish, core::kGerman}) {
        SCOPED_TRACE("side " + std::to_string(side));
        const core::IndexRange range =
            side == core::kBritish ? core::kBritishUnits : core::kGermanUnits;
        const int free = range.first + 2;
        for (int u : range) game.Units[u].In_Use = 1;
        game.Units[free].In_Use = 0;
        game.Units[free].Airfield = 7;
        EXPECT_EQ(New_Unit(game, side), free);
        const core::Unit& u = game.Units[free];
        EXPECT_EQ(u.Side, side);
        EXPECT_EQ(u.Airfield, 0) << "unbased";
        EXPECT_EQ(u.In_Use, 3);
        EXPECT_EQ(u.Morale, 85);
        EXPECT_EQ(u.Readiness, 73);
        EXPECT_EQ(u.Name.trimmed(), "None");
    }
    // Free slots of the other side's range are not taken.
    game.Units[5].In_Use = 0;
    const auto before = game.Units;
    EXPECT_EQ(New_Unit(game, core::kBritish), 0);
    EXPECT_EQ(game.Units, before);
    EXPECT_EQ(New_Unit(game, 0), 0);
}

TEST_F(UnitBuildingTest, DeleteFreesTheSlotTheAirfieldAndTheRaid) {
    const int squadron = find_unit(core::kBritish);
    core::Unit& u = game.Units[squadron];
    u.Airfield = 9;
    game.Targets[9].Based_Unit = static_cast<int16_t>(squadron);
    u.AC_Ready[1] = 14;
    u.Assigned_Mission = 31;
    game.Missions[31].Aircraft = 30;
    game.Missions[31].Unit_Count = 2;
    Delete_Unit(game, squadron);
    EXPECT_EQ(game.Units[squadron], core::Unit{});
    EXPECT_EQ(game.Targets[9].Based_Unit, 0);
    EXPECT_EQ(game.Missions[31].Aircraft, 16);
    EXPECT_EQ(game.Missions[31].Unit_Count, 1);
    EXPECT_EQ(Free_Unit_Slot(game, core::kBritish), squadron);
}

// The raid's last squadron deleted: the raid is cleared and its two points come back, as when
// the unit panel takes the last squadron off; a Gruppe out on a sortie takes the sortie with it,
// so the German "New Unit" given the slot next finds no sortie of its own.
TEST_F(UnitBuildingTest, DeletingTheLastSquadronOrAFlyingGruppeLeavesNothingBehind) {
    const int squadron = find_unit(core::kBritish);
    game.Units[squadron].AC_Ready[1] = 14;
    game.Units[squadron].Assigned_Mission = 31;
    game.Missions[31].Name = "A";
    game.Missions[31].Aircraft = 14;
    game.Missions[31].Unit_Count = 1;
    const int points = campaign::Side_Command_Points(game, core::kBritish);
    Delete_Unit(game, squadron);
    EXPECT_EQ(game.Missions[31].Unit_Count, 0);
    EXPECT_EQ(game.Missions[31].Aircraft, 0);
    EXPECT_EQ(core::Trim(game.Missions[31].Name), "");
    EXPECT_EQ(campaign::Side_Command_Points(game, core::kBritish), points + 2);

    const int gruppe = core::kGermanSorties.first;
    ASSERT_GT(game.Units[gruppe].In_Use, 0);
    game.Units[gruppe].Assigned_Mission = static_cast<int16_t>(gruppe);
    game.Missions[gruppe].Gruppe = static_cast<int16_t>(gruppe);
    game.Missions[gruppe].Side = core::kGerman;
    game.Missions[gruppe].Aircraft = 30;
    game.Missions[gruppe].X = 400;
    Delete_Unit(game, gruppe);
    EXPECT_EQ(game.Missions[gruppe].Gruppe, 0);
    EXPECT_EQ(game.Missions[gruppe].Aircraft, 0);
    EXPECT_EQ(game.Missions[gruppe].X, 0);
    ASSERT_EQ(New_Unit(game, core::kGerman), gruppe);
    EXPECT_EQ(game.Units[gruppe].Assigned_Mission, 0);
    EXPECT_EQ(game.Missions[gruppe].Aircraft, 0);
}

TEST_F(UnitBuildingTest, TheFormShowsTypeNamesWholeAndUnknownTypesByNumber) {
    const int gruppe = find_unit(core::kGerman);
    game.Units[gruppe].AC_Type[1] = 11;
    game.Units[gruppe].AC_Type[2] = 80;
    game.Units[gruppe].AC_Type[3] = -2;
    game.Units[gruppe].Morale = 90;
    game.Units[gruppe].Experience = 80;
    const Unit_Form form = Unit_Form_Of(game, gruppe);
    EXPECT_EQ(form.type_names[0], game.Aircraft_Types[11].Name.str());
    EXPECT_EQ(form.type_names[0].size(), 20u);
    EXPECT_EQ(form.type_names[1], "80");
    EXPECT_EQ(form.type_names[2], "-2");
    EXPECT_EQ(form.readiness, "72");
    EXPECT_EQ(form.caption, "Unit Number: " + std::to_string(gruppe));
}

TEST_F(UnitBuildingTest, AnEmptyFormKeepsTheBoxesItDoesNotClear) {
    Unit_Boxes before = boxes(3, 4);
    const Unit_Boxes cleared = Cleared_Boxes(before);
    EXPECT_EQ(cleared.name, "None");
    EXPECT_EQ(cleared.morale, "70");
    EXPECT_EQ(cleared.ready[0], "0");
    EXPECT_EQ(cleared.repair[0], "0");
    EXPECT_EQ(cleared.priority, before.priority);
    EXPECT_EQ(cleared.arrival, before.arrival);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
