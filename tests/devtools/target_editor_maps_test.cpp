// The target editor over the real main window: a deleted location's icons and labels parked at
// (-300, -300) of both maps with their pictures kept, a stored name on the labels and tooltips,
// and a radar site's circles drawn without disturbing the maps' own drawing width.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_harness.h"
#include "devtools/frm_target.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/ui/application.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class TargetEditorMaps : public ::testing::Test, protected test_support::GameHarness {
protected:
    panels::frmQRV& window() {
        start_new_campaign(core::kBritish);
        panels::frmQRV* w = main_window();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    int city() const {
        for (int location : core::kLocations) {
            if (game.Targets[location].Kind == core::kKindCity) return location;
        }
        return 0;
    }
};

TEST_F(TargetEditorMaps, NamesDeletesAndCirclesReachBothMaps) {
    panels::frmQRV& w = window();
    const int location = city();
    ASSERT_NE(location, 0);
    frmTarget* editor = Open_Target_Editor(game, location);
    ASSERT_NE(editor, nullptr);
    run_for(50);

    click(editor->txtTName);
    editor->txtTName.Text("  New Name ");
    click(editor->txtFlakS);
    EXPECT_EQ(w.lblTarget[location].Caption(), "New Name");
    EXPECT_EQ(w.lblTarget2[location].Caption(), "New Name");
    EXPECT_EQ(w.imgTarget[location].ToolTipText(), "New Name            ");
    EXPECT_EQ(w.imgTarget2[location].ToolTipText(), "New Name            ");

    const int width = w.picMap.DrawWidth();
    editor->cboTtype.ListIndex(core::kKindRadarSite);
    EXPECT_EQ(w.picMap.DrawWidth(), width);

    const bool shown = w.imgTarget[location].Visible();
    click(editor->cmdKillT);
    EXPECT_EQ(app.loaded<frmTarget>(), nullptr);
    for (platform::ui::Control* mark :
         {static_cast<platform::ui::Control*>(&w.imgTarget[location]),
          static_cast<platform::ui::Control*>(&w.lblTarget[location]),
          static_cast<platform::ui::Control*>(&w.imgTarget2[location]),
          static_cast<platform::ui::Control*>(&w.lblTarget2[location])}) {
        SCOPED_TRACE(mark->Name());
        EXPECT_EQ(mark->Left(), -300);
        EXPECT_EQ(mark->Top(), -300);
    }
    EXPECT_EQ(w.imgTarget[location].Visible(), shown) << "parked, not hidden";
    game.Quitting = true;
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
