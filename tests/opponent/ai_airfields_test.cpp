// The German computer's airfield repairs, worst first while points last, and its Gruppe
// transfers to their planned airfields, with the airfields and units kept mirrored.
#include "opponent/ai_airfields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

class AirfieldTest : public ::testing::Test {
protected:
    void SetUp() override { game.Current_Week = 2; }

    core::Target& field(int location, int status, int based = 0) {
        core::Target& t = game.Targets[location];
        t.Name = "Field " + std::to_string(location);
        t.Kind = core::kKindAirfield;
        t.Status = static_cast<int16_t>(status);
        t.Based_Unit = static_cast<int16_t>(based);
        return t;
    }

    // Gruppe `number` in service at `airfield` (0 none), planned for `planned`.
    core::Unit& gruppe(int number, int airfield, int planned) {
        core::Unit& u = game.Units[number];
        u.Name = "Gruppe " + std::to_string(number);
        u.In_Use = 1;
        u.Side = core::kGerman;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Airfield = static_cast<int16_t>(airfield);
        u.AI_Airfield = static_cast<int16_t>(planned);
        if (core::kLocations.contains(airfield)) {
            game.Targets[airfield].Based_Unit = static_cast<int16_t>(number);
        }
        return u;
    }

    // Every based airfield names its Gruppe and every Gruppe with an airfield is based there.
    void expect_mirrored() {
        for (int location : core::kLocations) {
            const int unit = game.Targets[location].Based_Unit;
            if (unit != 0) {
                EXPECT_EQ(game.Units[unit].Airfield, location) << location;
            }
        }
        for (int unit : core::kGermanUnits) {
            const int airfield = game.Units[unit].Airfield;
            if (core::kLocations.contains(airfield)) {
                EXPECT_EQ(game.Targets[airfield].Based_Unit, unit) << unit;
            }
        }
    }

    core::Game game;
};

// -- Repairs

TEST_F(AirfieldTest, TwoPointsRepairTheWorstTwoFields) {
    field(50, 97);
    field(51, 40);
    field(52, 90);
    field(53, 100);
    game.German_Command_Points = 2;

    AI_Repair_Airfields(game);

    EXPECT_EQ(game.Targets[51].Status, 55);
    EXPECT_EQ(game.Targets[52].Status, 100);
    EXPECT_EQ(game.Targets[50].Status, 97);
    EXPECT_EQ(game.German_Command_Points, 0);
    EXPECT_EQ(game.AI_Location_Count, 4);
    EXPECT_EQ(game.Target_List_Ids[1], 51);
}

TEST_F(AirfieldTest, ANearlyIntactFieldIsRepairedOnlyOnAD3OfOne) {
    for (int d3 : {1, 2, 3}) {
        SCOPED_TRACE(d3);
        field(50, 97);
        field(53, 100);
        game.German_Command_Points = 10;
        game.random().script_rolls({d3});

        AI_Repair_Airfields(game);

        EXPECT_EQ(game.Targets[50].Status, d3 == 1 ? 100 : 97);
        EXPECT_EQ(game.Targets[53].Status, 100);
        EXPECT_EQ(game.German_Command_Points, d3 == 1 ? 9 : 10);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    }
}

TEST_F(AirfieldTest, OnePointRepairsOneFieldAndNoneAreRepairedWithoutPoints) {
    const struct {
        int points;
        int repaired;
        int points_after;
    } cases[] = {{1, 1, 0}, {0, 0, 0}, {-1, 0, -1}, {-2, 0, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        field(50, 30);
        field(51, 50);
        game.German_Command_Points = static_cast<int16_t>(c.points);

        AI_Repair_Airfields(game);

        const int repaired = (game.Targets[50].Status == 45) + (game.Targets[51].Status == 65);
        EXPECT_EQ(repaired, c.repaired);
        EXPECT_EQ(game.German_Command_Points, c.points_after);
    }
}

// -- Transfers

TEST_F(AirfieldTest, AGruppeMovesToItsFreePlannedFieldForOnePoint) {
    field(50, 100);
    field(51, 100);
    gruppe(3, 50, 51);
    game.German_Command_Points = 3;
    game.random().script_rolls({4});
    game.Test_Level = 0;
    game.ai_log().open_in_memory();

    AI_Transfer_Gruppen(game);

    EXPECT_EQ(game.Units[3].Airfield, 51);
    EXPECT_EQ(game.Targets[51].Based_Unit, 3);
    EXPECT_EQ(game.Targets[50].Based_Unit, 0);
    EXPECT_EQ(game.German_Command_Points, 2);
    EXPECT_EQ(game.Dieroll, 4);
    EXPECT_EQ(game.ai_log().lines(),
              (std::vector<std::string>{"", "TRANSFER GRUPPE TO NEW AIRFIELDS", "",
                                        "  Gruppe 3 has been transferred to Field 51"}));
    expect_mirrored();
}

TEST_F(AirfieldTest, TransfersLeaveAtLeastOnePoint) {
    field(50, 100);
    field(51, 100);
    field(52, 100);
    field(53, 100);
    gruppe(3, 50, 51);
    gruppe(4, 52, 53);
    game.German_Command_Points = 2;
    game.random().script_rolls({1, 1});

    AI_Transfer_Gruppen(game);

    EXPECT_EQ(game.Units[3].Airfield, 51);
    EXPECT_EQ(game.Units[4].Airfield, 52);
    EXPECT_EQ(game.German_Command_Points, 1);
    EXPECT_EQ(game.random().scripted_rolls_left(), 1u);
    expect_mirrored();
}

TEST_F(AirfieldTest, GruppeOneDrawsItsFieldAndStaysWhenItIsTaken) {
    field(44, 100);
    field(46, 100);
    field(82, 100);
    field(70, 100);
    gruppe(2, 46, 0);
    gruppe(1, 70, 44);
    game.German_Command_Points = 5;
    // A d4 of 2 draws field 46, where Gruppe 2 is based.
    game.random().script_rolls({2});

    AI_Transfer_Gruppen(game);

    EXPECT_EQ(game.Units[1].AI_Airfield, 46);
    EXPECT_EQ(game.Units[1].Airfield, 70);
    EXPECT_EQ(game.German_Command_Points, 5);
    expect_mirrored();
}

TEST_F(AirfieldTest, GruppeElevenDrawsBetweenTwoFields) {
    const struct {
        int d4;
        int field;
    } cases[] = {{1, 81}, {2, 81}, {3, 57}, {4, 57}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d4);
        for (int location : {57, 70, 81}) field(location, 100);
        gruppe(11, 70, 57);
        game.German_Command_Points = 5;
        game.random().script_rolls({c.d4});

        AI_Transfer_Gruppen(game);

        EXPECT_EQ(game.Units[11].Airfield, c.field);
        expect_mirrored();
    }
}

TEST_F(AirfieldTest, TwoGruppenPlannedForOneFieldTheFirstInUnitOrderMoves) {
    field(50, 100);
    field(51, 100);
    field(52, 100);
    gruppe(5, 51, 50);
    gruppe(4, 52, 50);
    game.German_Command_Points = 5;
    game.random().script_rolls({3, 3});

    AI_Transfer_Gruppen(game);

    EXPECT_EQ(game.Units[4].Airfield, 50);
    EXPECT_EQ(game.Units[5].Airfield, 51);
    EXPECT_EQ(game.German_Command_Points, 4);
    expect_mirrored();
}

// An unbased Gruppe moves without releasing any field; a planned field that is no location is
// no plan; a Gruppe out of service or already home stays.
TEST_F(AirfieldTest, UnbasedGruppenAndPlansOutsideTheLocations) {
    field(50, 100);
    field(51, 100);
    gruppe(3, 0, 50);
    gruppe(4, 51, 300);
    gruppe(6, 0, 51).Departure_Turn = 1;
    game.German_Command_Points = 5;
    game.random().script_rolls({2});

    AI_Transfer_Gruppen(game);

    EXPECT_EQ(game.Units[3].Airfield, 50);
    EXPECT_EQ(game.Targets[50].Based_Unit, 3);
    EXPECT_EQ(game.Units[4].Airfield, 51);
    EXPECT_EQ(game.Units[6].Airfield, 0);
    EXPECT_EQ(game.German_Command_Points, 4);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    expect_mirrored();
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
