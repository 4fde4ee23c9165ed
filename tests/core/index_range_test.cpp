// The named index ranges: walking them, testing membership, and how the side ranges split
// the units and mission slots.
#include "core/indexed_array.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/records.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

std::vector<int> walked(IndexRange range) {
    std::vector<int> out;
    for (int index : range) out.push_back(index);
    return out;
}

TEST(IndexRangeTest, WalksFirstToLastInOrder) {
    const struct {
        IndexRange range;
        std::vector<int> want;
    } cases[] = {
        {{31, 35}, {31, 32, 33, 34, 35}},
        {{0, 0}, {0}},
        {{-2, 1}, {-2, -1, 0, 1}},
        {{5, 4}, {}},
        {{5, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.first << ".." << c.range.last);
        EXPECT_EQ(walked(c.range), c.want);
        EXPECT_EQ(c.range.size(), static_cast<int>(c.want.size()));
    }
}

TEST(IndexRangeTest, ContainsExactlyItsBounds) {
    EXPECT_FALSE(kBritishRaids.contains(30));
    EXPECT_TRUE(kBritishRaids.contains(31));
    EXPECT_TRUE(kBritishRaids.contains(45));
    EXPECT_FALSE(kBritishRaids.contains(46));
    EXPECT_FALSE((IndexRange{5, 4}.contains(5)));
}

// The side ranges split the whole range between them, German first, with no gap or overlap.
TEST(IndexRangeTest, SideRangesSplitTheirWhole) {
    const struct {
        const char* name;
        IndexRange whole, german, british;
    } cases[] = {
        {"units", kUnits, kGermanUnits, kBritishUnits},
        {"mission slots", kMissionSlots, kGermanSorties, kBritishRaids},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.german.first, c.whole.first);
        EXPECT_EQ(c.british.first, c.german.last + 1);
        EXPECT_EQ(c.british.last, c.whole.last);
    }
    // German unit u flies in mission slot u.
    EXPECT_EQ(kGermanSorties, kGermanUnits);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
