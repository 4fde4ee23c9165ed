// The map's mouse handlers on the main window: the map point each control's press gives on
// either map, what the window does after a press (the raid target's box, the airfield list, the
// unit list's line, the location editor), the flight's double click and the mouse-move readouts.
#include "panels/main_window/map_mouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../support/fixture_night.h"
#include "../support/startup_test_fixture.h"
#include "core/info_window.h"
#include "core/views.h"
#include "devtools/frm_target.h"
#include "map/orders/map_orders.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
namespace ui = platform::ui;

constexpr int kGruppe = 5;
constexpr int kLocation = 12;
constexpr int kRaid = 33;
constexpr int kFreeAirfield = 42;

class MapMouse : public core::testing_util::StartupTest {
protected:
    MapMouse() {
        test_support::Start_Without_Windows(game);
        m_window = std::make_unique<frmQRV>(app, game, environment);
        m_window->Lay_Out_Main_Window();
        game.views().install(static_cast<core::MainWindowView&>(*m_window));
        game.Player_Side = core::kGerman;
        game.Game_State = core::kStateNightRunning;
        game.Current_Week = 10;
        game.Current_Unit = kGruppe;
        // The Gruppe based at an airfield, on the ground.
        for (int location : core::kLocations) {
            core::Target& t = game.Targets[location];
            if (t.Kind != core::kKindAirfield || location == kFreeAirfield) continue;
            if (t.Based_Unit != 0 && t.Based_Unit != kGruppe) continue;
            t.Based_Unit = kGruppe;
            game.Units[kGruppe].Airfield = static_cast<int16_t>(location);
            break;
        }
        game.Missions[kGruppe] = core::Mission{};
    }
    ~MapMouse() override {
        game.views().remove(static_cast<const core::MainWindowView&>(*m_window));
    }

    frmQRV& w() { return *m_window; }

    std::unique_ptr<frmQRV> m_window;
};

TEST_F(MapMouse, EachControlGivesTheMapPointOfItsPress) {
    ASSERT_TRUE(w().imgTarget.exists(kLocation) && w().imgMission.exists(kRaid));
    // Placed before each press: the unit panel moves the destination marker with each order.
    const auto place = [&] {
        w().imgTarget[kLocation].Move(200, 150);
        w().imgTarget2[kLocation].Move(90, 70);
        w().lblTarget[kLocation].Move(220, 144);
        w().lblTarget2[kLocation].Move(100, 66);
        w().imgBombing.Move(300, 310);
        w().imgBombing2.Move(150, 155);
        w().imgD.Move(320, 330);
        w().ImgD2.Move(160, 165);
        w().imgMission[kRaid].Move(400, 300);
        w().imgMission2[kRaid].Move(200, 150);
    };
    const struct {
        const char* control;
        std::function<void()> press;
        float x, y;
    } cases[] = {
        {"picMap", [&] { w().picMap.MouseDown(1, 0, 103, 204); }, 103, 204},
        {"picMap2", [&] { w().picMap2.MouseDown(1, 0, 50, 60); }, 100, 120},
        {"imgTarget", [&] { w().imgTarget.MouseDown(kLocation, 1, 0, 3, 4); }, 203, 154},
        // The half map's icon takes the full map icon's place, its offset not doubled.
        {"imgTarget2", [&] { w().imgTarget2.MouseDown(kLocation, 1, 0, 3, 4); }, 203, 154},
        {"lblTarget", [&] { w().lblTarget.MouseDown(kLocation, 1, 0, 3, 4); }, 223, 148},
        // The half map's label is placed on its own: the point under the pointer on that map.
        {"lblTarget2", [&] { w().lblTarget2.MouseDown(kLocation, 1, 0, 3, 4); }, 206, 140},
        {"imgBombing", [&] { w().imgBombing.MouseDown(1, 0, 3, 4); }, 303, 314},
        {"imgBombing2", [&] { w().imgBombing2.MouseDown(1, 0, 3, 4); }, 306, 318},
        {"imgD", [&] { w().imgD.MouseDown(1, 0, 3, 4); }, 323, 334},
        {"ImgD2", [&] { w().ImgD2.MouseDown(1, 0, 3, 4); }, 326, 338},
        {"imgMission", [&] { w().imgMission.MouseDown(kRaid, 1, 0, 3, 4); }, 403, 304},
        {"imgMission2", [&] { w().imgMission2.MouseDown(kRaid, 1, 0, 3, 4); }, 406, 308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        game.Missions[kGruppe] = core::Mission{};
        game.Pending_Action = kModePatrol;
        place();
        c.press();
        EXPECT_EQ(game.Missions[kGruppe].Activity, core::kActivityOrdered);
        EXPECT_FLOAT_EQ(game.Missions[kGruppe].Dest_X, c.x);
        EXPECT_FLOAT_EQ(game.Missions[kGruppe].Dest_Y, c.y);
        EXPECT_EQ(game.Pending_Action, kModeNone);
    }
}

TEST_F(MapMouse, AFreeAirfieldHidesTheAirfieldListAndAGruppeSelectsItsListLine) {
    game.Targets[kFreeAirfield].Kind = core::kKindAirfield;
    game.Targets[kFreeAirfield].Based_Unit = 0;
    w().cboAirfield.Visible(true);
    game.Pending_Action = kModePickAirfield;
    w().imgTarget.MouseDown(kFreeAirfield, 1, 0, 1, 1);
    EXPECT_EQ(game.Units[kGruppe].Airfield, kFreeAirfield);
    EXPECT_FALSE(w().cboAirfield.Visible());

    // In planning with the unit list up, the press selects the Gruppe and its line.
    game.Game_State = core::kStatePlanning;
    game.Info_List_Kind = core::kInfoUnits;
    game.Current_Unit = 0;
    game.Unit_List_Count = 3;
    game.Info_Unit_Ids[1] = 1;
    game.Info_Unit_Ids[2] = kGruppe;
    game.Info_Unit_Ids[3] = 3;
    for (int row = 0; row < 3; ++row) w().lstInfo.AddItem("line " + std::to_string(row));
    w().imgTarget2.MouseDown(kFreeAirfield, 1, 0, 1, 1);
    EXPECT_EQ(game.Current_Unit, kGruppe);
    EXPECT_EQ(w().lstInfo.ListIndex(), 1);
}

TEST_F(MapMouse, ARaidTargetOnTheMapFillsThePlannersTargetBox) {
    game.Player_Side = core::kBritish;
    game.Game_State = core::kStateRaidPlanner;
    game.Targets[kLocation].Kind = core::kKindCity;
    core::Mission& m = game.Missions[kRaid];
    m = core::Mission{};
    m.Side = core::kBritish;
    m.Activity = core::kActivityOrdered;
    m.Mission_Type = core::kMissionMainForce;
    game.Current_Mission = kRaid;
    game.Pending_Action = kModePickTarget;
    w().imgTarget.MouseDown(kLocation, 1, 0, 1, 1);
    EXPECT_EQ(game.Missions[kRaid].Target, kLocation);
    EXPECT_EQ(w().cboTargets.Text(), game.Targets[kLocation].Name.trimmed());
}

TEST_F(MapMouse, ANewLocationOnTheFullMapOpensTheEditorOnIt) {
    game.Targets[97] = core::Target{};
    for (int location = 1; location < 97; ++location) {
        if (game.Targets[location].Kind == 0) game.Targets[location].Kind = core::kKindCity;
    }
    game.Pending_Action = kModeNewLocation;
    w().picMap.MouseDown(1, 0, 500, 400);
    EXPECT_EQ(game.Target_Index, 97);
    EXPECT_TRUE(w().imgTarget[97].Visible());
    EXPECT_EQ(w().lblTarget[97].Caption(), "Unknown");
    devtools::frmTarget* editor = app.loaded<devtools::frmTarget>();
    ASSERT_NE(editor, nullptr);
    editor->Unload();
}

TEST_F(MapMouse, ADoubleClickSendsTheFlightAndItsLineBackOnThatMapOnly) {
    const auto at_back = [](const ui::Control& control) {
        const auto& siblings = control.Container()->children();
        return siblings.front() == &control || siblings.at(1) == &control;
    };
    w().imgMission[kRaid].ZOrder(0);
    w().linFacing[kRaid].ZOrder(0);
    w().imgMission2[kRaid].ZOrder(0);
    w().linFacing2[kRaid].ZOrder(0);
    w().imgMission.DblClick(kRaid);
    EXPECT_TRUE(at_back(w().imgMission[kRaid]));
    EXPECT_TRUE(at_back(w().linFacing[kRaid]));
    EXPECT_FALSE(at_back(w().imgMission2[kRaid]));
    EXPECT_FALSE(at_back(w().linFacing2[kRaid])) << "the half map's heading line is not touched";
}

// "A" and a click on the raid the player picked, where another raid's icon lies over it: the
// click reaches the icon in front, but the picked raid under the pointer is the one meant. Where
// the picked raid is not under the pointer, the raid clicked is meant.
TEST_F(MapMouse, InterceptingWhereIconsOverlapTakesThePickedRaidUnderThePointer) {
    constexpr int kOther = 34;
    struct Case {
        const char* name;
        bool half_map;
        int picked;
        int x, y;  // the press, in pixels of the icon in front
        int meant;
    };
    const Case cases[] = {
        {"the picked raid under the pointer", false, kRaid, 2, 3, kRaid},
        {"the picked raid under the pointer, half map", true, kRaid, 2, 3, kRaid},
        {"the picked raid clear of the pointer", false, kRaid, 20, 20, kOther},
        {"no raid picked", false, 0, 2, 3, kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot : {kRaid, kOther}) {
            core::Mission& m = game.Missions[slot];
            m = core::Mission{};
            m.Side = core::kBritish;
            m.Mission_Type = core::kMissionMainForce;
            m.Activity = core::kActivityFlying;
            m.Plotted = 1;
            m.X = 800;
            m.Y = 600;
        }
        game.Missions[kGruppe] = core::Mission{};
        game.Units[kGruppe].Status = core::kStatusAlert;
        game.Units[kGruppe].Assigned_Mission = 0;
        game.Current_Mission = static_cast<int16_t>(c.picked);
        game.Pending_Action = kModeIntercept;
        ui::ControlArray<ui::Image>& icons = c.half_map ? w().imgMission2 : w().imgMission;
        icons[kRaid].Move(400, 300, 24, 24);
        icons[kRaid].Visible(true);
        // The other raid's icon overlaps the picked one's lower right part and is in front.
        icons[kOther].Move(410, 310, 24, 24);
        icons[kOther].Visible(true);
        icons[kOther].ZOrder(0);
        icons.MouseDown(kOther, 1, 0, float(c.x), float(c.y));
        icons.Click(kOther);
        EXPECT_EQ(game.Missions[kGruppe].Target_Mission, c.meant) << "sent after the wrong raid";
        EXPECT_EQ(game.Current_Mission, c.meant);
    }
}

TEST_F(MapMouse, TheMouseMovesShowTheirReadouts) {
    w().picMap.MouseMove(0, 0, 12, 34);
    EXPECT_EQ(w().lblTest.Caption(), "PicMapX:  12   // PicmapY:  34");
    w().picOpns.MouseMove(0, 0, 5, 6);
    EXPECT_EQ(w().lblTest.Caption(), "picOpnsX:  5   // picOpnsY:  6");
    w().picMap2.MouseMove(0, 0, 40, 50);
    EXPECT_FLOAT_EQ(game.Map_Mouse_X, 80);
    EXPECT_FLOAT_EQ(game.Map_Mouse_Y, 100);
    EXPECT_EQ(w().lblMenu[0].Caption(), "PicMap2X:  40   // Picmap2Y:  50");
    w().picParent.MouseMove(0, 0, 7, 8);
    EXPECT_EQ(w().lblMenu[0].Caption(), "PicParentX:  7   // PicmParentY:  8");
    w().imgTarget[kLocation].Move(200, 150);
    w().imgTarget2.MouseMove(kLocation, 0, 0, 3, 4);
    EXPECT_FLOAT_EQ(game.Map_Mouse_X, 203);
    EXPECT_FLOAT_EQ(game.Map_Mouse_Y, 154);
    EXPECT_EQ(w().lblMenu[0].Caption(), "Target Number:  12");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
