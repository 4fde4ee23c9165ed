// The information window floats over the maps: switching between the close and the half-scale
// map, by the zoom button or the set-up menu's hand-over, brings the map to the front of the
// panels, and an open information window must stay in front of it. Under the map the week's
// command points report would leave the planning panel disabled with its close box out of reach.
#include <gtest/gtest.h>

#include "../support/setup_menu_fixture.h"
#include "core/info_window.h"
#include "panels/logic/info_window.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::testing_util::SetupMenu;
using platform::backend::HeadlessDriver;

constexpr int kTargetsButton = 1, kCloseInfo = 11, kZoomButton = 2;

class InfoWindowOverMap : public SetupMenu {
protected:
    frmQRV& window() { return *main_window(); }

    // A press at the control's centre reaches the control itself.
    bool in_front(const platform::ui::Control& c) {
        const platform::render::Point p = HeadlessDriver::centre(c);
        return app.control_at(p.x, p.y) == &c;
    }
    // Both maps in turn by the zoom button; after each the close box is still in front.
    void switch_maps_twice() {
        for (int pass = 0; pass < 2; ++pass) {
            const int zoomed = game.Map_Zoomed;
            click(window().imgMMenu[kZoomButton]);
            EXPECT_NE(game.Map_Zoomed, zoomed);
            EXPECT_TRUE(window().picInfo.shown_on_screen());
            EXPECT_TRUE(in_front(window().imgExit[kCloseInfo])) << "the map covers the window";
        }
    }
};

TEST_F(InfoWindowOverMap, TheCommandPointsReportStaysInFrontOfEitherMap) {
    start_new_campaign(core::kBritish);
    frmQRV& w = window();
    // The week's report as a new week opens it.
    driver.call([this] {
        game.Info_List_Kind = core::kInfoCommandPoints;
        View_Info(game);
    });
    run_for(50);
    ASSERT_TRUE(w.picCPoints.shown_on_screen());
    ASSERT_FALSE(w.picPlanning.Enabled());

    switch_maps_twice();
    // Closing the report may bring up the new aircraft notice.
    click_past_notices(w.imgExit[kCloseInfo]);
    EXPECT_FALSE(w.picInfo.Visible());
    EXPECT_TRUE(w.picPlanning.Enabled());
}

TEST_F(InfoWindowOverMap, TheCityListStaysInFrontOfEitherMap) {
    start_new_campaign(core::kBritish);
    frmQRV& w = window();
    click(w.imgPButton[kTargetsButton]);
    ASSERT_EQ(game.Info_List_Kind, core::kInfoCities);

    switch_maps_twice();
    click(w.imgExit[kCloseInfo]);
    EXPECT_FALSE(w.picInfo.Visible());
    EXPECT_TRUE(w.picPlanning.shown_on_screen());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
