// The target editor's window: a location shown, typing stored at every keystroke into the
// location shown, the name stored when its box is left, the kind list and the city block, the
// arrows stepping (and only "--->" scrolling), the map's click while it is open, and "Delete".
#include <gtest/gtest.h>

#include <string>

#include "../support/window_picture.h"
#include "devtools/frm_target.h"
#include "devtools/logic/target_editing.h"
#include "devtools_fixture.h"
#include "platform/ui/application.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

class TargetEditorWindowTest : public DevtoolsWindowTest {
protected:
    frmTarget& open(int location) {
        frmTarget* window = Open_Target_Editor(game, location);
        EXPECT_NE(window, nullptr);
        run_for(50);
        recorder.calls.clear();
        return *window;
    }
    // Only locations 3 and 7 in use; 3 far down the map so that showing it scrolls.
    void two_locations() {
        for (int location : core::kLocations) game.Targets[location].Kind = core::kKindNone;
        game.Targets[3].Kind = core::kKindCity;
        game.Targets[3].Name = "Three";
        game.Targets[3].X = 2000;
        game.Targets[3].Y = 1600;
        game.Targets[7].Kind = core::kKindAirfield;
        game.Targets[7].Name = "Seven";
        game.Targets[7].X = 200;
        game.Targets[7].Y = 200;
        game.Map_Zoomed = 1;
    }
    int city() const { return test_support::Nth_Location(game, core::kKindCity, 1); }
};

TEST_F(TargetEditorWindowTest, ShowsTheLocationItOpensOn) {
    const int location = city();
    const core::Target& t = game.Targets[location];
    frmTarget& w = open(location);
    EXPECT_EQ(w.Caption(), "Target #" + std::to_string(location));
    EXPECT_EQ(w.txtTName.Text(), t.Name.trimmed());
    EXPECT_EQ(w.cboTtype.Text(), "City");
    EXPECT_EQ(w.txtAcres.Text(), std::to_string(t.Size_Acres));
    EXPECT_EQ(w.txtFlakS.Text(), std::to_string(t.Flak_Strength));
    EXPECT_EQ(w.cboIndustry[1].Text(),
              kIndustryNames[static_cast<std::size_t>(t.Industries[1].Industry_Type)]);
    EXPECT_TRUE(w.fraIndustry.Enabled());
    EXPECT_TRUE(recorder.calls.empty()) << "showing a location changes nothing on the maps";
    test_support::Window_Picture(app, w, "devtools-target-editor");
}

TEST_F(TargetEditorWindowTest, TypingStoresAtEveryKeystroke) {
    const int location = city();
    frmTarget& w = open(location);
    driver.double_click(w.txtFlakS);
    run_for(20);
    EXPECT_EQ(w.txtFlakS.Text(), "");
    EXPECT_EQ(game.Targets[location].Flak_Strength, 0);
    for (const auto& [key, stored] : {std::pair{"1", 1}, {"5", 15}, {"0", 150}}) {
        driver.type(key);
        run_for(20);
        EXPECT_EQ(game.Targets[location].Flak_Strength, stored);
    }
}

TEST_F(TargetEditorWindowTest, TheNameIsStoredWhenItsBoxIsLeft) {
    const int location = city();
    frmTarget& w = open(location);
    click(w.txtTName);
    w.txtTName.Text("Abcdefghijklmnopqrstuvwxy");
    EXPECT_NE(game.Targets[location].Name.str(), "Abcdefghijklmnopqrst") << "not before it is left";
    click(w.txtFlakS);
    EXPECT_EQ(game.Targets[location].Name.str(), "Abcdefghijklmnopqrst");
    EXPECT_EQ(recorder.of("name_location_marks"),
              std::vector<std::string>{std::to_string(location) +
                                       " Abcdefghijklmnopqrst|Abcdefghijklmnopqrst"});
}

TEST_F(TargetEditorWindowTest, TheKindListChangesIconsAndTheCityBlock) {
    const int location = city();
    frmTarget& w = open(location);
    w.cboTtype.ListIndex(core::kKindFlakSite);
    EXPECT_TRUE(recorder.calls.empty()) << "a flak site keeps the city's icons";
    EXPECT_FALSE(w.fraIndustry.Enabled());
    EXPECT_FALSE(w.cboIndustry[4].Enabled());
    w.cboTtype.ListIndex(core::kKindAirfield);
    EXPECT_EQ(recorder.calls,
              std::vector<std::string>{"set_location_icons " + std::to_string(location) +
                                       " \\icons\\airfield.ico \\icons\\airfield.ico"});
    w.cboTtype.ListIndex(core::kKindCity);
    EXPECT_TRUE(w.fraIndustry.Enabled());
    EXPECT_EQ(game.Targets[location].Kind, core::kKindCity);
}

TEST_F(TargetEditorWindowTest, ArrowsStepBothWaysAndOnlyTheRightOneScrolls) {
    two_locations();
    frmTarget& w = open(7);
    click(w.cmdNextT);
    EXPECT_EQ(w.location(), 3);
    EXPECT_EQ(w.Caption(), "Target #3");
    EXPECT_EQ(w.txtTName.Text(), "Three");
    EXPECT_EQ(recorder.of("scroll_full_map").size(), 1u);
    recorder.calls.clear();
    click(w.cmdLastT);
    EXPECT_EQ(w.location(), 7);
    EXPECT_EQ(w.txtTName.Text(), "Seven");
    EXPECT_TRUE(recorder.of("scroll_full_map").empty());
}

TEST_F(TargetEditorWindowTest, WithNoLocationInUseTheArrowsChangeNothing) {
    two_locations();
    frmTarget& w = open(7);
    game.Targets[3].Kind = core::kKindNone;
    game.Targets[7].Kind = core::kKindNone;
    click(w.cmdNextT);
    click(w.cmdLastT);
    EXPECT_EQ(w.location(), 7);
    EXPECT_EQ(w.txtTName.Text(), "Seven");
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(TargetEditorWindowTest, EditsGoToTheLocationShownWhateverTheLoopCounterHolds) {
    two_locations();
    frmTarget& w = open(7);
    // A loop over the locations elsewhere leaves the shared counter past the table.
    game.Target_Index = 101;
    w.txtDamage.Text("40");
    EXPECT_EQ(game.Targets[7].Status, 40);
    click(w.cmdNextT);
    EXPECT_EQ(w.location(), 3);

    // The map's target-editor click while the window is open shows the clicked location.
    EXPECT_EQ(Open_Target_Editor(game, 7), &w);
    EXPECT_EQ(w.location(), 7);
    w.txtFuel.Text("12");
    EXPECT_EQ(game.Targets[7].Flak_Max, 12);
    EXPECT_EQ(Open_Target_Editor(game, 101), nullptr);
    EXPECT_EQ(w.location(), 7);
}

TEST_F(TargetEditorWindowTest, DeleteClearsTheLocationAndItsUnitsBaseAndCloses) {
    two_locations();
    game.Targets[7].Based_Unit = 4;
    game.Units[4].Airfield = 7;
    frmTarget& w = open(7);
    click(w.cmdKillT);
    EXPECT_EQ(app.loaded<frmTarget>(), nullptr);
    EXPECT_EQ(game.Targets[7].Kind, core::kKindNone);
    EXPECT_EQ(game.Targets[7].Based_Unit, 0);
    EXPECT_EQ(game.Units[4].Airfield, 0);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"park_location_marks 7"});
    EXPECT_EQ(refusals(), 0u);
}

TEST_F(TargetEditorWindowTest, DeleteIsRefusedWhileAPlannedRaidIsAimedAtTheLocation) {
    two_locations();
    game.Missions[33].Mission_Type = core::kMissionMainForce;
    game.Missions[33].Target = 3;
    frmTarget& w = open(3);
    click(w.cmdKillT);
    EXPECT_EQ(app.loaded<frmTarget>(), &w);
    EXPECT_EQ(game.Targets[3].Kind, core::kKindCity);
    EXPECT_EQ(refusals(), 1u);
    EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
