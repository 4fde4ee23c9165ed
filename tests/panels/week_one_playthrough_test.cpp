// Week 1 played by clicks and keys alone in the real main window, one seeded game per side,
// into the night and on to the planning of week 2: the message journal and the records the week
// left are compared with the stored playthrough (VARNMOOR_UPDATE_SNAPSHOTS=1 rewrites it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../simulation/night_transcript.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/text.h"
#include "map/orders/map_orders.h"
#include "map/orders/raid_planner.h"
#include "night_play_fixture.h"
#include "panels/logic/unit_orders.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using simulation::testing_util::first_difference;
using simulation::testing_util::masked;
using simulation::testing_util::read_file;
using simulation::testing_util::readable;
using simulation::testing_util::updating;

constexpr int kPlanRaid = 2;
constexpr int kExitPlanner = 6;
constexpr int kTargetList = 1;
constexpr int kAirfieldList = 3;
constexpr int kUnitList = 5;
constexpr int kKeyD = 'D';
constexpr int kKeySpace = ' ';

class WeekOnePlaythrough : public testing_util::NightPlayWindow {
protected:
    // The icon of `location` on the map in front.
    static const ui::Image& map_icon(frmQRV& w, int location) {
        return w.imgTarget[location].shown_on_screen() ? w.imgTarget[location]
                                                       : w.imgTarget2[location];
    }
    // A press at the full-map point (x, y) on the map in front.
    void drop_on_map(frmQRV& w, float x, float y) {
        if (w.picMap.shown_on_screen()) {
            driver.click_at(w.picMap, static_cast<int>(x), static_cast<int>(y));
        } else {
            driver.click_at(w.picMap2, static_cast<int>(x / 2), static_cast<int>(y / 2));
        }
        run_for(50);
    }
    void key(int code) {
        driver.key(code);
        run_for(50);
    }
    // The clock run until the week has turned, at most one night.
    void run_to_week_two() {
        StateOnlyRuns state_only(*this);
        for (int64_t ran = 0; ran < 4 * testing_util::kLongestNightMs && game.Current_Week == 1;
             ran += 1000) {
            run_for(1000);
        }
        ASSERT_EQ(game.Current_Week, 2);
        EXPECT_TRUE(main_window()->picInfo.Visible())
            << "the new week opens with its command points report";
    }
    // The journal and `records`, compared with tests/data/playthroughs/`name`.txt.
    void expect_playthrough(const std::string& name, const std::string& records) {
        std::string journal;
        for (int i = 1; i <= game.Replay_Count; ++i) {
            journal += masked(readable(game.Replay_List[static_cast<std::size_t>(i)])) + "\n";
        }
        const std::string made = "== Records ==\n" + records + "\n== Journal ==\n" + journal;
        const std::filesystem::path stored =
            std::filesystem::path(VARNMOOR_TEST_DATA) / "playthroughs" / (name + ".txt");
        if (updating()) {
            std::filesystem::create_directories(stored.parent_path());
            std::ofstream(stored, std::ios::binary) << made;
            return;
        }
        ASSERT_TRUE(std::filesystem::exists(stored))
            << "no stored playthrough at " << stored
            << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1 to make it";
        const std::string kept = read_file(stored);
        EXPECT_TRUE(made == kept) << first_difference(made, kept);
    }
};

TEST_F(WeekOnePlaythrough, TheBritishPlayerPlansARaidOnTheMapAndFliesIt) {
    begin_campaign(core::kBritish);
    frmQRV& w = window();

    // The planner: a new Main Force raid, its target pressed on the map.
    click(w.imgPButton[kPlanRaid]);
    ASSERT_TRUE(w.picBMission.Visible());
    click(w.imgNewM);
    const int raid = game.Current_Mission;
    choose(w.CboMissionT, 0);
    ASSERT_EQ(game.Pending_Action, map::kPickTargetAction);
    const int city = test_support::Nth_Location(game, core::kKindCity, 2);
    driver.click(map_icon(w, city));
    run_for(50);
    const core::Mission& m = game.Missions[raid];
    ASSERT_EQ(m.Target, city) << "the press on the city's icon aims the raid";
    EXPECT_EQ(m.Takeoff_Pulse, game.Sunset_Pulse);

    // Two squadrons from the list, then the third waypoint moved and dropped on the map.
    choose(w.lstAvailableU, 0);
    choose(w.lstAvailableU, 0);
    EXPECT_EQ(m.Unit_Count, 2);
    click(w.imgpCP[2]);
    ASSERT_EQ(game.Moving_Waypoint, 12);
    const float before_x = m.Waypoint3_X;
    drop_on_map(w, m.Waypoint3_X - 40, m.Waypoint3_Y + 30);
    run_for(50);
    EXPECT_EQ(game.Moving_Waypoint, 0) << "the drop ends the move";
    EXPECT_NE(m.Waypoint3_X, before_x);
    click(w.imgExit[kExitPlanner]);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);

    // Into the night; Space pauses on its release and again goes on; D changes the speed.
    start_night();
    {
        StateOnlyRuns state_only(*this);
        for (int64_t ran = 0; ran < testing_util::kLongestNightMs && game.Current_Pulse < 12;
             ran += 1000) {
            run_for(1000);
        }
    }
    ASSERT_TRUE(game.Game_Running);
    key(kKeySpace);
    EXPECT_FALSE(game.Game_Running);
    const int paused_at = game.Current_Pulse;
    run_for(30000);
    EXPECT_EQ(game.Current_Pulse, paused_at) << "a paused night stands still";
    key(kKeySpace);
    EXPECT_TRUE(game.Game_Running);
    const int speed = game.Game_Speed;
    key(kKeyD);
    EXPECT_NE(game.Game_Speed, speed);
    run_to_week_two();

    std::string records;
    records += "week " + core::Str(game.Current_Week) + "\n";
    records += "British command points " + core::Str(game.British_Command_Points) + "\n";
    records += "German command points " + core::Str(game.German_Command_Points) + "\n";
    records += "speed " + core::Str(game.Game_Speed) + "\n";
    records += "raid target " + core::Str(city) + "\n";
    expect_playthrough("british-week1", records);
}

TEST_F(WeekOnePlaythrough, TheGermanPlayerOrdersHisGruppenAgainstTheComputersRaids) {
    begin_campaign(core::kGerman);
    frmQRV& w = window();

    // The unit list: readiness by the keys 3 and 1 for the first Gruppe.
    click_past_notices(w.imgPButton[kUnitList]);
    const int first = game.Current_Unit;
    ASSERT_TRUE(core::kGermanUnits.contains(first));
    key('3');
    const int rested = game.Units[first].Status;
    EXPECT_NE(rested, core::kStatusAlert);
    key('1');
    EXPECT_EQ(game.Units[first].Status, core::kStatusAlert);

    // A transfer: the command button, then a free airfield pressed on the map.
    int free_airfield = 0;
    for (int location : core::kLocations) {
        const core::Target& t = game.Targets[location];
        if (t.Kind == core::kKindAirfield && t.Based_Unit == 0 &&
            map_icon(w, location).shown_on_screen()) {
            free_airfield = location;
            break;
        }
    }
    ASSERT_NE(free_airfield, 0);
    click(w.imgUnitS[kTransferButton]);
    EXPECT_EQ(game.Pending_Action, map::kModePickAirfield);
    driver.click(map_icon(w, free_airfield));
    run_for(300);
    EXPECT_EQ(game.Units[first].Airfield, free_airfield) << "the Gruppe moves to the airfield";
    click_past_notices(w.imgExit[testing_util::kCloseInfoButton]);

    // The target list: a flak point to its selected city, then an airfield's repair.
    click_past_notices(w.imgPButton[kTargetList]);
    const int city = game.Selected_Target;
    const int flak = game.Targets[city].Flak_Strength;
    click(w.imgChangeFlak[0]);
    run_for(100);
    const int flak_after = game.Targets[city].Flak_Strength;
    click_past_notices(w.imgExit[testing_util::kCloseInfoButton]);
    // The airfield list selects its first airfield, which the repair panel under it repairs.
    click_past_notices(w.imgPButton[kAirfieldList]);
    const int repaired = game.Selected_Target;
    EXPECT_EQ(game.Targets[repaired].Kind, core::kKindAirfield);
    // Week 1's airfields are intact: this one stands for a field the bombers hit.
    game.Targets[repaired].Status = 70;
    const int points_before_repair = game.German_Command_Points;
    click(w.imgRepair);
    run_for(100);
    EXPECT_EQ(game.Targets[repaired].Status, 85);
    EXPECT_EQ(game.German_Command_Points, points_before_repair - 1) << "the repair costs a point";
    click_past_notices(w.imgExit[testing_util::kCloseInfoButton]);

    // Into the night; once a raid of the computer's is on the map, A and a press on its icon
    // send the first Gruppe to intercept it.
    start_night();
    int raid = 0;
    {
        StateOnlyRuns state_only(*this);
        for (int64_t ran = 0; ran < testing_util::kLongestNightMs && raid == 0; ran += 1000) {
            run_for(1000);
            for (int slot = 31; slot <= 45; ++slot) {
                const platform::ui::Image& icon =
                    w.imgMission[slot].shown_on_screen() ? w.imgMission[slot] : w.imgMission2[slot];
                if (game.Missions[slot].Side == core::kBritish && icon.shown_on_screen()) {
                    raid = slot;
                    break;
                }
            }
        }
    }
    ASSERT_NE(raid, 0) << "no raid of the computer's came on the map";
    game.Current_Unit = static_cast<int16_t>(first);
    key('A');
    EXPECT_EQ(game.Pending_Action, map::kModeIntercept);
    driver.click(w.imgMission[raid].shown_on_screen() ? w.imgMission[raid] : w.imgMission2[raid]);
    run_for(50);
    // Raids flying together overlap on the map: the press takes the icon on top.
    const int intercepted = game.Missions[first].Target_Mission;
    EXPECT_TRUE(core::kBritishRaids.contains(intercepted)) << "the Gruppe intercepts a raid";

    // The next Gruppe on patrol by S and a press on the map, then home again by R.
    key('X');
    const int second = game.Current_Unit;
    EXPECT_NE(second, first);
    key('S');
    EXPECT_EQ(game.Pending_Action, map::kModePatrol);
    drop_on_map(w, 900, 700);
    EXPECT_EQ(game.Pending_Action, map::kModeNone);
    const int patrol_activity = game.Missions[second].Activity;
    run_for(20000);
    key('R');
    run_to_week_two();

    std::string records;
    records += "week " + core::Str(game.Current_Week) + "\n";
    records += "German command points " + core::Str(game.German_Command_Points) + "\n";
    records += "first Gruppe " + core::Str(first) + " at airfield " +
               core::Str(game.Units[first].Airfield) + "\n";
    records += "flak of city " + core::Str(city) + ": " + core::Str(flak) + " then " +
               core::Str(flak_after) + "\n";
    records += "raid pressed " + core::Str(raid) + ", intercepted " + core::Str(intercepted) + "\n";
    records += "second Gruppe " + core::Str(second) + " patrol activity " +
               core::Str(patrol_activity) + "\n";
    records += "repair pressed on " + core::Str(repaired) + "\n";
    expect_playthrough("german-week1", records);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
