// The notice of units arriving or leaving in the real notice box: it stays up while the game
// goes on and lists every unit, more than its list shows at once, scrolling to the rest.
#include <gtest/gtest.h>

#include <string>

#include "campaign/replacements.h"
#include "core/game.h"
#include "frontend/frm_amessage.h"
#include "frontend_fixture.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST_F(FrontendTest, TwelveArrivalsAreAllInTheNoticesScrollingList) {
    game.Player_Side = core::kGerman;
    game.AI_Side = core::kBritish;
    game.Current_Week = 12;
    for (int t : core::kLocations) game.Targets[t] = core::Target{};
    for (int t = 40; t < 60; ++t) game.Targets[t].Kind = core::kKindAirfield;
    for (int u = 11; u <= 22; ++u) {
        core::Unit& unit = game.Units[u];
        unit = core::Unit{};
        unit.In_Use = 1;
        unit.Side = core::kGerman;
        unit.Arrival_Turn = 12;
        unit.Departure_Turn = 44;
        unit.Name = std::to_string(u - 10) + "./NJG 9";
    }

    campaign::Reinforcements(game, campaign::kArrivals);

    frmAMessage* box = app.loaded<frmAMessage>();
    ASSERT_NE(box, nullptr) << "the notice is not up";
    EXPECT_FALSE(box->is_modal());
    EXPECT_EQ(box->lblMsg.Caption(), "The following units have been assigned to your command:");
    ASSERT_EQ(box->List1.ListCount(), 12);
    EXPECT_EQ(box->List1.List(0), "1./NJG 9");
    EXPECT_EQ(box->List1.List(11), "12./NJG 9");
    const int rows = box->List1.visible_rows();
    ASSERT_LT(rows, 12) << "the list shows every name at once: nothing to scroll";
    box->List1.TopIndex(12 - rows);
    EXPECT_EQ(box->List1.TopIndex(), 12 - rows) << "the list does not scroll to its last name";
    box->Unload();
    driver.run();
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
