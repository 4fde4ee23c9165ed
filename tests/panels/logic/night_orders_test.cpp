// The German night orders of the unit panel (intercept, patrol, return to base, city order) by
// the sortie's activity and the unit's number, and the game speed button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/night_timers.h"
#include "core/send_message.h"
#include "panel_rules_fixture.h"
#include "panels/logic/night_orders.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kAirfield;
using Fields = std::vector<std::vector<std::string>>;

constexpr int kGruppe = 3;

class NightOrders : public testing_util::PanelRulesTest {
protected:
    NightOrders() {
        game.Targets[kAirfield].X = 410;
        game.Targets[kAirfield].Y = 220;
        game.Current_Unit = kGruppe;
    }

    // The sortie of kGruppe at `activity`, somewhere over the map.
    core::Mission& sortie(int activity) {
        core::Mission& m = game.Missions[kGruppe];
        m.Activity = static_cast<int16_t>(activity);
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Order = core::kOrderIntercept;
        m.Target_Mission = testing_util::kRaid;
        m.X = 500;
        m.Y = 260;
        m.Dest_X = 640;
        m.Dest_Y = 300;
        return m;
    }
};

TEST_F(NightOrders, ReturnToBaseFliesAnOutSortieHomeAndTellsThePeer) {
    core::Mission& m = sortie(core::kActivityIntercepting);
    game.Units[kGruppe].Status = core::kStatusCommitted;
    Return_To_Base(game, kGruppe);
    EXPECT_EQ(m.Activity, core::kActivityFlyingHome);
    EXPECT_EQ(m.Dest_X, 410);
    EXPECT_EQ(m.Dest_Y, 220);
    EXPECT_EQ(m.Target_Mission, 0);
    EXPECT_EQ(m.Order, core::kOrderReturn);
    EXPECT_EQ(game.Units[kGruppe].Status, core::kStatusReturning);
    EXPECT_EQ(messages_of("53"), (Fields{{" 3"}}));
    bool sent_as_message = false;
    for (const auto& [kind, text] : h.recorder.sent) {
        if (text == "53\xA6 3\xA6") sent_as_message = kind == core::kKindMessage;
    }
    EXPECT_TRUE(sent_as_message);
    // The order's sound first, the twin engines after.
    EXPECT_EQ(sounds(), (std::vector<int>{36, 22}));
}

TEST_F(NightOrders, ReturnToBaseWithoutAnAirfieldHeadsForWhereTheSortieIs) {
    // A single-engine Gruppe flies a Wilde Sau sortie, heard by its one engine.
    gruppe(kGruppe, testing_util::kSingleType).Airfield = 0;
    core::Mission& m = sortie(core::kActivityPatrolling);
    Return_To_Base(game, kGruppe);
    EXPECT_EQ(m.Activity, core::kActivityFlyingHome);
    EXPECT_EQ(m.Dest_X, 500);
    EXPECT_EQ(m.Dest_Y, 260);
    EXPECT_EQ(sounds(), (std::vector<int>{36, 10}));
}

TEST_F(NightOrders, OrdersLeaveSortiesOnTheGroundHomeOrLandedAndOtherUnitsAlone) {
    struct Case {
        int unit, activity;
        bool ordered, back;  // takes the unit panel's orders; can be sent home
    };
    // Activity 0 is a Gruppe on the ground without orders: it may patrol but has nothing to
    // bring home. From 17 on the sortie is already coming home, landing or refuelling.
    const Case cases[] = {
        {kGruppe, core::kActivityFree, true, false},
        {kGruppe, core::kActivityOrdered, true, true},
        {kGruppe, 16, true, true},
        {kGruppe, core::kActivityFlyingHome, false, false},
        {kGruppe, core::kActivityLanded, false, false},
        {kGruppe, 30, false, false},
        {31, core::kActivityFlying, false, false},
        {45, core::kActivityFlying, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unit " + std::to_string(c.unit) + " activity " + std::to_string(c.activity));
        clear();
        game.Pending_Action = 0;
        game.Current_Unit = static_cast<int16_t>(c.unit);
        core::Mission& m = game.Missions[c.unit];
        m = core::Mission{};
        m.Activity = static_cast<int16_t>(c.activity);
        m.X = 500;
        m.Y = 260;
        const core::Mission before = m;

        Return_To_Base(game, c.unit);
        EXPECT_EQ(m.Activity == core::kActivityFlyingHome && before.Activity != m.Activity, c.back);
        EXPECT_EQ(messages_of("53").empty(), !c.back);
        m = before;

        Order_Patrol_Mode(game, c.unit);
        EXPECT_EQ(game.Pending_Action, c.ordered ? kModePatrolPoint : 0);
        EXPECT_EQ(m.Order, c.ordered ? int(core::kOrderPatrol) : int(before.Order));
        game.Pending_Action = 0;
        m = before;

        Order_City_Mode(game, c.unit);
        EXPECT_EQ(game.Pending_Action, c.ordered ? kModeCityOrder : 0);
        game.Pending_Action = 0;
        m = before;

        Order_Intercept_Mode(game, c.unit);
        EXPECT_EQ(game.Pending_Action, c.ordered ? kModeInterceptRaid : 0);
        m = before;
    }
}

TEST_F(NightOrders, InterceptLeavesTheRaidIconModePending) {
    sortie(core::kActivityFree);
    Order_Intercept_Mode(game, kGruppe);
    EXPECT_EQ(game.Pending_Action, kModeInterceptRaid);
    EXPECT_EQ(h.recorder.of("set_cursor").back(), "4");
    EXPECT_FALSE(h.recorder.unit_panels.empty());
}

TEST_F(NightOrders, SpeedButtonSwapsNormalAndFastAndKeepsTheDevelopersSpeed) {
    struct Case {
        int mode, before, after;
        const char* caption;  // nullptr: left as it is
        const char* blink;    // the speed button's blink timer, nullptr: untouched
        bool timer;           // the game timer re-armed
        const char* face;     // the speed button's face set at once, nullptr: left to the timers
    };
    // The joining computer's lamp is set at its player's press: it runs no game timer that would
    // put the normal lamp back.
    const Case cases[] = {
        {core::kModeHost, 1000, 200, ".2 sec", "GameSpeed 1", true, nullptr},
        {core::kModeHost, 200, 1000, "1 sec", "GameSpeed 0", true, nullptr},
        {core::kModeHost, 100, 100, nullptr, nullptr, true, nullptr},
        {core::kModeClient, 1000, 200, ".2 sec", "GameSpeed 1", false, "18 612"},
        {core::kModeClient, 200, 1000, "1 sec", "GameSpeed 0", false, "18 610"},
        {core::kModeClient, 100, 100, nullptr, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " speed " + std::to_string(c.before));
        clear();
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Game_Speed = static_cast<int16_t>(c.before);
        Change_Game_Speed(game);
        EXPECT_EQ(game.Game_Speed, c.after);
        const auto captions = h.recorder.of("set_pulse_length_caption");
        if (c.caption) {
            EXPECT_EQ(captions, std::vector<std::string>{c.caption});
        } else {
            EXPECT_TRUE(captions.empty());
        }
        const auto timers = h.recorder.of("set_timer");
        if (c.blink) {
            EXPECT_EQ(timers, std::vector<std::string>{c.blink});
        } else {
            EXPECT_TRUE(timers.empty());
        }
        const auto intervals = h.recorder.of("set_game_timer_interval");
        if (c.timer) {
            EXPECT_EQ(intervals, std::vector<std::string>{std::to_string(c.after)});
        } else {
            EXPECT_TRUE(intervals.empty());
        }
        const auto faces = h.recorder.of("set_menu_face");
        if (c.face) {
            EXPECT_EQ(faces, std::vector<std::string>{c.face});
        } else {
            EXPECT_TRUE(faces.empty());
        }
        EXPECT_EQ(messages_of("232"), (Fields{{" " + std::to_string(c.after)}}));
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
