// Aircraft of a re-equipped group returned to their pool: the count by side with its rounding,
// the pools by base type, and the opponent's log line.
#include "panels/logic/replacement_aircraft.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

struct ReturnCase {
    const char* name;
    int side;
    int staffel;
    int ready;
    int in_repair;
    int expected;
};

TEST(Return2PoolTest, CountBySideAndGroupRoundedHalfToEven) {
    const ReturnCase cases[] = {
        {"British 20 ready 3 in repair: 21.5 gives 22", core::kBritish, 1, 20, 3, 22},
        {"British 20 ready 1 in repair: 20.5 gives 20", core::kBritish, 1, 20, 1, 20},
        {"British squadron named by another group uses group 1", core::kBritish, 3, 7, 0, 7},
        {"German 6 ready 4 in repair gives 5", core::kGerman, 2, 6, 4, 5},
        {"German 3 ready 2 in repair: 2.5 gives 2", core::kGerman, 4, 3, 2, 2},
        {"German 4 ready 3 in repair: 3.5 gives 4", core::kGerman, 1, 4, 3, 4},
        {"German 1 ready gives at least 1", core::kGerman, 1, 1, 0, 1},
        {"German 0 ready 1 in repair: 0.5 gives 0", core::kGerman, 1, 0, 1, 0},
        {"group 0 gives nothing", core::kGerman, 0, 8, 0, 0},
        {"group 5 gives nothing", core::kBritish, 5, 8, 0, 0},
        {"a unit of neither side gives nothing", 0, 1, 8, 0, 0},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::Game game;
        core::Unit& u = game.Units[c.side == core::kGerman ? 7 : 70];
        u.Side = static_cast<int16_t>(c.side);
        const bool own_group = c.side == core::kGerman && core::kGroups.contains(c.staffel);
        const int group = own_group ? c.staffel : 1;
        u.AC_Ready[group] = static_cast<int16_t>(c.ready);
        u.AC_In_Repair[group] = static_cast<int16_t>(c.in_repair);
        game.Replacement_Pool[4] = 10;
        const int unit = c.side == core::kGerman ? 7 : 70;
        EXPECT_EQ(Return2_Pool(game, unit, c.staffel, 4), c.expected);
        EXPECT_EQ(game.Replacement_Pool[4], 10 + c.expected);
        EXPECT_EQ(u.AC_Ready[group], c.ready) << "the caller clears the group";
    }
}

TEST(Return2PoolTest, OnlyBaseTypesWithAPoolTakeAircraft) {
    for (int base_type = -1; base_type <= 16; ++base_type) {
        SCOPED_TRACE(base_type);
        const bool pooled = base_type >= 1 && base_type <= 15 && base_type != 6 && base_type != 8 &&
                            base_type != 13;
        EXPECT_EQ(Has_Pool(base_type), pooled);
        EXPECT_EQ(Pool_Log_Name(base_type).empty(), !pooled);
        core::Game game;
        game.Units[5].Side = core::kGerman;
        game.Units[5].AC_Ready[1] = 8;
        EXPECT_EQ(Return2_Pool(game, 5, 1, base_type), 4);
        for (int pool = core::kBaseTypes.first; pool <= core::kBaseTypes.last; ++pool) {
            EXPECT_EQ(game.Replacement_Pool[pool], pooled && pool == base_type ? 4 : 0) << pool;
        }
        EXPECT_EQ(game.Flak_Replacements, 0);
    }
}

TEST(Return2PoolTest, LogLineNamesTheUnitTheCountAndThePool) {
    core::Game game;
    game.Test_Level = 0;
    game.ai_log().open_in_memory();
    core::Unit& u = game.Units[3];
    u.Name = "III./NJG 1";
    u.Side = core::kGerman;
    u.AC_Ready[2] = 9;
    Return2_Pool(game, 3, 2, 15);
    Return2_Pool(game, 3, 2, 13);
    game.Test_Level = 1;
    Return2_Pool(game, 3, 2, 15);
    EXPECT_EQ(game.ai_log().lines(),
              (std::vector<std::string>{"  III./NJG 1 returns  4 x FW 190 to replacement pool.",
                                        "  III./NJG 1 returns  4 x  to replacement pool."}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
