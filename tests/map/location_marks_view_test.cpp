// The locations on the main window's maps as the location rules tell them: the marker switches
// show and hide the name labels only, a bombed airfield keeps its picture until the next refresh,
// and selecting a location fills the target panel and places or parks the selection markers.
#include "panels/main_window/location_marks_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "../support/startup_test_fixture.h"
#include "core/map_marks.h"
#include "core/views.h"
#include "map/logic/location_icons.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "map/logic/night_map.h"
#include "map/logic/target_data.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
namespace ui = platform::ui;

constexpr int kCities[] = {7, 8};
constexpr int kAirfields[] = {12, 13};
constexpr int kGruppe = 5;

// A main window laid out and installed as the game's main window view, two cities and two
// airfields (the first holding a Gruppe at Alert, the second empty) marked as a load marks them.
class LocationMarksView : public core::testing_util::StartupTest {
protected:
    LocationMarksView() {
        m_window = std::make_unique<frmQRV>(app, game, environment);
        m_window->Lay_Out_Main_Window();
        game.views().install(static_cast<core::MainWindowView&>(*m_window));
        game.Player_Side = core::kGerman;
        game.Game_State = core::kStatePlanning;
        game.Current_Week = 10;
        float x = 300;
        for (int location : kCities) location_at(location, core::kKindCity, x += 60, 400);
        for (int location : kAirfields) location_at(location, core::kKindAirfield, x += 60, 500);
        game.Targets[kAirfields[0]].Based_Unit = kGruppe;
        core::Unit& gruppe = game.Units[kGruppe];
        gruppe.In_Use = 1;
        gruppe.Arrival_Turn = 1;
        gruppe.Departure_Turn = 44;
        for (int location : kCities) core::Refresh_Location_Marks(game, location);
        for (int location : kAirfields) core::Refresh_Location_Marks(game, location);
    }
    ~LocationMarksView() override {
        game.views().remove(static_cast<const core::MainWindowView&>(*m_window));
    }

    void location_at(int location, int kind, float x, float y) {
        core::Target& t = game.Targets[location];
        t.Kind = static_cast<int16_t>(kind);
        t.Name = core::FixedString<20>("Place " + std::to_string(location));
        t.X = x;
        t.Y = y;
        t.Size_Acres = 100;
        t.Intact_Acres = 100;
        t.Status = 100;
    }

    frmQRV& w() { return *m_window; }

    bool shows(const ui::Image& icon, const std::string& file) {
        return icon.picture() != nullptr &&
               icon.picture() == app.pictures().file(game.install_folder() / "icons" / file);
    }

    // Whether `front` stands in front of `back` among their map's items.
    static bool in_front_of(const ui::Control& front, const ui::Control& back) {
        const auto& items = front.Container()->children();  // back to front
        return std::find(items.begin(), items.end(), &front) >
               std::find(items.begin(), items.end(), &back);
    }

private:
    std::unique_ptr<frmQRV> m_window;
};

// The switches of the layout and the planning buttons change the labels only: icons and the
// cities' rings stay on both maps whatever the switches say.
TEST_F(LocationMarksView, TheMarkerSwitchesShowAndHideTheLabelsOnly) {
    Show_City_Markers(game, false);
    Show_Airfield_Markers(game, true);
    for (int t : kCities) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(w().lblTarget[t].Visible());
        EXPECT_FALSE(w().lblTarget2[t].Visible());
        EXPECT_TRUE(w().imgTarget[t].Visible());
        EXPECT_TRUE(w().imgTarget2[t].Visible());
        EXPECT_TRUE(w().shpRCircle[t].Visible());
    }
    for (int t : kAirfields) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(w().lblTarget[t].Visible());
        EXPECT_TRUE(w().lblTarget2[t].Visible());
        EXPECT_TRUE(w().imgTarget[t].Visible());
    }

    // Showing a kind's labels brings its icons in front of the labels and rings.
    for (int t : kCities) w().lblTarget[t].ZOrder(0);
    Show_City_Markers(game, true);
    for (int t : kCities) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(w().lblTarget[t].Visible());
        EXPECT_TRUE(w().lblTarget2[t].Visible());
        EXPECT_TRUE(in_front_of(w().imgTarget[t], w().lblTarget[t]));
        EXPECT_TRUE(in_front_of(w().imgTarget[t], w().shpRCircle[t]));
    }
}

TEST_F(LocationMarksView, ABombedAirfieldKeepsItsPictureUntilTheNextRefresh) {
    const int field = kAirfields[0];
    // The bombing shows the airfield's bombed picture, as Bombing_Results does.
    core::Location_Marks bombed = core::Location_Mark_Layout(game.state(), field);
    bombed.large_icon = bombed.small_icon = "\\icons\\airfield4.ico";
    game.views().main_window().show_location_marks(field, bombed);
    Show_Cities(game, kCitiesNormal);
    EXPECT_TRUE(shows(w().imgTarget[field], "airfield4.ico"));
    EXPECT_TRUE(shows(w().imgTarget2[field], "airfield4.ico"));

    Refresh_Airfield_Icons(game);
    EXPECT_TRUE(shows(w().imgTarget[field], "airfield3.ico"));
    EXPECT_TRUE(shows(w().imgTarget2[field], "airfield3.ico"));
    EXPECT_TRUE(shows(w().imgTarget[kAirfields[1]], "airfield.ico"));
}

TEST_F(LocationMarksView, CitiesShowTheirDamageStepsOnBothMaps) {
    game.Targets[kCities[0]].Intact_Acres = 30;
    Show_Cities(game, kCitiesDamage);
    EXPECT_TRUE(shows(w().imgTarget[kCities[0]], "city3.bmp"));
    EXPECT_TRUE(shows(w().imgTarget2[kCities[0]], "smallcity3.bmp"));
    EXPECT_TRUE(shows(w().imgTarget[kCities[1]], "city1.bmp"));
    Show_Cities(game, kCitiesNormal);
    EXPECT_TRUE(shows(w().imgTarget[kCities[0]], "city.bmp"));
    EXPECT_TRUE(shows(w().imgTarget2[kCities[0]], "smallcity.bmp"));
}

TEST_F(LocationMarksView, TheTargetPanelAndTheMarkersByDayAndByNight) {
    const int field = kAirfields[0];
    const core::Target& t = game.Targets[field];
    Show_Airfield_Data(game, field);
    EXPECT_EQ(w().lblMenu[4].Caption(), " Airfield");
    EXPECT_EQ(w().lblTName.Caption(), "Place 12");
    EXPECT_EQ(w().lblTStatus.Caption(), "Status:  100%");
    EXPECT_EQ(w().lblTFlak.Caption(), "Flak: 1");
    EXPECT_TRUE(shows(w().imgTData, "airfield2.ico"));
    // The markers centred on the airfield: 27 pixels on the close map, 23 a pixel lower on the
    // half-size map, both shown in front of the map's other items.
    const auto box = [](const ui::Control& c) {
        return std::pair{std::pair{c.Left(), c.Top()}, std::pair{c.Width(), c.Height()}};
    };
    ASSERT_EQ(t.X, 480);
    ASSERT_EQ(t.Y, 500);
    EXPECT_EQ(box(w().shpID), (std::pair{std::pair{466, 486}, std::pair{27, 27}}));
    EXPECT_EQ(box(w().shpID2), (std::pair{std::pair{228, 239}, std::pair{23, 23}}));
    EXPECT_TRUE(w().shpID2.Visible());
    EXPECT_EQ(w().picMap2.children().back(), &w().shpID2);

    Show_City_Data(game, kCities[1]);
    EXPECT_EQ(w().lblMenu[4].Caption(), " City");
    EXPECT_EQ(w().lblTStatus.Caption(), "Damage:  0%");
    EXPECT_EQ(w().lblTFlak.Caption(), "Flak:  0");
    EXPECT_EQ(w().shpID.Left(), 406);                   // the city at 420
    EXPECT_TRUE(shows(w().imgTData, "airfield2.ico"));  // a city leaves the picture

    // At night the refresh parks the markers (an airfield is empty) and the German player's
    // airfield shows its highlighted picture instead.
    game.Game_State = core::kStateNightRunning;
    Show_Airfield_Data(game, field);
    EXPECT_EQ(w().shpID.Left(), panels::kOffScreen);
    EXPECT_EQ(w().shpID2.Top(), panels::kOffScreen);
    EXPECT_TRUE(shows(w().imgTarget[field], "airfield13.ico"));
    EXPECT_TRUE(shows(w().imgTarget2[field], "airfield13.ico"));
    EXPECT_EQ(w().lblTName.Caption(), "Place 12");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
