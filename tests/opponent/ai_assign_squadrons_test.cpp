// The candidate list: a side's units in service in unit order, sorted by a key with ties left as
// the exchange sort leaves them.
#include "opponent/ai_assign_squadrons.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai_unit_fixture.h"

namespace opponent {
namespace {

std::vector<int> listed(const core::Game& game, int count) {
    std::vector<int> units;
    for (int i = 1; i <= count; ++i) units.push_back(game.Unit_List_Ids[i]);
    return units;
}

TEST(ListAvailableUnitsTest, KeysSortAscendingWithTheExchangeSortsTies) {
    struct Case {
        const char* name;
        int keys[3];
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"keys 3, 1, 2", {3, 1, 2}, {2, 3, 1}},
        {"keys 2, 2, 1: key 1, then the second 2, then the first", {2, 2, 1}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        for (const int sort_key : {kSortByTotalAircraft, kSortByPriority, kSortByTypeSum}) {
            SCOPED_TRACE(testing::Message() << c.name << ", sort key " << sort_key);
            AIUnitFixture f;
            for (int unit = 1; unit <= 3; ++unit) {
                core::Unit& u = f.unit(unit, core::kGerman);
                const auto key = static_cast<int16_t>(c.keys[unit - 1]);
                if (sort_key == kSortByTotalAircraft) u.Total_Aircraft = key;
                if (sort_key == kSortByPriority) u.Priority = key;
                if (sort_key == kSortByTypeSum) u.AC_Type_Sum = key;
            }
            const int count = List_Available_Units(f.game, core::kGerman, sort_key);
            EXPECT_EQ(listed(f.game, count), c.expected);
        }
    }
}

TEST(ListAvailableUnitsTest, OnlyTheSidesUnitsInServiceInTheirRange) {
    AIUnitFixture f;
    f.squadron(31, 4, 10);
    f.squadron(112, 4, 10);
    f.squadron(113, 4, 10);  // beyond the British range
    f.squadron(40, 4, 10).Departure_Turn = 9;
    f.unit(2, core::kGerman);
    const int count = List_Available_Units(f.game, core::kBritish, 0);
    EXPECT_EQ(listed(f.game, count), (std::vector<int>{31, 112}));
    EXPECT_EQ(f.game.First_Side_Unit, 31);
    EXPECT_EQ(f.game.Last_Side_Unit, 112);

    AIUnitFixture empty;
    empty.game.Unit_List_Ids[1] = 77;
    EXPECT_EQ(List_Available_Units(empty.game, core::kGerman, kSortByPriority), 0);
    EXPECT_EQ(empty.game.Unit_List_Ids[1], 77);
}

}  // namespace
}  // namespace opponent
