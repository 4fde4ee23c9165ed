// Load_Cursor's codes: the pointer each gives by the game's state and the player's side.
#include "map/logic/cursors.h"

#include <gtest/gtest.h>

#include "core/records.h"
#include "core/state/session.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using Kind = Cursor_Choice::Kind;

TEST(Cursors, EveryCodeByStateAndSide) {
    struct Case {
        int code, game_state, side;
        Cursor_Choice pointer;
    };
    constexpr int kPlanning = core::kStatePlanning, kPlanner = core::kStateRaidPlanner;
    constexpr int kPulse = core::kStatePulse, kReplay = core::kStateReplaying;
    constexpr int kNight = core::kStateNightRunning;
    constexpr int kBrit = core::kBritish, kGerm = core::kGerman;
    const Cursor_Choice night{Kind::Icon, "\\Icons\\QRVMouse1a.ico"};
    const Cursor_Choice hourglass{Kind::Hourglass, ""};
    const Case cases[] = {
        {0, kPlanning, kBrit, {}},
        {0, kNight, kGerm, {}},
        {1, kPlanning, kBrit, {}},
        {1, kPlanner, kBrit, {}},
        {1, core::kStateUnitEditor, kGerm, {}},
        {1, kPulse, kBrit, night},
        {1, kReplay, kGerm, night},
        {1, kNight, kGerm, night},
        {2, kPlanning, kBrit, hourglass},
        {2, kNight, kGerm, hourglass},
        {11, kPlanning, kGerm, hourglass},
        {3, kNight, kGerm, {Kind::Icon, "\\icons\\QRVMouse3.ico"}},
        {4, kNight, kGerm, {Kind::Icon, "\\icons\\QRVMouse4.ico"}},
        {5, kPlanning, kBrit, {Kind::Icon, "\\icons\\QRVMouse5d.ico"}},
        {5, kPlanning, kGerm, {Kind::Icon, "\\icons\\QRVMouse5c.ico"}},
        {5, kPlanning, 0, {}},
        {6, kPlanner, kBrit, {Kind::Icon, "\\icons\\qrvMouse6.ico"}},
        {10, kPlanning, kGerm, {Kind::Icon, "\\icons\\qrvMouse2.ico"}},
        // No caller passes any other code.
        {7, kNight, kGerm, {}},
        {-1, kPlanning, kBrit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "code " << c.code << ", state " << c.game_state << ", side " << c.side);
        EXPECT_EQ(Cursor_For(c.code, c.game_state, c.side), c.pointer);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
