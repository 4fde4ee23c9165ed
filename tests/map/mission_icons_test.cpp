// The flights' icons on the maps: which picture a raid or a sortie shows by its side, type,
// selection, identification, attackers and activity, and when it keeps the one it has.
#include "map/logic/mission_icons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "core/send_message.h"
#include "core/text.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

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

TEST_F(MissionIcons, EachOfTheTwentyIconsBySideTypeHiddenAttackedSelectedAndActivity) {
    struct Case {
        int player, side, type, identified, attackers, activity;
        bool selected;
        const char* file;
    };
    constexpr int B = core::kBritish, G = core::kGerman;
    constexpr int kMain = core::kMissionMainForce, kSpoof = core::kMissionSpoof;
    constexpr int kTwin = core::kMissionGermanNightfighter, kSingle = core::kMissionWildeSau;
    constexpr int kFly = core::kActivityFlying, kPatrol = core::kActivityPatrolling;
    constexpr int kHome = core::kActivityFlyingHome;
    const Case cases[] = {
        {B, B, kMain, 0, 0, kFly, false, "\\icons\\raf4e1.ico"},
        {B, B, kMain, 0, 0, kFly, true, "\\icons\\raf4e2.ico"},
        {G, B, kMain, 1, 1, kFly, false, "\\icons\\raf4e3.ico"},
        {G, B, kMain, 1, 3, kFly, true, "\\icons\\raf4e4.ico"},
        {B, B, kSpoof, 0, 0, kFly, false, "\\icons\\raf2e1.ico"},
        {G, B, core::kMissionPathfinder, 1, 0, kFly, true, "\\icons\\raf2e2.ico"},
        {B, B, core::kMissionIntruder, 0, 1, kFly, false, "\\icons\\raf2e3.ico"},
        {B, B, core::kMissionNightfighter, 0, 2, kFly, true, "\\icons\\raf2e4.ico"},
        {G, B, kMain, 0, 4, kFly, true, "\\icons\\rafraid5.ico"},
        {G, B, kSpoof, 2, 0, kFly, false, "\\icons\\rafraid6.ico"},
        {G, G, kTwin, 0, 0, core::kActivityTakingOff, false, "\\icons\\te1.ico"},
        {G, G, kTwin, 0, 0, 16, true, "\\icons\\te2.ico"},
        {G, G, kTwin, 0, 0, kHome, true, "\\icons\\te3.ico"},
        {G, G, kTwin, 0, 0, kPatrol, false, "\\icons\\tepatrol1.ico"},
        {G, G, kTwin, 0, 0, kPatrol, true, "\\icons\\tepatrol2.ico"},
        {G, G, kSingle, 0, 0, 25, false, "\\icons\\se1.ico"},
        {G, G, kSingle, 0, 0, core::kActivityIntercepting, true, "\\icons\\se2.ico"},
        {G, G, kSingle, 0, 0, core::kActivityLanded, true, "\\icons\\se3.ico"},
        {G, G, kSingle, 0, 0, kPatrol, false, "\\icons\\sepatrol1.ico"},
        // A free slot is treated as a sortie.
        {G, 0, kSingle, 0, 0, kPatrol, true, "\\icons\\sepatrol2.ico"},
        // The British player never sees a sortie selected, whatever unit he has shown.
        {B, G, kTwin, 0, 0, kHome, true, "\\icons\\te1.ico"},
        {B, G, kSingle, 0, 0, kPatrol, true, "\\icons\\sepatrol1.ico"},
    };
    std::set<std::string> files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        game.Player_Side = static_cast<int16_t>(c.player);
        core::Mission& m = game.Missions[12];
        m = core::Mission{};
        m.Side = static_cast<int16_t>(c.side);
        m.Mission_Type = static_cast<int16_t>(c.type);
        m.Identified = static_cast<int16_t>(c.identified);
        m.Attackers = static_cast<int16_t>(c.attackers);
        m.Activity = static_cast<int16_t>(c.activity);
        // A raid is selected by the raid shown, a sortie by the unit shown.
        const bool raid = c.side == core::kBritish;
        game.Current_Mission = static_cast<int16_t>(c.selected && raid ? 12 : 40);
        game.Current_Unit = static_cast<int16_t>(c.selected && !raid ? 12 : 20);
        EXPECT_EQ(Raid_Icon_File(game.state(), 12), c.file);
        files.insert(c.file);
    }
    EXPECT_EQ(files.size(), 20U);
}

TEST_F(MissionIcons, EveryCallSendsTheIconMessageExceptOnTheClient) {
    const std::string sep(1, core::kFieldSeparator);
    const std::string message = "111" + sep + " 31" + sep + " 1" + sep + " 0" + sep + " 1" + sep;
    struct Case {
        const char* name;
        int mode, state, type;
        std::vector<std::pair<int32_t, std::string>> sent;
        std::vector<std::string> journal;
        core::NetworkMoment moment = core::NetworkMoment::Night;
    };
    const Case cases[] = {
        {"against the computer", core::kModeComputer, 30, core::kMissionMainForce, {}, {message}},
        {"by e-mail, a type without a picture", core::kModeEmail, 10, 9, {}, {message}},
        {"host",
         core::kModeHost,
         30,
         core::kMissionMainForce,
         {{core::kKindJournalled, message}},
         {message}},
        {"host replaying a turn",
         core::kModeHost,
         core::kStateReplaying,
         core::kMissionMainForce,
         {{core::kKindJournalled, message}},
         {}},
        {"client", core::kModeClient, 30, core::kMissionMainForce, {}, {}},
        {"host while planning: the other computer draws its own selection",
         core::kModeHost,
         30,
         core::kMissionMainForce,
         {},
         {},
         core::NetworkMoment::Planning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Clear_Replay_List(game);
        window.sent.clear();
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Network_Moment = c.moment;
        game.Player_Side = core::kBritish;
        core::Mission& m = game.Missions[31];
        m.Side = core::kBritish;
        m.Mission_Type = static_cast<int16_t>(c.type);
        m.Attackers = 0;
        m.Identified = 1;
        Raid_Icon(game, 31);
        EXPECT_EQ(window.sent, c.sent);
        EXPECT_EQ(std::vector<std::string>(game.Replay_List.begin() + 1, game.Replay_List.end()),
                  c.journal);
        // Slots outside 1..45 send nothing.
        for (int slot : {0, 46}) Raid_Icon(game, slot);
        EXPECT_EQ(window.sent.size(), c.sent.size());
    }
}

TEST_F(MissionIcons, TheSelectedGruppesSortieRedrawsItsRing) {
    game.Player_Side = core::kGerman;
    game.Game_Mode = core::kModeComputer;
    game.Missions[5].Side = core::kGerman;
    game.Missions[5].Mission_Type = core::kMissionGermanNightfighter;
    game.Missions[31].Side = core::kBritish;
    game.Missions[31].Mission_Type = core::kMissionMainForce;
    game.Current_Unit = 5;
    game.Current_Mission = 31;
    test_support::RecordingViews icons({"set_mission_icon", "clear_map_drawings"});
    icons.install(game);
    Raid_Icon(game, 5);
    Raid_Icon(game, 6);   // a sortie not selected
    Raid_Icon(game, 31);  // the selected raid has no ring
    game.Missions[5].Mission_Type = 0;
    Raid_Icon(game, 5);  // no picture of its own, but still its ring
    EXPECT_EQ(icons.calls,
              (Calls{"set_mission_icon 5 \\icons\\te2.ico", "clear_map_drawings",
                     "set_mission_icon 31 \\icons\\rafraid5.ico", "clear_map_drawings"}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
