// The raid panel's rules: the size words, what each side sees of a raid, the interceptors, and the
// German player's intercept order from the raid's icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/names.h"
#include "map/logic/raid_display.h"
#include "panel_rules_fixture.h"
#include "panels/logic/unit_and_raid_panels.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kRaid;
using testing_util::kSingleType;
using Fields = std::vector<std::vector<std::string>>;

class RaidPanel : public testing_util::PanelRulesTest {};

TEST_F(RaidPanel, SizeWordsAtTheirEdges) {
    struct Case {
        int aircraft;
        const char* strength;
    };
    const Case cases[] = {{0, "Strength: "},
                          {1, "Strength: Small"},
                          {150, "Strength: Small"},
                          {151, "Strength: Large"},
                          {600, "Strength: Large"},
                          {601, "Strength: Very Large"},
                          {3000, "Strength: Very Large"},
                          {3001, "Strength: "}};
    raid().Identified = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aircraft);
        game.Missions[kRaid].Aircraft = static_cast<int16_t>(c.aircraft);
        EXPECT_EQ(map::Raid_Panel_Of(game, kRaid).lblMAircraftN, c.strength);
    }
}

TEST_F(RaidPanel, TheGermanPlayerSeesWhatHisSideHasLearnt) {
    struct Case {
        const char* name;
        int plotted, identified;
        std::optional<std::string> number, type, heading, strength;
        const char* icon;
    };
    const Case cases[] = {
        {"identified", 1, 1, "Raid C", "Raid Type: " + core::Mission_Type_Name(1), "Heading:  90",
         "Strength: Large", "\\icons\\raf4e2.ico"},
        {"plotted only", 1, 0, "Raid C", "Raid Type: Unknown", "Heading:  90", "Strength: Unknown",
         "\\icons\\rafraid5.ico"},
        // Nothing of the raid shown before stays in the type and heading lines.
        {"never plotted", 0, 0, "Unknown", "", "", "Strength: Unknown", "\\icons\\rafraid5.ico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Mission& m = raid();
        m.Plotted = static_cast<int16_t>(c.plotted);
        m.Identified = static_cast<int16_t>(c.identified);
        const core::Raid_Panel_Display d = map::Raid_Panel_Of(game, kRaid);
        EXPECT_EQ(d.lblRaidNumber, c.number);
        EXPECT_EQ(d.lblMType, c.type);
        EXPECT_EQ(d.lblMHeading, c.heading);
        EXPECT_EQ(d.lblMAircraftN, c.strength);
        EXPECT_EQ(d.icon_path, c.icon);
        EXPECT_FALSE(d.lblMTarget) << "the target is the British player's to know";
    }
}

TEST_F(RaidPanel, TheInterceptorsInSlotOrder) {
    raid();
    core::Raid_Panel_Display d = map::Raid_Panel_Of(game, kRaid);
    ASSERT_TRUE(d.interceptors);
    EXPECT_EQ(d.interceptors->caption, "Intercepting Units: 0");
    EXPECT_FALSE(d.interceptors->enabled);
    EXPECT_TRUE(d.interceptors->names.empty());

    game.Missions[9].Target_Mission = kRaid;
    game.Missions[4].Target_Mission = kRaid;
    game.Missions[5].Target_Mission = kRaid + 1;
    d = map::Raid_Panel_Of(game, kRaid);
    EXPECT_EQ(d.interceptors->caption, "Intercepting Units:");
    EXPECT_TRUE(d.interceptors->enabled);
    EXPECT_EQ(d.interceptors->names,
              (std::vector<std::string>{"I./NJG 4            ", "I./NJG 9            "}));
    EXPECT_EQ(d.interceptors->units, (std::vector<int>{4, 9}));
}

TEST_F(RaidPanel, TheBritishPlayerSeesHisRaidWhole) {
    game.Player_Side = core::kBritish;
    core::Mission& m = raid();
    m.Attackers = 2;
    core::Raid_Panel_Display d = map::Raid_Panel_Of(game, kRaid);
    EXPECT_EQ(d.lblRaidNumber, "Raid C");
    EXPECT_EQ(d.lblMAircraftN, "Number of Bombers:  400");
    EXPECT_EQ(d.lblMTarget, "Target: ") << "a raid without a target names none";
    EXPECT_EQ(d.icon_path, "\\icons\\raf4e4.ico");
    EXPECT_EQ(d.interceptors_visible, false);
    EXPECT_FALSE(d.interceptors);

    m.Target = 7;
    game.Targets[7].Name = "Essen";
    m.Mission_Type = 3;
    m.Attackers = 0;
    d = map::Raid_Panel_Of(game, kRaid);
    EXPECT_EQ(d.lblMTarget, "Target: Essen               ") << "the name field as stored";
    EXPECT_EQ(d.icon_path, "\\icons\\raf2e2.ico");
}

TEST_F(RaidPanel, OnlyRaidSlotsAreShown) {
    for (int slot : {0, 30, 46}) {
        SCOPED_TRACE(slot);
        map::Get_Raid(game, slot);
    }
    EXPECT_TRUE(h.recorder.raid_panels.empty());
    raid();
    map::Get_Raid(game, kRaid);
    EXPECT_EQ(h.recorder.raid_panels.size(), 1u);
}

class RaidIconClick : public testing_util::PanelRulesTest {
protected:
    RaidIconClick() {
        raid();
        game.Pending_Action = 50;
        game.Current_Mission = kRaid;
        game.Current_Unit = 3;
    }
};

// A refused click is heard and said: in the raid panel when the raid is the reason, on the status
// line when the raid could be attacked and only the Gruppe is missing, so that the word never
// stands over the lines of a raid that can be attacked.
TEST_F(RaidIconClick, RefusalsLeaveTheInterceptModeOn) {
    struct Case {
        const char* name;
        int slot, activity, plotted;
        const char* word;
        const char* said_by;
    };
    const Case cases[] = {
        {"not a raid slot", 30, 6, 1, "Pick a raid to intercept first.", "show_raid_refusal"},
        {"still assembling", kRaid, 5, 1,
         "This raid is still forming up: a Gruppe can go once it is on its way.",
         "show_raid_refusal"},
        {"not plotted", kRaid, 6, 0,
         "This raid is not plotted yet: no Gruppe can be sent against it.", "show_raid_refusal"},
        {"no Gruppe current", kRaid, 6, 1, "Pick a Gruppe to send first.", "show_status_note"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        game.Current_Mission = static_cast<int16_t>(c.slot);
        game.Current_Unit = std::string(c.name) == "no Gruppe current" ? 31 : 3;
        game.Missions[kRaid].Activity = static_cast<int16_t>(c.activity);
        game.Missions[kRaid].Plotted = static_cast<int16_t>(c.plotted);
        const core::GameState before = game;
        imgRaid_Click(game);
        EXPECT_EQ(sounds(), std::vector<int>{101});
        // Heard, and said in words once, where the case says.
        EXPECT_EQ(h.recorder.of(c.said_by), std::vector<std::string>{c.word});
        const bool in_panel = std::string(c.said_by) == "show_raid_refusal";
        EXPECT_EQ(h.recorder.of(in_panel ? "show_status_note" : "show_raid_refusal").size(), 0u);
        EXPECT_EQ(game.Pending_Action, 50);
        EXPECT_TRUE(game.Missions == before.Missions);
        EXPECT_TRUE(messages_of("50").empty());
        EXPECT_TRUE(messages_of("51").empty());
    }
}

TEST_F(RaidIconClick, NothingOutsideTheInterceptModeOrForTheBritishPlayer) {
    struct Case {
        const char* name;
        int side, pending;
    };
    const Case cases[] = {{"no intercept mode", core::kGerman, 0},
                          {"British player", core::kBritish, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Pending_Action = static_cast<int16_t>(c.pending);
        imgRaid_Click(game);
        EXPECT_TRUE(h.recorder.sent.empty());
        EXPECT_EQ(game.Pending_Action, c.pending);
    }
}

TEST_F(RaidIconClick, AGermanFlightEndsTheModeQuietly) {
    game.Missions[kRaid].Side = core::kGerman;
    imgRaid_Click(game);
    EXPECT_EQ(game.Pending_Action, 0);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(h.recorder.raid_panels.empty());
}

TEST_F(RaidIconClick, AGruppeOnTheGroundIsCommitted) {
    imgRaid_Click(game);
    EXPECT_EQ(messages_of("50"), (Fields{{" 3", " 640", " 300", " 31", " 3", "1"}}));
    EXPECT_EQ(game.Missions[3].Target_Mission, kRaid);
    EXPECT_EQ(game.Units[3].Status, core::kStatusCommitted);
    EXPECT_EQ(game.Pending_Action, 0);
    EXPECT_EQ(sounds(), std::vector<int>{22});
    EXPECT_EQ(h.recorder.raid_panels.size(), 1u);
}

TEST_F(RaidIconClick, AnAirborneSortieIsReTasked) {
    gruppe(3, kSingleType);
    game.Missions[3].Activity = core::kActivityPatrolling;
    game.Missions[3].Order = core::kOrderPatrol;
    imgRaid_Click(game);
    EXPECT_EQ(messages_of("51"), (Fields{{" 3", "0", "0", " 31"}}));
    EXPECT_NE(std::find_if(h.recorder.sent.begin(), h.recorder.sent.end(),
                           [](const auto& s) {
                               return s.second ==
                                      "51\xA6 3\xA6"
                                      "0\xA6"
                                      "0\xA6 31\xA6";
                           }),
              h.recorder.sent.end());
    const core::Mission& m = game.Missions[3];
    EXPECT_EQ(m.Activity, core::kActivityIntercepting);
    EXPECT_EQ(m.Target_Mission, kRaid);
    EXPECT_EQ(m.Dest_X, 640);
    EXPECT_EQ(m.Dest_Y, 300);
    EXPECT_EQ(m.Order, core::kOrderIntercept);
    EXPECT_EQ(game.Units[3].Status, core::kStatusCommitted);
    EXPECT_EQ(game.Pending_Action, 0);
    EXPECT_EQ(sounds(), std::vector<int>{10}) << "a single-engine Gruppe";
    EXPECT_EQ(h.recorder.raid_panels.size(), 1u);
}

TEST_F(RaidIconClick, ASortieGoingHomeGetsNoOrder) {
    game.Missions[3].Activity = core::kActivityFlyingHome;
    const core::GameState before = game;
    imgRaid_Click(game);
    EXPECT_TRUE(game.Missions == before.Missions);
    EXPECT_EQ(game.Pending_Action, 50);
    EXPECT_EQ(sounds(), std::vector<int>{22});
    EXPECT_EQ(h.recorder.raid_panels.size(), 1u) << "the panel is refreshed";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
