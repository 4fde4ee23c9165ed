// The display name tables, with their exact padding and bands.
#include "core/names.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(NamesTest, AircraftNamesKeepTheirExactWidths) {
    const struct {
        int code;
        std::string want;
    } cases[] = {
        {0, "None     "},
        {1, "Wellington X "},
        {2, "Stirling III  "},
        {4, "Lancaster III"},
        {6, "Mosquito II NF"},
        {7, "Mosquito XIX NF"},
        {8, "Beaufigher VIF NF"},
        {9, "Fortress III"},
        {13, "Do 217N-2/R22"},
        {26, "Bf 110G-4/U6 "},
        {38, "He 219A-0    "},
        {48, "Bf 109G-10   "},
        {50, "Fw 190A-8    "},
        {51, ""},
        {75, ""},
        {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Aircraft_Name(c.code), c.want) << c.code;
    // Every other code of the table is padded to 13 characters.
    for (int code = 0; code <= 50; ++code) {
        if (code == 0 || code == 2 || code == 6 || code == 7 || code == 8 || code == 9) continue;
        EXPECT_EQ(Aircraft_Name(code).size(), 13U) << code;
    }
}

TEST(NamesTest, ActivityNamesByFlightPhase) {
    const struct {
        int activity;
        const char* want;
    } cases[] = {
        {0, "On-ground"},
        {1, "On-ground"},
        {2, "Taking-off"},
        {3, "Assembling"},
        {5, "Assembling"},
        {6, "Flying"},
        {7, "Bombing"},
        {8, ""},
        {9, ""},
        {10, "Intercepting"},
        {11, "Patrolling"},
        {12, "Attacking"},
        {13, ""},
        {16, ""},
        {17, "Flying"},
        {18, "Landing"},
        {19, "Landing"},
        {20, "Landed"},
        {21, "Refueling"},
        {45, "Refueling"},
        {46, ""},
        {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Activity_Name(c.activity), c.want) << c.activity;
}

TEST(NamesTest, StatusNames) {
    const struct {
        int status;
        const char* want;
    } cases[] = {
        {0, "Alert"},
        {1, "Training"},
        {2, "Rest"},
        {3, "Committed"},
        {4, "Recovery"},
        {5, "Returning to Base"},
        {6, "Readying Aircraft"},
        {7, ""},
        {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Status_Name(c.status), c.want) << c.status;
}

TEST(NamesTest, RatingBandsTakeTheLowerBandOnAnEdge) {
    const struct {
        int value;
        const char* want;
    } cases[] = {
        {0, "Shattered"},
        {5, "Shattered"},
        {6, "Broken"},
        {15, "Broken"},
        {16, "Terrible"},
        {25, "Terrible"},
        {26, "Very Bad"},
        {35, "Very Bad"},
        {36, "Bad"},
        {45, "Bad"},
        {46, "Poor"},
        {55, "Poor"},
        {56, "Marginal"},
        {65, "Marginal"},
        {66, "Average"},
        {75, "Average"},
        {76, "Good"},
        {85, "Good"},
        {86, "Excellent"},
        {95, "Excellent"},
        {96, "Superior"},
        {100, "Superior"},
        {101, "**  101 **"},
        {-1, "** -1 **"},
        {-32768, "** -32768 **"},
    };
    for (const auto& c : cases) EXPECT_EQ(Rating_Name(c.value), c.want) << c.value;
}

TEST(NamesTest, MissionTypeNames) {
    const struct {
        int type;
        const char* want;
    } cases[] = {
        {0, "None"},
        {1, "Main Force"},
        {2, "Pathfinder"},
        {3, "Spoof"},
        {4, "Intruder"},
        {5, "Nightfighter"},
        {15, "Nightfighter"},
        {16, "Wilde Sau"},
        {6, ""},
        {14, ""},
        {17, ""},
        {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Mission_Type_Name(c.type), c.want) << c.type;
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
