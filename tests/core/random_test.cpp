// The random source: scripted and seeded rolls into Dieroll, and a restorable state.
#include "core/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "core_test_util.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(RandomTest, ScriptedRollsComeFirstAndGoIntoDieroll) {
    Game game;
    game.random().script_rolls({3, 1, 6});
    const int sides[] = {6, 20, 100};
    const int want[] = {3, 1, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Roll(game, sides[i]), want[i]);
        EXPECT_EQ(game.Dieroll, want[i]);
    }
    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    // Then the generator takes over.
    const int next = Roll(game, 6);
    EXPECT_GE(next, 1);
    EXPECT_LE(next, 6);
}

TEST(RandomTest, SideRollsLeaveDierollAlone) {
    Game game;
    game.Dieroll = 42;
    game.random().script_rolls({2});
    EXPECT_EQ(Roll_Apart(game, 4), 2);
    EXPECT_EQ(game.Dieroll, 42);
}

TEST(RandomTest, ScriptedUniformsGiveTheIntegerPartRule) {
    Game game;
    // Int(n * u) + 1 with the edges of the uniform range.
    const struct {
        double u;
        int n;
        int want;
    } cases[] = {{0.0, 6, 1},     {0.1666, 6, 1}, {0.1667, 6, 2},
                 {0.99999, 6, 6}, {0.5, 10, 6},   {0.05, 20, 2}};
    for (const auto& c : cases) {
        game.random().script_uniforms({c.u});
        EXPECT_EQ(Roll(game, c.n), c.want) << c.u << " x " << c.n;
    }
}

TEST(RandomTest, SeededRollsRepeatAndStayInRange) {
    Game first(testing_util::seeded(1943));
    Game second(testing_util::seeded(1943));
    Game other(testing_util::seeded(1944));
    std::vector<int> a, b, c;
    for (int i = 0; i < 200; ++i) {
        a.push_back(Roll(first, 6));
        b.push_back(Roll(second, 6));
        c.push_back(Roll(other, 6));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    std::vector<int> seen(7, 0);
    for (int r : a) {
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        ++seen[static_cast<std::size_t>(r)];
    }
    for (int face = 1; face <= 6; ++face)
        EXPECT_GT(seen[static_cast<std::size_t>(face)], 0) << face;
}

TEST(RandomTest, GeneratorIsPortable) {
    // Fixed outputs of the algorithm: a change of generator changes every seeded game.
    RandomSource source(42);
    const uint32_t first = source.next_u32();
    const uint32_t second = source.next_u32();
    RandomSource again(42);
    EXPECT_EQ(again.next_u32(), first);
    EXPECT_EQ(again.next_u32(), second);
    RandomSource reference;
    reference.seed_with(42, 54);  // the published PCG32 example
    EXPECT_EQ(reference.next_u32(), 0xA15C02B7U);
    EXPECT_EQ(reference.next_u32(), 0x7B47F409U);
}

TEST(RandomTest, UniformStaysBelowOneAndStateRestores) {
    Game game(testing_util::seeded(5));
    for (int i = 0; i < 1000; ++i) {
        const double u = Rnd(game);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_EQ(static_cast<double>(static_cast<float>(u)), u);  // exactly a single
    }
    const RandomState saved = game.random().state();
    const int x = Roll(game, 1000);
    const int y = Roll(game, 1000);
    game.random().set_state(saved);
    EXPECT_EQ(Roll(game, 1000), x);
    EXPECT_EQ(Roll(game, 1000), y);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
