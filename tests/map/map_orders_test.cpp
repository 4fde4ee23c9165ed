// The map's mouse modes with no window: what each mode does on each control with each button,
// the waypoint drop that ends a mode, the raid target, the airfield choice and unbasing with
// their messages, the German interception by a raid icon or the bombing overlay, the Gruppe
// picked from its airfield, the developer's locations and the radio's kept mode.
#include "map/orders/map_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/info_window.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "map/orders/raid_planner.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

const std::string kSep(core::kFieldSeparatorText);

constexpr int kGruppe = 5;
constexpr int kRaid = 33;
constexpr int kCity = 12;
constexpr int kFreeAirfield = 42;
constexpr int kMiddle = 4;  // the middle button

test_support::HarnessOptions options() {
    test_support::HarnessOptions o;
    o.record_views = true;
    o.fresh_data_folder = false;
    return o;
}

// The controls a press can come from.
enum class Control { Background, Icon, Label, Overlay, Marker };

const char* name_of(Control c) {
    switch (c) {
        case Control::Background:
            return "map background";
        case Control::Icon:
            return "location icon";
        case Control::Label:
            return "location label";
        case Control::Overlay:
            return "bombing overlay";
        case Control::Marker:
            return "destination marker";
    }
    return "";
}

class MapOrders : public ::testing::Test {
protected:
    MapOrders() {
        test_support::Start_Without_Windows(game);
        EXPECT_TRUE(core::Init_DirectSound(game));
        game.Game_Mode = core::kModeHost;
        game.Player_Side = core::kGerman;
        game.AI_Side = 0;
        game.Game_State = core::kStateNightRunning;
        game.Current_Week = 10;
        game.German_Command_Points = 10;
        game.Targets[kCity].Kind = core::kKindCity;
        core::Target& free = game.Targets[kFreeAirfield];
        if (free.Based_Unit != 0) game.Units[free.Based_Unit].Airfield = 0;
        free.Kind = core::kKindAirfield;
        free.Based_Unit = 0;
        // The Gruppe based at an airfield of its own.
        home = game.Units[kGruppe].Airfield;
        if (!core::kLocations.contains(home) || home == kFreeAirfield) {
            for (int location : core::kLocations) {
                const core::Target& t = game.Targets[location];
                if (t.Kind != core::kKindAirfield || t.Based_Unit != 0) continue;
                if (location == kFreeAirfield) continue;
                home = location;
                break;
            }
            game.Units[kGruppe].Airfield = static_cast<int16_t>(home);
        }
        game.Targets[home].Based_Unit = kGruppe;
        game.Units[kGruppe].Status = core::kStatusAlert;
        game.Current_Unit = kGruppe;
        game.Missions[kGruppe] = core::Mission{};
    }

    // A press at (x, y) on `control` standing over location kCity where it has one.
    void press(Control control, float x, float y, int button = kLeftButton) {
        switch (control) {
            case Control::Background:
                Map_MouseDown(game, Map_Picture::Full, button, x, y);
                break;
            case Control::Icon:
                Target_MouseDown(game, kCity, button, x, y);
                break;
            case Control::Label:
                Label_MouseDown(game, kCity, button, x, y);
                break;
            case Control::Overlay:
                Overlay_MouseDown(game, true, x, y);
                break;
            case Control::Marker:
                Overlay_MouseDown(game, false, x, y);
                break;
        }
    }

    // A British raid flying in `slot` at (x, y).
    core::Mission& raid(int slot, float x, float y) {
        core::Mission& m = game.Missions[slot];
        m = core::Mission{};
        m.Side = core::kBritish;
        m.Mission_Type = core::kMissionMainForce;
        m.Activity = core::kActivityFlying;
        m.Plotted = 1;
        m.X = x;
        m.Y = y;
        return m;
    }

    // Whether sound `id` played since the calls were last cleared (the interface sounds only).
    bool played(int id) const {
        const int buffers[][2] = {{100, 7}, {101, 33}, {core::kClickSound, 18}};
        for (const auto& [sound, number] : buffers) {
            if (sound != id) continue;
            if (game.sound_effects() == nullptr) return false;
            const platform::audio::BufferId buffer = game.sound_effects()->buffer(number);
            const auto calls = harness.device.calls();
            return std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
                return call.kind == platform::audio::AudioCallKind::Play && call.buffer == buffer;
            });
        }
        ADD_FAILURE() << "no buffer known for sound " << id;
        return false;
    }

    std::vector<std::string> sent() const {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : harness.recorder.sent) texts.push_back(text);
        return texts;
    }
    std::vector<std::string> sent_of(const std::string& type) const {
        std::vector<std::string> found;
        for (const std::string& text : sent()) {
            if (text.rfind(type + kSep, 0) == 0) found.push_back(text);
        }
        return found;
    }
    std::vector<std::string> cursors() const { return harness.recorder.of("set_cursor"); }
    void clear_records() {
        harness.recorder.calls.clear();
        harness.recorder.sent.clear();
        harness.device.clear_calls();
    }

    test_support::RulesHarness harness{options()};
    core::Game& game = harness.game;
    int home = 0;
};

// ---- The right button and the waypoint drop

TEST_F(MapOrders, TheRightButtonKeepsTheModeOnlyOnTheMapWithThePlannerOpen) {
    const struct {
        Control control;
        int state;
        int button;
        int mode_after;
    } cases[] = {
        {Control::Background, core::kStateRaidPlanner, kRightButton, kModePickTarget},
        {Control::Background, core::kStatePlanning, kRightButton, kModeNone},
        {Control::Icon, core::kStateRaidPlanner, kRightButton, kModeNone},
        {Control::Icon, core::kStatePlanning, kRightButton, kModeNone},
        {Control::Background, core::kStatePlanning, kMiddle, kModePickTarget},
        {Control::Icon, core::kStatePlanning, kMiddle, kModePickTarget},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(name_of(c.control)) + " state " + std::to_string(c.state) +
                     " button " + std::to_string(c.button));
        game.Game_State = static_cast<int16_t>(c.state);
        game.Pending_Action = kModePickTarget;
        game.Moving_Waypoint = 12;
        game.Selected_Target = 0;
        clear_records();
        press(c.control, 100, 100, c.button);
        EXPECT_EQ(game.Pending_Action, c.mode_after);
        EXPECT_EQ(game.Moving_Waypoint, 12) << "a right press leaves the waypoint picked up";
        EXPECT_EQ(cursors().size(), c.mode_after == kModeNone ? 1u : 0u);
        EXPECT_EQ(game.Selected_Target, c.control == Control::Icon ? kCity : 0)
            << "an icon is selected with any button";
    }
}

TEST_F(MapOrders, AWaypointDropEndsTheModeSoThatTheIconPressPicksNoTarget) {
    game.Player_Side = core::kBritish;
    game.Game_State = core::kStateRaidPlanner;
    game.British_Command_Points = 10;
    Start_Planning(game);
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    const int slot = game.Current_Mission;
    Set_Mission_Type(game, slot, core::kMissionMainForce);
    const int first_city = test_support::Nth_Location(game, core::kKindCity, 1);
    Choose_Target(game, slot, first_city);
    for (Control control : {Control::Background, Control::Icon, Control::Label}) {
        SCOPED_TRACE(name_of(control));
        game.Pending_Action = kModePickTarget;
        game.Moving_Waypoint = 11;
        clear_records();
        press(control, 300, 200);
        EXPECT_EQ(game.Moving_Waypoint, 0);
        EXPECT_FLOAT_EQ(game.Missions[slot].Waypoint2_X, 300);
        EXPECT_FLOAT_EQ(game.Missions[slot].Waypoint2_Y, 200);
        EXPECT_EQ(game.Missions[slot].Target, first_city) << "no target picked";
        EXPECT_EQ(game.Pending_Action, kModeNone);
    }
    // The overlay and the marker drop nothing.
    game.Moving_Waypoint = 11;
    press(Control::Overlay, 400, 400);
    press(Control::Marker, 400, 400);
    EXPECT_EQ(game.Moving_Waypoint, 11);
    EXPECT_FLOAT_EQ(game.Missions[slot].Waypoint2_X, 300);
}

// A city's name stands for the city: in the planner it picks the raid's target as the icon does,
// and on the planning map it selects the city.
TEST_F(MapOrders, ACitysNameIsPressedAsItsIcon) {
    game.Player_Side = core::kBritish;
    game.Game_State = core::kStateRaidPlanner;
    game.British_Command_Points = 10;
    Start_Planning(game);
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    const int slot = game.Current_Mission;
    Set_Mission_Type(game, slot, core::kMissionMainForce);
    game.Pending_Action = kModePickTarget;
    const Map_Press_Follow_Up follow_up = Label_MouseDown(game, kCity, kLeftButton, 300, 200);
    EXPECT_EQ(game.Missions[slot].Target, kCity);
    EXPECT_TRUE(follow_up.raid_target_chosen);
    EXPECT_EQ(follow_up.target_text, game.Targets[kCity].Name.trimmed());
    EXPECT_EQ(game.Pending_Action, kModePickTarget) << "the next press picks again";

    game.Game_State = core::kStatePlanning;
    game.Pending_Action = kModeNone;
    game.Selected_Target = 0;
    Label_MouseDown(game, kCity, kLeftButton, 300, 200);
    EXPECT_EQ(game.Selected_Target, kCity);
}

// "Move Waypoint 3" (code 12) and a press on the map move the third waypoint of the shown raid,
// here in slot 33, and tell the peer the code before the slot.
TEST_F(MapOrders, MovingWaypointThreeSendsItsCodeThePointAndTheSlot) {
    game.Player_Side = core::kBritish;
    game.Game_State = core::kStateRaidPlanner;
    game.British_Command_Points = 10;
    Start_Planning(game);
    for (int held : {31, 32}) {
        game.Missions[held].Mission_Type = core::kMissionMainForce;
        game.Missions[held].Activity = core::kActivityOrdered;
    }
    ASSERT_EQ(Create_Raid(game), Create_Result::Created);
    ASSERT_EQ(game.Current_Mission, kRaid);
    Set_Mission_Type(game, kRaid, core::kMissionMainForce);
    Choose_Target(game, kRaid, test_support::Nth_Location(game, core::kKindCity, 1));
    game.Moving_Waypoint = 12;
    clear_records();
    press(Control::Background, 412.5F, 300);
    // Held in the whole map units the message carries, as the other computer holds it.
    EXPECT_FLOAT_EQ(game.Missions[kRaid].Waypoint3_X, 412);
    EXPECT_FLOAT_EQ(game.Missions[kRaid].Waypoint3_Y, 300);
    EXPECT_EQ(sent_of("43"), std::vector<std::string>{"43" + kSep + " 12" + kSep + " 412.5" + kSep +
                                                      " 300" + kSep + " 33" + kSep});
    EXPECT_EQ(game.Moving_Waypoint, 0);
}

// ---- Point orders: patrol and Wilde Sau

TEST_F(MapOrders, APatrolOrderGoesToThePressedPointOnEveryControlAndEndsTheMode) {
    for (Control control :
         {Control::Background, Control::Icon, Control::Label, Control::Overlay, Control::Marker}) {
        SCOPED_TRACE(name_of(control));
        game.Missions[kGruppe] = core::Mission{};
        game.Pending_Action = kModePatrol;
        clear_records();
        press(control, 250, 275);
        EXPECT_EQ(game.Missions[kGruppe].Activity, core::kActivityOrdered);
        EXPECT_EQ(game.Missions[kGruppe].Mission_Type, core::kMissionGermanNightfighter);
        EXPECT_FLOAT_EQ(game.Missions[kGruppe].Dest_X, 250);
        EXPECT_FLOAT_EQ(game.Missions[kGruppe].Dest_Y, 275);
        EXPECT_EQ(game.Pending_Action, kModeNone);
        EXPECT_EQ(cursors().back(), "1");
    }
}

TEST_F(MapOrders, WildeSauIsTakenOnAnAirfieldLabelButRefusedOnItsIcon) {
    game.Pending_Action = kModeWildeSau;
    clear_records();
    Target_MouseDown(game, kFreeAirfield, kLeftButton, 200, 200);
    EXPECT_TRUE(played(101));
    EXPECT_EQ(game.Pending_Action, kModeWildeSau) << "the refusal leaves the mode";
    EXPECT_EQ(game.Missions[kGruppe].Activity, 0);

    Label_MouseDown(game, kFreeAirfield, kLeftButton, 210, 190);
    EXPECT_EQ(game.Missions[kGruppe].Activity, core::kActivityOrdered);
    EXPECT_FLOAT_EQ(game.Missions[kGruppe].Dest_X, 210);
    EXPECT_EQ(game.Pending_Action, kModeNone);

    // On a city's icon the order is taken.
    game.Missions[kGruppe] = core::Mission{};
    game.Pending_Action = kModeWildeSau;
    Target_MouseDown(game, kCity, kLeftButton, 220, 180);
    EXPECT_EQ(game.Missions[kGruppe].Activity, core::kActivityOrdered);
    EXPECT_FLOAT_EQ(game.Missions[kGruppe].Dest_X, 220);
    EXPECT_EQ(game.Pending_Action, kModeNone);
}

TEST_F(MapOrders, APointOrderForASquadronOrANewGruppeEndsWithoutAnOrder) {
    for (int unit : {31, 0}) {
        SCOPED_TRACE(unit);
        game.Current_Unit = static_cast<int16_t>(unit);
        game.Pending_Action = kModePatrol;
        const core::Mission before = game.Missions[31];
        Map_MouseDown(game, Map_Picture::Full, kLeftButton, 100, 100);
        EXPECT_EQ(game.Pending_Action, kModeNone);
        EXPECT_EQ(game.Missions[31].Activity, before.Activity);
    }
}

// ---- The raid's target (mode 90)

class RaidTarget : public MapOrders {
protected:
    RaidTarget() {
        game.Player_Side = core::kBritish;
        game.Game_State = core::kStateRaidPlanner;
        game.British_Command_Points = 10;
        game.Sunset_Pulse = 7;
        game.Missions[kRaid] = core::Mission{};
        game.Missions[kRaid].Activity = core::kActivityOrdered;
        game.Missions[kRaid].Side = core::kBritish;
        game.Missions[kRaid].Mission_Type = core::kMissionMainForce;
        game.Current_Mission = kRaid;
        game.Pending_Action = kModePickTarget;
    }
};

TEST_F(RaidTarget, ACityForAMainForceRaidSendsMessage41AndTakesOffAtSunset) {
    clear_records();
    const Map_Press_Follow_Up follow_up = Target_MouseDown(game, kCity, kLeftButton, 10, 10);
    EXPECT_EQ(sent_of("41"), std::vector<std::string>{"41" + kSep + " 33" + kSep + " 12" + kSep});
    EXPECT_EQ(game.Missions[kRaid].Target, kCity);
    EXPECT_EQ(game.Target_Index, kCity);
    EXPECT_EQ(game.Missions[kRaid].Takeoff_Pulse, game.Sunset_Pulse);
    EXPECT_EQ(game.Pending_Action, kModePickTarget) << "the next press picks again";
    EXPECT_TRUE(follow_up.raid_target_chosen);
    EXPECT_EQ(follow_up.target_text, game.Targets[kCity].Name.trimmed());
}

TEST_F(RaidTarget, ALocationThatDoesNotFitTheTypeIsRefused) {
    const struct {
        const char* name;
        int mission_type;
        int location;
        int current_mission;
        int sound;
    } cases[] = {
        {"Main Force on an airfield", core::kMissionMainForce, kFreeAirfield, kRaid, 101},
        {"Pathfinders on a city", 2, kCity, kRaid, 101},
        {"Pathfinders on an airfield", 2, kFreeAirfield, kRaid, 101},
        {"Intruder on a city", core::kMissionIntruder, kCity, kRaid, 101},
        {"no raid shown", core::kMissionMainForce, kCity, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Missions[kRaid].Mission_Type = static_cast<int16_t>(c.mission_type);
        game.Missions[kRaid].Target = 0;
        game.Current_Mission = static_cast<int16_t>(c.current_mission);
        game.Pending_Action = kModePickTarget;
        clear_records();
        const Map_Press_Follow_Up follow_up =
            Target_MouseDown(game, c.location, kLeftButton, 10, 10);
        EXPECT_TRUE(played(c.sound));
        EXPECT_EQ(game.Missions[kRaid].Target, 0);
        EXPECT_TRUE(sent_of("41").empty());
        EXPECT_EQ(game.Pending_Action, kModePickTarget);
        EXPECT_FALSE(follow_up.raid_target_chosen);
    }
}

// ---- The airfield of a unit (mode 120)

TEST_F(MapOrders, Mode120OnTheMapUnbasesTheUnitOnBothSidesWithoutAPoint) {
    ASSERT_GT(home, 0);
    game.Pending_Action = kModePickAirfield;
    clear_records();
    Map_MouseDown(game, Map_Picture::Full, kLeftButton, 100, 100);
    EXPECT_EQ(game.Units[kGruppe].Airfield, 0);
    EXPECT_EQ(game.Targets[home].Based_Unit, 0);
    EXPECT_EQ(game.Pending_Action, kModeNone);
    EXPECT_EQ(cursors(), std::vector<std::string>{"0"});
    EXPECT_TRUE(played(100));
    EXPECT_EQ(game.German_Command_Points, 10);
    EXPECT_EQ(sent_of("24"), std::vector<std::string>{"24" + kSep + "2" + kSep + " 5" + kSep});
}

TEST_F(MapOrders, Mode120OnAFreeAirfieldBasesTheUnitForAPointButInAPlayerDirectedFirstWeek) {
    const struct {
        int week;
        int setup;
        int points_after;
    } cases[] = {{10, 2, 9}, {1, 1, 9}, {1, 2, 10}, {2, 2, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + " set-up " + std::to_string(c.setup));
        game.Current_Week = static_cast<int16_t>(c.week);
        game.German_Setup = static_cast<int16_t>(c.setup);
        game.German_Command_Points = 10;
        game.Units[kGruppe].Airfield = static_cast<int16_t>(home);
        game.Targets[home].Based_Unit = kGruppe;
        game.Targets[kFreeAirfield].Based_Unit = 0;
        game.Pending_Action = kModePickAirfield;
        clear_records();
        const Map_Press_Follow_Up follow_up =
            Target_MouseDown(game, kFreeAirfield, kLeftButton, 10, 10);
        EXPECT_EQ(game.Units[kGruppe].Airfield, kFreeAirfield);
        EXPECT_EQ(game.Targets[kFreeAirfield].Based_Unit, kGruppe);
        EXPECT_EQ(game.Targets[home].Based_Unit, 0);
        EXPECT_EQ(game.German_Command_Points, c.points_after);
        EXPECT_EQ(game.Pending_Action, kModeNone);
        EXPECT_TRUE(played(core::kClickSound));
        EXPECT_TRUE(follow_up.hide_airfield_choices);
        EXPECT_EQ(sent_of("24"),
                  std::vector<std::string>{"24" + kSep + "1" + kSep + " 5" + kSep + " 42" + kSep});
    }
}

TEST_F(MapOrders, Mode120OnACityOrAnOccupiedAirfieldChangesNothing) {
    for (int location : {kCity, home}) {
        SCOPED_TRACE(location);
        game.Pending_Action = kModePickAirfield;
        clear_records();
        Target_MouseDown(game, location, kLeftButton, 10, 10);
        EXPECT_EQ(game.Pending_Action, kModePickAirfield);
        EXPECT_EQ(game.Units[kGruppe].Airfield, home);
        EXPECT_TRUE(sent_of("24").empty());
    }
}

// ---- Interception (mode 50)

class Interception : public MapOrders {
protected:
    Interception() {
        raid(kRaid, 400, 300);
        game.Pending_Action = kModeIntercept;
    }
};

TEST_F(Interception, AGermanIconEndsTheModeAndSelectsNothing) {
    game.Missions[7] = core::Mission{};
    game.Missions[7].Side = core::kGerman;
    game.Missions[7].Gruppe = 7;
    game.Current_Mission = 0;
    Mission_Click(game, 7);
    EXPECT_EQ(game.Pending_Action, kModeNone);
    EXPECT_EQ(game.Current_Mission, 0);
    EXPECT_EQ(game.Current_Unit, kGruppe);
}

TEST_F(Interception, ARaidIconOrdersTheGruppeByWhereItsSortieIs) {
    const struct {
        const char* name;
        int activity;
        int activity_after;
        int mode_after;
        bool message;
    } cases[] = {
        {"on the ground: a new sortie", 0, core::kActivityOrdered, kModeNone, false},
        {"flying: turned on the raid", core::kActivityPatrolling, core::kActivityIntercepting,
         kModeNone, true},
        {"going home: no order", core::kActivityFlyingHome, core::kActivityFlyingHome,
         kModeIntercept, false},
        {"refuelling: no order", 25, 25, kModeIntercept, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Missions[kGruppe] = core::Mission{};
        game.Missions[kGruppe].Activity = static_cast<int16_t>(c.activity);
        game.Units[kGruppe].Status = core::kStatusAlert;
        game.Current_Mission = 0;
        game.Pending_Action = kModeIntercept;
        clear_records();
        Mission_Click(game, kRaid);
        EXPECT_EQ(game.Missions[kGruppe].Activity, c.activity_after);
        EXPECT_EQ(game.Pending_Action, c.mode_after);
        EXPECT_EQ(game.Current_Mission, kRaid) << "the raid is selected whatever the order";
        EXPECT_EQ(sent_of("51"), c.message
                                     ? std::vector<std::string>{"51" + kSep + " 5" + kSep + "0" +
                                                                kSep + "0" + kSep + " 33" + kSep}
                                     : std::vector<std::string>{});
        if (c.activity_after == core::kActivityIntercepting) {
            EXPECT_EQ(game.Missions[kGruppe].Target_Mission, kRaid);
            EXPECT_FLOAT_EQ(game.Missions[kGruppe].Dest_X, 400);
            EXPECT_EQ(game.Units[kGruppe].Status, core::kStatusCommitted);
        }
    }
}

TEST_F(Interception, OnlyAGruppeIsOrderedAndOnlyByTheGermanPlayer) {
    // A squadron's number is a raid slot too: that raid is no sortie to turn.
    raid(31, 200, 200);
    for (int unit : {31, 0}) {
        SCOPED_TRACE(unit);
        game.Current_Unit = static_cast<int16_t>(unit);
        game.Pending_Action = kModeIntercept;
        const core::Mission before = game.Missions[31];
        clear_records();
        Mission_Click(game, kRaid);
        EXPECT_EQ(game.Missions[31].Activity, before.Activity) << "slot 31 is a raid's";
        EXPECT_EQ(game.Pending_Action, kModeIntercept);
        EXPECT_TRUE(sent_of("50").empty());
        EXPECT_TRUE(sent_of("51").empty());
    }
    game.Current_Unit = kGruppe;
    game.Player_Side = core::kBritish;
    game.Current_Mission = 0;
    Mission_Click(game, kRaid);
    EXPECT_EQ(game.Missions[kGruppe].Activity, 0);
    EXPECT_EQ(game.Current_Mission, 0) << "the British player's click does nothing in mode 50";
}

TEST_F(Interception, TheOverlayTakesTheFirstRaidInTheAirCloserThan20Units) {
    const struct {
        const char* name;
        float distance;
        int activity;
        bool taken;
    } cases[] = {
        {"19.4 rounds to 19", 19.4f, core::kActivityFlying, true},
        {"19.5 rounds to 20", 19.5f, core::kActivityFlying, false},
        {"a raid still on the ground", 0, core::kActivityOrdered, false},
        {"a raid that landed", 0, core::kActivityLanded, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every other raid slot empty, which stands at (0, 0).
        for (int slot : core::kBritishRaids) game.Missions[slot] = core::Mission{};
        raid(kRaid, 400, 300).Activity = static_cast<int16_t>(c.activity);
        game.Missions[kGruppe] = core::Mission{};
        game.Pending_Action = kModeIntercept;
        Overlay_MouseDown(game, true, 400 + c.distance, 300);
        EXPECT_EQ(game.Missions[kGruppe].Target_Mission, c.taken ? kRaid : 0);
        EXPECT_EQ(game.Pending_Action, kModeNone);
    }
    // An empty slot at (0, 0) is no raid.
    for (int slot : core::kBritishRaids) game.Missions[slot] = core::Mission{};
    game.Missions[kGruppe] = core::Mission{};
    game.Pending_Action = kModeIntercept;
    Overlay_MouseDown(game, true, 5, 5);
    EXPECT_EQ(game.Missions[kGruppe].Activity, 0);
    // The destination marker takes no raid.
    raid(kRaid, 400, 300);
    game.Pending_Action = kModeIntercept;
    Overlay_MouseDown(game, false, 400, 300);
    EXPECT_EQ(game.Missions[kGruppe].Activity, 0);
}

// ---- Selecting by a mission icon or an airfield

TEST_F(MapOrders, AClickSelectsARaidOrTheGermanPlayersOwnGruppe) {
    raid(kRaid, 100, 100);
    game.Missions[9] = core::Mission{};
    game.Missions[9].Side = core::kGerman;
    game.Missions[9].Activity = core::kActivityFlying;
    game.Missions[9].Gruppe = 9;
    for (int mode : {kModeNone, kModeMagicMove, kModePickTarget, kModeRadioTyping}) {
        SCOPED_TRACE(mode);
        game.Pending_Action = static_cast<int16_t>(mode);
        game.Current_Unit = kGruppe;
        game.Current_Mission = 0;
        Mission_Click(game, kRaid);
        EXPECT_EQ(game.Current_Mission, kRaid);
        Mission_Click(game, 9);
        EXPECT_EQ(game.Current_Unit, 9);
        EXPECT_EQ(game.Last_Selected_Unit, kGruppe);
        EXPECT_EQ(game.Pending_Action, mode);
    }
    game.Player_Side = core::kBritish;
    game.Current_Unit = 40;
    Mission_Click(game, 9);
    EXPECT_EQ(game.Current_Unit, 40) << "the British player selects no German flight";
}

TEST_F(MapOrders, APatrolByAFlightsIconIsTheGermanPlayersAlone) {
    raid(kRaid, 100, 100);
    for (int side : {core::kGerman, core::kBritish}) {
        SCOPED_TRACE(side);
        game.Player_Side = static_cast<int16_t>(side);
        game.Missions[kGruppe] = core::Mission{};
        game.Pending_Action = kModePatrol;
        Mission_MouseDown(game, kLeftButton, 120, 130);
        const bool german = side == core::kGerman;
        EXPECT_EQ(game.Missions[kGruppe].Activity, german ? core::kActivityOrdered : 0);
        EXPECT_EQ(game.Pending_Action, german ? kModeNone : kModePatrol);
    }
}

class AirfieldSelection : public MapOrders {
protected:
    AirfieldSelection() {
        game.Current_Unit = 0;
        game.Units[kGruppe].Status = core::kStatusRest;
        game.Info_List_Kind = 0;
    }
};

TEST_F(AirfieldSelection, AGruppeAtRestIsNotSelectedByNightButIsInPlanningWithItsListLine) {
    const struct {
        const char* name;
        int state;
        int list_kind;
        int status;
        int selected;
        int row;
    } cases[] = {
        {"Rest by night", core::kStateNightRunning, 0, core::kStatusRest, 0, 0},
        {"Rest in planning, unit list", core::kStatePlanning, core::kInfoUnits, core::kStatusRest,
         kGruppe, 3},
        {"Rest in planning, no list", core::kStatePlanning, 0, core::kStatusRest, 0, 0},
        {"Alert by night", core::kStateNightRunning, 0, core::kStatusAlert, kGruppe, 0},
        {"Recovery keeps the selection", core::kStateNightRunning, core::kInfoUnits,
         core::kStatusRecovery, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Info_List_Kind = static_cast<int16_t>(c.list_kind);
        game.Units[kGruppe].Status = static_cast<int16_t>(c.status);
        game.Current_Unit = 0;
        game.Info_List_Row = 0;
        game.Unit_List_Count = 4;
        for (int row = 1; row <= 4; ++row) game.Info_Unit_Ids[row] = static_cast<int16_t>(row);
        game.Info_Unit_Ids[3] = kGruppe;
        const Map_Press_Follow_Up follow_up = Target_MouseDown(game, home, kLeftButton, 10, 10);
        EXPECT_EQ(game.Current_Unit, c.selected);
        EXPECT_EQ(follow_up.info_row, c.row);
        if (c.row > 0) {
            EXPECT_EQ(game.Info_List_Row, c.row);
        }
    }
    game.Player_Side = core::kBritish;
    game.Game_State = core::kStateNightRunning;
    game.Units[kGruppe].Status = core::kStatusAlert;
    game.Current_Unit = 40;
    Target_MouseDown(game, home, kLeftButton, 10, 10);
    EXPECT_EQ(game.Current_Unit, 40) << "the British player picks no Gruppe";
}

// ---- The developer's modes and the radio

TEST_F(MapOrders, MagicMoveMovesTheSelectedMissionOnlyOnTheMap) {
    raid(kRaid, 100, 100);
    game.Current_Mission = kRaid;
    game.Pending_Action = kModeMagicMove;
    clear_records();
    Map_MouseDown(game, Map_Picture::Full, kLeftButton, 320, 240);
    EXPECT_FLOAT_EQ(game.Missions[kRaid].X, 320);
    EXPECT_FLOAT_EQ(game.Missions[kRaid].Y, 240);
    EXPECT_EQ(game.Pending_Action, kModeNone);
    EXPECT_TRUE(cursors().empty()) << "the pointer is not changed";

    game.Current_Mission = 0;
    game.Pending_Action = kModeMagicMove;
    Map_MouseDown(game, Map_Picture::Full, kLeftButton, 10, 10);
    EXPECT_EQ(game.Pending_Action, kModeMagicMove) << "no mission selected: nothing";
}

TEST_F(MapOrders, ANewLocationTakesTheFirstEmptySlotAndTheModeStays) {
    // Two slots emptied: the first of them is taken.
    constexpr int empty = 97;
    game.Targets[empty] = core::Target{};
    game.Targets[99] = core::Target{};
    for (int location = 1; location < empty; ++location) {
        if (game.Targets[location].Kind == 0) game.Targets[location].Kind = core::kKindCity;
    }
    ASSERT_GT(empty, 0);
    game.Pending_Action = kModeNewLocation;
    const Map_Press_Follow_Up follow_up =
        Map_MouseDown(game, Map_Picture::Full, kLeftButton, 500, 400);
    EXPECT_EQ(follow_up.open_target_editor, empty);
    EXPECT_EQ(game.Target_Index, empty);
    const core::Target& placed = game.Targets[empty];
    EXPECT_EQ(placed.Kind, core::kKindAirfield);
    EXPECT_EQ(placed.Name.str(), "Unknown             ");
    EXPECT_FLOAT_EQ(placed.X, 500);
    ASSERT_FALSE(harness.recorder.location_marks.empty());
    const core::Location_Marks& marks = harness.recorder.location_marks.back();
    EXPECT_DOUBLE_EQ(marks.large_icon_left, 491);
    EXPECT_DOUBLE_EQ(marks.small_icon_left, 245);
    EXPECT_DOUBLE_EQ(marks.large_label_left, 512);
    EXPECT_DOUBLE_EQ(marks.small_label_left, 260);
    EXPECT_EQ(game.Pending_Action, kModeNewLocation);

    for (int location : core::kLocations) {
        if (game.Targets[location].Kind == 0) game.Targets[location].Kind = core::kKindCity;
    }
    EXPECT_EQ(Map_MouseDown(game, Map_Picture::Full, kLeftButton, 1, 1).open_target_editor, 0)
        << "every slot in use: nothing added";
    EXPECT_EQ(game.Pending_Action, kModeNewLocation);
}

TEST_F(MapOrders, MoveLocationMovesThePickedLocationOnly) {
    game.Pending_Action = kModeMoveLocation;
    game.Target_Index = 0;
    const core::Target before = game.Targets[kCity];
    Map_MouseDown(game, Map_Picture::Full, kLeftButton, 50, 60);
    EXPECT_FLOAT_EQ(game.Targets[kCity].X, before.X) << "nothing picked yet";

    Target_MouseDown(game, kCity, kLeftButton, 1, 1);
    EXPECT_EQ(game.Target_Index, kCity);
    EXPECT_EQ(game.Pending_Action, kModeMoveLocation);
    Map_MouseDown(game, Map_Picture::Half, kLeftButton, 50, 60);
    EXPECT_FLOAT_EQ(game.Targets[kCity].X, 50);
    EXPECT_FLOAT_EQ(game.Targets[kCity].Y, 60);
    EXPECT_EQ(game.Pending_Action, kModeMoveLocation);
}

TEST_F(MapOrders, WhileTheRadioTakesTheKeysPressesOnlySelect) {
    game.Pending_Action = kModePatrol;
    Begin_Radio_Typing(game);
    Begin_Radio_Typing(game);
    EXPECT_EQ(game.Pending_Action, kModeRadioTyping);
    EXPECT_EQ(game.Saved_Pending_Action, kModePatrol) << "a second call keeps the first mode";
    Map_MouseDown(game, Map_Picture::Full, kLeftButton, 100, 100);
    Target_MouseDown(game, kCity, kLeftButton, 100, 100);
    EXPECT_EQ(game.Selected_Target, kCity);
    EXPECT_EQ(game.Missions[kGruppe].Activity, 0);
    EXPECT_EQ(game.Pending_Action, kModeRadioTyping);
    Radio_Message_Sent(game);
    EXPECT_EQ(game.Pending_Action, kModePatrol);
    // A name is pressed as its icon is: it selects and the mode stays.
    Begin_Radio_Typing(game);
    game.Selected_Target = 0;
    Label_MouseDown(game, kCity, kLeftButton, 1, 1);
    EXPECT_EQ(game.Selected_Target, kCity);
    EXPECT_EQ(game.Pending_Action, kModeRadioTyping);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
