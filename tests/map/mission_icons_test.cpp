// The flights' icons on the maps: which picture a raid or a sortie shows by its side, type,
// selection, identification, attackers and activity, and when it keeps the one it has.
#include "map/logic/mission_icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"

namespace map {
namespace {

using Calls = std::vector<std::string>;

class MissionIcons : public ::testing::Test {
protected:
    MissionIcons() { window.install(game); }
    core::Game game;
    test_support::RecordingViews window;
};

TEST_F(MissionIcons, BritishRaidsBySelectionAttackAndWhatTheGermanPlayerKnows) {
    struct Case {
        const char* name;
        int player, type, identified, attackers;
        bool selected;
        const char* file;
    };
    const Case cases[] = {
        {"main force", core::kBritish, core::kMissionMainForce, 0, 0, false, "\\icons\\raf4e1.ico"},
        {"main force selected", core::kBritish, core::kMissionMainForce, 0, 0, true,
         "\\icons\\raf4e2.ico"},
        {"main force attacked", core::kBritish, core::kMissionMainForce, 0, 2, false,
         "\\icons\\raf4e3.ico"},
        {"main force attacked, selected", core::kBritish, core::kMissionMainForce, 0, 1, true,
         "\\icons\\raf4e4.ico"},
        {"spoof", core::kBritish, core::kMissionSpoof, 0, 0, false, "\\icons\\raf2e1.ico"},
        {"night fighter attacked, selected", core::kBritish, core::kMissionNightfighter, 0, 1, true,
         "\\icons\\raf2e4.ico"},
        {"unidentified to the German", core::kGerman, core::kMissionMainForce, 0, 1, false,
         "\\icons\\rafraid6.ico"},
        {"unidentified to the German, selected", core::kGerman, core::kMissionIntruder, 0, 0, true,
         "\\icons\\rafraid5.ico"},
        {"identified by the German", core::kGerman, core::kMissionPathfinder, 1, 0, false,
         "\\icons\\raf2e1.ico"},
        {"no raid type keeps its picture", core::kBritish, 0, 0, 0, true, ""},
        {"an unknown raid type keeps its picture", core::kBritish, 6, 0, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.player);
        core::Mission& m = game.Missions[33];
        m.Side = core::kBritish;
        m.Mission_Type = static_cast<int16_t>(c.type);
        m.Identified = static_cast<int16_t>(c.identified);
        m.Attackers = static_cast<int16_t>(c.attackers);
        game.Current_Mission = static_cast<int16_t>(c.selected ? 33 : 31);
        EXPECT_EQ(Raid_Icon_File(game.state(), 33), c.file);
    }
}

TEST_F(MissionIcons, LuftwaffeSortiesByTypeActivityAndSelection) {
    struct Case {
        const char* name;
        int type, activity;
        bool selected;
        const char* file;
    };
    const Case cases[] = {
        {"twin-engined", core::kMissionGermanNightfighter, core::kActivityFlying, false,
         "\\icons\\te1.ico"},
        {"twin-engined selected", core::kMissionGermanNightfighter, core::kActivityAttacking, true,
         "\\icons\\te2.ico"},
        {"twin-engined selected, going home", core::kMissionGermanNightfighter,
         core::kActivityFlyingHome, true, "\\icons\\te3.ico"},
        {"twin-engined going home", core::kMissionGermanNightfighter, core::kActivityLanding, false,
         "\\icons\\te1.ico"},
        {"twin-engined patrolling", core::kMissionGermanNightfighter, core::kActivityPatrolling,
         false, "\\icons\\tepatrol1.ico"},
        {"twin-engined patrolling, selected", core::kMissionGermanNightfighter,
         core::kActivityPatrolling, true, "\\icons\\tepatrol2.ico"},
        {"single-engined selected", core::kMissionWildeSau, core::kActivityIntercepting, true,
         "\\icons\\se2.ico"},
        {"single-engined selected, landing", core::kMissionWildeSau, core::kActivityLanding, true,
         "\\icons\\se3.ico"},
        {"single-engined patrolling", core::kMissionWildeSau, core::kActivityPatrolling, false,
         "\\icons\\sepatrol1.ico"},
        {"a free slot keeps its picture", 0, core::kActivityFree, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Mission& m = game.Missions[7];
        m.Side = core::kGerman;
        m.Mission_Type = static_cast<int16_t>(c.type);
        m.Activity = static_cast<int16_t>(c.activity);
        game.Current_Unit = static_cast<int16_t>(c.selected ? 7 : 8);
        // Selection of a sortie is by the unit shown, never by the raid shown.
        game.Current_Mission = 7;
        EXPECT_EQ(Raid_Icon_File(game.state(), 7), c.file);
    }
}

TEST_F(MissionIcons, TheViewIsToldOnlyOfAChosenPicture) {
    game.Player_Side = core::kBritish;
    game.Missions[31].Side = core::kBritish;
    game.Missions[31].Mission_Type = core::kMissionMainForce;
    game.Current_Mission = 32;
    for (int slot : {0, 46, 32, 31}) Raid_Icon(game, slot);
    EXPECT_EQ(window.calls, (Calls{"set_mission_icon 31 \\icons\\raf4e1.ico"}));
}

}  // namespace
}  // namespace map
