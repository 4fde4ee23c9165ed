// The locations' icons on the maps: cities by damage, mode and the week's directive, airfields by
// the unit based there (plain and highlighted), the bombing animation's place, and what
// Show_Cities and Refresh_Airfield_Icons tell the main window.
#include "map/logic/location_icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "core/target_damage.h"
#include "map/logic/mission_icons.h"
#include "map/logic/night_map.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using Calls = std::vector<std::string>;

constexpr int kCity = 7;
constexpr int kAirfield = 12;
constexpr int kGruppe = 5;
constexpr int kTwinEngine = 11;
constexpr int kSingleEngine = 30;

class LocationIcons : public ::testing::Test {
protected:
    LocationIcons() {
        window.install(game);
        game.Aircraft_Types[kTwinEngine].Category = 2;
        game.Aircraft_Types[kSingleEngine].Category = core::kCategorySingleEngine;
        game.Current_Week = 10;
    }

    // City `location` with `damage` percent destroyed (negative: more intact than its size).
    void city(int location, int damage) {
        core::Target& t = game.Targets[location];
        t.Kind = core::kKindCity;
        t.Size_Acres = 1000;
        t.Intact_Acres = static_cast<int16_t>(10 * (100 - damage) + 5);
        ASSERT_EQ(core::Target_Damage(t), damage);
    }

    // Airfield `location` holding `unit` (0 none), a Gruppe of twin- or single-engined aircraft in
    // service from week 5 to week 20, at Alert with its sortie on the ground.
    void airfield(int location, int unit, bool single_engine = false) {
        core::Target& t = game.Targets[location];
        t.Kind = core::kKindAirfield;
        t.Based_Unit = static_cast<int16_t>(unit);
        t.Status = 100;
        if (unit <= 0) return;
        core::Unit& u = game.Units[unit];
        u.In_Use = 1;
        u.AC_Type[1] = kTwinEngine;
        u.AC_Type[3] = single_engine ? kSingleEngine : kTwinEngine;
        u.Arrival_Turn = 5;
        u.Departure_Turn = 20;
        u.Status = core::kStatusAlert;
    }

    core::Game game;
    test_support::RecordingViews window;
};

TEST_F(LocationIcons, CitiesByDamageInBothModes) {
    struct Case {
        int damage;
        const char* normal;        // mode 0
        const char* damage_steps;  // mode 1
    };
    const Case cases[] = {
        {0, "city", "city1"},   {10, "city", "city1"},   {11, "city", "city2"},
        {40, "city", "city2"},  {41, "city", "city3"},   {90, "city", "city3"},
        {91, "city4", "city4"}, {100, "city4", "city4"}, {-20, "city", "city1"},
    };
    game.Player_Side = core::kBritish;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        city(kCity, c.damage);
        const auto pair = [](const std::string& name) {
            return Location_Icons{"\\icons\\" + name + ".bmp", "\\icons\\small" + name + ".bmp"};
        };
        EXPECT_EQ(City_Icon_Files(game.state(), kCity, kCitiesNormal), pair(c.normal));
        EXPECT_EQ(City_Icon_Files(game.state(), kCity, kCitiesDamage), pair(c.damage_steps));
        // Any other mode, and a location that is not a city, keep what they show.
        EXPECT_TRUE(City_Icon_Files(game.state(), kCity, 2).empty());
        EXPECT_TRUE(City_Icon_Files(game.state(), kCity, -1).empty());
    }
    airfield(kAirfield, 0);
    EXPECT_TRUE(City_Icon_Files(game.state(), kAirfield, kCitiesNormal).empty());
}

TEST_F(LocationIcons, TheDirectiveCityShowsAsSuchToTheBritishPlayerOnly) {
    struct Case {
        const char* name;
        int player, damage, mode;
        const char* large;
    };
    const Case cases[] = {
        {"British, normal map", core::kBritish, 0, kCitiesNormal, "\\icons\\city6.bmp"},
        {"British, destroyed, damage steps", core::kBritish, 95, kCitiesDamage,
         "\\icons\\city6.bmp"},
        {"German, normal map", core::kGerman, 0, kCitiesNormal, "\\icons\\city.bmp"},
        {"German, damage steps", core::kGerman, 50, kCitiesDamage, "\\icons\\city3.bmp"},
        {"German, destroyed", core::kGerman, 95, kCitiesNormal, "\\icons\\city4.bmp"},
    };
    game.Directive_Target = kCity;
    city(kCity + 1, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.player);
        city(kCity, c.damage);
        EXPECT_EQ(City_Icon_Files(game.state(), kCity, c.mode).large, c.large);
        // Another city keeps its damage picture.
        EXPECT_EQ(City_Icon_Files(game.state(), kCity + 1, kCitiesDamage).large,
                  "\\icons\\city3.bmp");
    }
    game.Player_Side = core::kBritish;
    EXPECT_EQ(City_Icon_Files(game.state(), kCity, kCitiesNormal).small, "\\icons\\smallcity6.bmp");
}

TEST_F(LocationIcons, ShowCitiesSetsEveryCityAndNothingElse) {
    city(3, 95);
    city(60, 20);
    airfield(kAirfield, 0);
    Show_Cities(game, kCitiesDamage);
    Show_Cities(game, 2);  // changes nothing
    EXPECT_EQ(window.calls,
              (Calls{"set_location_icons 3 \\icons\\city4.bmp \\icons\\smallcity4.bmp",
                     "set_location_icons 60 \\icons\\city2.bmp \\icons\\smallcity2.bmp"}));
}

TEST_F(LocationIcons, AirfieldsByTheBasedUnit) {
    struct Case {
        const char* name;
        int player, state, unit, activity, status, week;
        bool single_engine;
        const char* plain;
        const char* highlighted;  // the German player's selection at night
    };
    using core::kBritish, core::kGerman;
    constexpr int kNight = core::kStateNightRunning, kPlanning = core::kStatePlanning;
    constexpr int kIdle = core::kActivityFree, kFlying = core::kActivityFlying;
    constexpr int kAlert = core::kStatusAlert, kTraining = core::kStatusTraining,
                  kReadying = core::kStatusReadying;
    const Case cases[] = {
        {"no unit", kGerman, kNight, 0, kIdle, kAlert, 10, false, "airfield", ""},
        {"no unit, British", kBritish, kPlanning, 0, kIdle, kAlert, 10, false, "airfield", ""},
        {"British view of a Gruppe", kBritish, kNight, kGruppe, kIdle, kAlert, 10, false,
         "airfield2", "airfield13"},
        {"British view of a Gruppe not yet in service", kBritish, kNight, kGruppe, kIdle, kAlert, 4,
         false, "airfield2", "airfield13"},
        {"at Alert, twin-engined", kGerman, kNight, kGruppe, kIdle, kAlert, 10, false, "airfield3",
         "airfield13"},
        {"at Alert, single-engined", kGerman, kPlanning, kGruppe, kIdle, kAlert, 10, true,
         "airfield7", "airfield17"},
        {"at Alert in its first week", kGerman, kNight, kGruppe, kIdle, kAlert, 5, false,
         "airfield3", "airfield13"},
        {"at Alert in its last week", kGerman, kNight, kGruppe, kIdle, kAlert, 20, true,
         "airfield7", "airfield17"},
        {"at Alert, in service only next week", kGerman, kNight, kGruppe, kIdle, kAlert, 4, false,
         "airfield", "airfield13"},
        {"at Alert, gone since last week", kGerman, kPlanning, kGruppe, kIdle, kAlert, 21, true,
         "airfield", "airfield17"},
        {"training at night", kGerman, kNight, kGruppe, kIdle, kTraining, 10, false, "airfield2",
         "airfield12"},
        {"training in the planning phase", kGerman, kPlanning, kGruppe, kIdle, kTraining, 10, false,
         "airfield6", "airfield12"},
        {"readying aircraft at night", kGerman, kNight, kGruppe, kIdle, kReadying, 10, true,
         "airfield6", "airfield16"},
        {"readying aircraft in the planning phase", kGerman, kPlanning, kGruppe, kIdle, kReadying,
         10, false, "airfield6", "airfield16"},
        {"sortie in the air at Alert", kGerman, kNight, kGruppe, kFlying, kAlert, 10, true,
         "airfield2", "airfield12"},
        {"sortie planned in the planning phase", kGerman, kPlanning, kGruppe,
         core::kActivityOrdered, kAlert, 10, false, "airfield6", "airfield12"},
        {"sortie in the air, out of service", kGerman, kNight, kGruppe, kFlying, kAlert, 30, false,
         "airfield2", "airfield12"},
        {"training in the raid planner", kGerman, core::kStateRaidPlanner, kGruppe, kIdle,
         kTraining, 10, false, "airfield2", "airfield12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.player);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Current_Week = static_cast<int16_t>(c.week);
        airfield(kAirfield, c.unit, c.single_engine);
        if (c.unit > 0) {
            game.Units[c.unit].Status = static_cast<int16_t>(c.status);
            game.Missions[c.unit].Activity = static_cast<int16_t>(c.activity);
        }
        const auto file = [](const std::string& name) {
            return name.empty() ? name : "\\icons\\" + name + ".ico";
        };
        EXPECT_EQ(Airfield_Icon_File(game.state(), kAirfield), file(c.plain));
        EXPECT_EQ(Highlighted_Airfield_Icon_File(game.state(), kAirfield), file(c.highlighted));
    }
}

TEST_F(LocationIcons, AnAirfieldIgnoresItsDamageAndANegativeUnitKeepsItsIcon) {
    game.Player_Side = core::kGerman;
    game.Game_State = core::kStateNightRunning;
    airfield(kAirfield, kGruppe);
    const std::string undamaged = Airfield_Icon_File(game.state(), kAirfield);
    game.Targets[kAirfield].Status = 0;
    game.Targets[kAirfield].Size_Acres = 100;
    game.Targets[kAirfield].Intact_Acres = 10;
    EXPECT_EQ(Airfield_Icon_File(game.state(), kAirfield), undamaged);
    EXPECT_EQ(undamaged, "\\icons\\airfield3.ico");

    game.Targets[kAirfield].Based_Unit = -1;
    EXPECT_EQ(Airfield_Icon_File(game.state(), kAirfield), "");
    EXPECT_EQ(Highlighted_Airfield_Icon_File(game.state(), kAirfield), "");
    city(kCity, 0);
    EXPECT_EQ(Airfield_Icon_File(game.state(), kCity), "");
}

// Only Gruppen 1..30 fly a sortie from the slot of their number: a British squadron's slot holds
// a raid, and units past 45 have no slot at all.
TEST_F(LocationIcons, OnlyAGruppeOfOneToThirtyHasItsSortieRead) {
    game.Player_Side = core::kGerman;
    game.Game_State = core::kStateNightRunning;
    for (int unit : {40, 60, 200}) {
        SCOPED_TRACE(unit);
        airfield(kAirfield, unit);
        game.Missions[40].Activity = core::kActivityFlying;
        EXPECT_EQ(Airfield_Icon_File(game.state(), kAirfield), "\\icons\\airfield3.ico");
        EXPECT_EQ(Highlighted_Airfield_Icon_File(game.state(), kAirfield),
                  "\\icons\\airfield13.ico");
        game.Units[unit].Status = core::kStatusRest;
        EXPECT_EQ(Airfield_Icon_File(game.state(), kAirfield), "\\icons\\airfield2.ico");
    }
}

TEST_F(LocationIcons, RefreshSetsEveryAirfieldAndParksTheMarkersWhileOneIsEmpty) {
    game.Player_Side = core::kGerman;
    game.Game_State = core::kStatePlanning;
    airfield(2, kGruppe, true);
    airfield(4, 0);
    airfield(9, 6);
    game.Units[6].Status = core::kStatusReadying;
    city(kCity, 95);
    Refresh_Airfield_Icons(game);
    EXPECT_EQ(window.calls,
              (Calls{"set_location_icons 2 \\icons\\airfield7.ico \\icons\\airfield7.ico",
                     "set_location_icons 4 \\icons\\airfield.ico \\icons\\airfield.ico",
                     "set_location_icons 9 \\icons\\airfield6.ico \\icons\\airfield6.ico",
                     "park_selection_markers"}));

    // With every airfield held, the markers stay where they are.
    window.calls.clear();
    airfield(4, 8);
    Refresh_Airfield_Icons(game);
    EXPECT_EQ(window.of("park_selection_markers").size(), 0U);
    EXPECT_EQ(window.of("set_location_icons").size(), 3U);
}

TEST_F(LocationIcons, TheBombingAnimationIsCentredOnThePointOnBothMaps) {
    struct Case {
        float x, y;
        Bombing_Place place;
    };
    const Case cases[] = {
        {200, 100, {184, 84, 84, 34}},
        {101, 51, {85, 35, 34.5, 9.5}},
        // Near the top-left corner the picture stands partly outside the maps.
        {5, 3, {-11, -13, -13.5, -14.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(Bombing_Place_Of(c.x, c.y), c.place);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
