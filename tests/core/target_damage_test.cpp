// The damage of a location in percent, from its intact and total acres.
#include "core/target_damage.h"

#include <gtest/gtest.h>

#include <string>

#include "core/records.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(TargetDamage, WholePercentsLostOfTheArea) {
    struct Case {
        int size;
        int intact;
        int damage;
    };
    const Case cases[] = {
        {1000, 1000, 0}, {1000, 999, 1}, {1000, 600, 40},
        {1000, 0, 100},  {3, 1, 67},  // a third intact is 33.3 %
        {100, 29, 72},                // 29 / 100 x 100 is a hair below 29 in double: divided first
        {0, 0, 0},       {-5, 10, 0},    {1000, -500, 100},  // never above 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.intact) + " of " + std::to_string(c.size));
        Target t;
        t.Size_Acres = static_cast<int16_t>(c.size);
        t.Intact_Acres = static_cast<int16_t>(c.intact);
        EXPECT_EQ(Target_Damage(t), c.damage);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
