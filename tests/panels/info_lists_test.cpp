// The information window's lists as rules: their headers and fixed-column lines, the rows each
// holds, the exchange sort and the header's column ranges, the selected row, a click mapped back
// to its record by the window's own row table, the unit command panel, and the German close rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/info_window.h"
#include "core/records.h"
#include "core/sound_effects.h"
#include "panels/logic/info_lists.h"
#include "panels/logic/info_window.h"
#include "panels/logic/unit_orders.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::HarnessOptions;
using test_support::RulesHarness;

HarnessOptions recording() {
    HarnessOptions options;
    options.record_views = true;
    return options;
}

// A small world: three airfields (42..44), three cities (1..3) and German Gruppen 1..3 in
// service in week 5, the German player planning.
class InfoLists : public ::testing::Test {
protected:
    InfoLists() : h(recording()), game(h.game) {
        core::Init_DirectSound(game);
        game.Play_Sound = true;
        game.Current_Week = 5;
        game.Player_Side = core::kGerman;
        game.Game_State = core::kStatePlanning;
        for (int t : {42, 43, 44}) airfield(t, "Airfield " + std::to_string(t));
        for (int t : {1, 2, 3}) city(t, "City " + std::to_string(t));
        for (int u : {1, 2, 3}) gruppe(u, "Gruppe " + std::to_string(u));
    }

    void airfield(int t, const std::string& name, int status = 100, int based = 0) {
        core::Target& target = game.Targets[t];
        target.Name = name;
        target.Kind = core::kKindAirfield;
        target.Status = static_cast<int16_t>(status);
        target.Based_Unit = static_cast<int16_t>(based);
    }
    void city(int t, const std::string& name) {
        core::Target& target = game.Targets[t];
        target.Name = name;
        target.Kind = core::kKindCity;
        target.Size_Acres = 1000;
        target.Intact_Acres = 1000;
        target.Flak_Strength = 3;
    }
    void gruppe(int u, const std::string& name, int status = core::kStatusAlert) {
        core::Unit& unit = game.Units[u];
        unit.Name = name;
        unit.Side = core::kGerman;
        unit.In_Use = 1;
        unit.Arrival_Turn = 1;
        unit.Departure_Turn = 44;
        unit.Status = static_cast<int16_t>(status);
    }
    std::vector<int> unit_rows() const {
        std::vector<int> rows;
        for (int r = 1; r <= game.Unit_List_Count; ++r) rows.push_back(game.Info_Unit_Ids[r]);
        return rows;
    }
    std::vector<int> target_rows() const {
        std::vector<int> rows;
        for (int r = 1; r <= game.Target_List_Count; ++r) rows.push_back(game.Info_Target_Ids[r]);
        return rows;
    }
    const core::Info_List_Display& last_list() const { return h.recorder.info_lists.back(); }
    std::size_t sounds() const {
        return h.device.calls_of(platform::audio::AudioCallKind::Play).size();
    }

    RulesHarness h;
    core::Game& game;
};

TEST_F(InfoLists, HeadersAreTheGamesOwn) {
    EXPECT_EQ(kAirfieldHeader, " Airfield               Status (%)             Occupied");
    EXPECT_EQ(kCityHeader,
              " City                    Size (acres)       Damage (%)             Flak Pts");
    EXPECT_EQ(kUnitHeader,
              "  Unit Name   Effectiveness  F/NF     A/C Type               Morale          "
              "Experience # Aces      Airfield                  Status");
}

// Every line starts with exactly 18 name characters; numbers carry Str's blank or their minus.
TEST_F(InfoLists, AirfieldAndCityLinesHaveFixedColumns) {
    game.Units[2].Name = "  II./NJG 1";
    const struct {
        const char* what;
        int side;
        const char* name;
        int status, based;
        const char* line;
    } cases[] = {
        {"short name, free", core::kGerman, "Venlo", 100, 0, "Venlo             \t 100\t\t "},
        {"20 characters cut to 18", core::kGerman, "ABCDEFGHIJKLMNOPQRST", 85, 0,
         "ABCDEFGHIJKLMNOPQR\t 85\t\t "},
        {"negative status", core::kGerman, "Venlo", -5, 0, "Venlo             \t-5\t\t "},
        {"held, German: the Gruppe's trimmed name", core::kGerman, "Venlo", 100, 2,
         "Venlo             \t 100\t\tII./NJG 1"},
        {"held, British: Yes", core::kBritish, "Venlo", 100, 2, "Venlo             \t 100\t\tYes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Player_Side = static_cast<int16_t>(c.side);
        airfield(42, c.name, c.status, c.based);
        EXPECT_EQ(Airfield_Line(game, 42), c.line);
    }

    game.Targets[1].Intact_Acres = 750;
    game.Targets[1].Flak_Strength = 0;
    EXPECT_EQ(City_Line(game, 1), "City 1            \t 1000\t\t 25\t\t 0");
}

TEST_F(InfoLists, ListsHoldTheirKindAndTheSidesUnitsInService) {
    game.Targets[50].Kind = core::kKindRadarSite;
    Sort_Airfields(game);
    EXPECT_EQ(target_rows(), (std::vector<int>{42, 43, 44}));
    Sort_Targets(game);
    EXPECT_EQ(target_rows(), (std::vector<int>{1, 2, 3}));

    gruppe(4, "Gone");
    game.Units[4].Departure_Turn = 4;
    gruppe(5, "Unused");
    game.Units[5].In_Use = 0;
    gruppe(31, "Squadron");  // outside the German range
    game.First_Side_Unit = 1;
    game.Last_Side_Unit = 30;
    Sort_Units(game);
    EXPECT_EQ(unit_rows(), (std::vector<int>{1, 2, 3}));
}

// The exchange sort: equal keys can change places, as the game's own sort does.
TEST_F(InfoLists, TheExchangeSortMovesEqualKeysPastEachOther) {
    airfield(42, "A", 100, 1);
    airfield(43, "B", 100, 1);
    airfield(44, "C", 100, 2);
    game.Info_Sort_Column = 16;  // Occupied, descending
    Sort_Airfields(game);
    EXPECT_EQ(target_rows(), (std::vector<int>{44, 43, 42}));

    // Status ascending: the most damaged first.
    airfield(42, "A", 90);
    airfield(43, "B", 40);
    airfield(44, "C", 100);
    game.Info_Sort_Column = 15;
    Sort_Airfields(game);
    EXPECT_EQ(target_rows(), (std::vector<int>{43, 42, 44}));

    // F/NF: the aircraft in repair over the four groups, most first.
    game.Units[1].AC_In_Repair[1] = 1;
    game.Units[2].AC_In_Repair[3] = 2;
    game.Units[2].AC_In_Repair[4] = 2;
    game.Units[3].AC_In_Repair[2] = 3;
    game.First_Side_Unit = 1;
    game.Last_Side_Unit = 30;
    game.Info_Sort_Column = 2;
    Sort_Units(game);
    EXPECT_EQ(unit_rows(), (std::vector<int>{2, 3, 1}));
}

// Header ranges in twips at their edges: the column, the mask and the click sound.
TEST_F(InfoLists, HeaderRangesAtTheirEdges) {
    const struct {
        const char* what;
        int kind, side, current;
        double x;
        int column;
        const char* mask;  // nullptr: the mask stays
        bool sound;
    } cases[] = {
        {"airfield name's last twip", core::kInfoAirfields, 2, 16, 1244, 14, "Airfield", true},
        {"status's first twip", core::kInfoAirfields, 2, 14, 1245, 15, "Status (%)", true},
        {"gap after status", core::kInfoAirfields, 2, 15, 2266, 15, nullptr, true},
        {"gap's end", core::kInfoAirfields, 2, 15, 2430, 15, nullptr, true},
        {"occupied, sounding", core::kInfoAirfields, 2, 14, 3999, 16, "Occupied", true},
        {"occupied at 4000, silent", core::kInfoAirfields, 2, 14, 4000, 16, "Occupied", false},
        {"beyond the airfield header", core::kInfoAirfields, 2, 15, 4001, 15, nullptr, false},
        {"flak points at 5145", core::kInfoCities, 2, 10, 5145, 13, "Flak Pts", true},
        {"flak points at 5146, silent", core::kInfoCities, 2, 10, 5146, 13, "Flak Pts", false},
        {"size", core::kInfoCities, 2, 10, 1101, 11, "Size (acres)", true},
        {"unit name", core::kInfoUnits, 1, 4, 0, 0, "Unit Name", true},
        {"F/NF", core::kInfoUnits, 1, 0, 2176, 2, " F/NF ", true},
        {"status's last twip", core::kInfoUnits, 1, 0, 9555, 8, " Status", true},
        {"right of the last column", core::kInfoUnits, 1, 4, 9556, 100, nullptr, false},
        {"airfield, German", core::kInfoUnits, 2, 4, 7126, 7, " Airfield", true},
        {"airfield, British: nothing", core::kInfoUnits, 1, 4, 7126, 4, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Header_Click click = Header_Click_Of(c.kind, c.side, c.current, c.x);
        EXPECT_EQ(click.Column, c.column);
        EXPECT_EQ(click.Sound, c.sound);
        ASSERT_EQ(click.Mask.has_value(), c.mask != nullptr);
        if (c.mask) {
            EXPECT_EQ(click.Mask->Caption, c.mask);
        }
    }
    EXPECT_EQ(Header_Click_Of(core::kInfoAirfields, 2, 14, 4000).Mask->Left, 189);
}

// The header click re-sorts and redraws; a click right of the unit columns goes back to unit
// order, silently.
TEST_F(InfoLists, AHeaderClickSortsAndRedraws) {
    game.Info_List_Kind = core::kInfoUnits;
    View_Info(game);
    game.Units[3].Morale = 90;
    game.Units[1].Morale = 50;
    lblHeader_MouseDown(game, 4066);
    EXPECT_EQ(game.Info_Sort_Column, 4);
    EXPECT_EQ(unit_rows(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(h.recorder.of("show_info_mask").back(), " Morale");

    const std::size_t before = sounds();
    lblHeader_MouseDown(game, 9556);
    EXPECT_EQ(game.Info_Sort_Column, kSortUnitNumber);
    EXPECT_EQ(unit_rows(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(h.recorder.of("show_info_mask").back(), "-");
    EXPECT_EQ(sounds(), before);
    lblHeader_MouseDown(game, 9555);
    EXPECT_EQ(sounds(), before + 1);
}

// The selected location's row, else the last; an empty list selects nothing and changes no
// panel.
TEST_F(InfoLists, ALocationListSelectsTheSelectedTargetOrTheLastRow) {
    game.Info_List_Kind = core::kInfoAirfields;
    game.Selected_Target = 43;
    View_Info(game);
    EXPECT_EQ(last_list().Header, kAirfieldHeader);
    EXPECT_EQ(last_list().Lines.size(), 3u);
    EXPECT_EQ(last_list().Selected_Row, 2);
    EXPECT_EQ(last_list().Mask, (core::Info_Mask{"Airfield", 3}));
    EXPECT_EQ(last_list().Repair_Enabled, false);  // no German command points

    game.Selected_Target = 1;
    View_Info(game);
    EXPECT_EQ(last_list().Selected_Row, 3);

    for (int t : {42, 43, 44}) game.Targets[t].Kind = core::kKindNone;
    h.recorder.calls.clear();
    View_Info(game);
    EXPECT_EQ(last_list().Selected_Row, 0);
    EXPECT_TRUE(h.recorder.of("show_target_panel").empty());

    game.Info_List_Kind = core::kInfoCities;
    game.Selected_Target = 2;
    game.Flak_Reserves = 7;
    View_Info(game);
    EXPECT_EQ(last_list().Selected_Row, 2);
    ASSERT_TRUE(last_list().Flak.has_value());
    EXPECT_EQ(last_list().Flak->lblFlak, "City Flak Points:  3");
    EXPECT_EQ(last_list().Flak->LblFlakR, "Flak Reserves:  7");
}

// A click maps its row back through the window's own table: the computer opponent refilling
// the shared tables in the night, names cut to 18 characters and names two locations share all
// leave the clicked row's record selected.
TEST_F(InfoLists, AClickSelectsTheRowsRecordByNumber) {
    airfield(43, "ABCDEFGHIJKLMNOPQRST");
    airfield(44, "ABCDEFGHIJKLMNOPQRST");
    game.Info_List_Kind = core::kInfoAirfields;
    game.Selected_Target = 42;
    View_Info(game);
    game.Target_List_Ids.fill(77);
    game.Unit_List_Ids.fill(9);

    lstInfo_MouseUp(game, 2);
    EXPECT_EQ(game.Selected_Target, 44);
    lstInfo_MouseUp(game, 1);
    EXPECT_EQ(game.Selected_Target, 43);
    lstInfo_MouseUp(game, -1);
    EXPECT_EQ(game.Selected_Target, 43);

    game.Info_List_Kind = core::kInfoUnits;
    View_Info(game);
    game.Unit_List_Ids.fill(9);
    lstInfo_MouseUp(game, 1);
    EXPECT_EQ(game.Current_Unit, 2);
    EXPECT_EQ(game.Info_List_Row, 2);
    EXPECT_EQ(h.recorder.of("set_developer_title").back(), " 2// 2");
    // No row selected: the first.
    lstInfo_MouseUp(game, -1);
    EXPECT_EQ(game.Current_Unit, 1);
}

// Opening the unit list and clicking a unit row each pick the unit's first Staffel (the row as a
// left press on its picture does): the replacement orders then act on that group of the unit
// shown, not on a group of the unit shown before, and the airplane panel closes.
TEST_F(InfoLists, TheUnitListAndAUnitRowPickTheFirstStaffel) {
    game.Units[1].AC_Type[1] = 23;
    game.Units[2].AC_Type[1] = 38;
    game.Units[2].AC_Type[3] = 39;
    game.Current_Staffel = 3;
    game.Selected_Aircraft_Type = 39;
    game.Info_List_Kind = core::kInfoUnits;
    View_Info(game);
    EXPECT_EQ(game.Current_Unit, 1);
    EXPECT_EQ(game.Current_Staffel, 1);
    EXPECT_EQ(game.Selected_Aircraft_Type, 23);

    // The tester picks the third Staffel of the unit shown, then clicks another row.
    game.Current_Staffel = 3;
    game.Selected_Aircraft_Type = 39;
    h.recorder.calls.clear();
    lstInfo_MouseUp(game, 1);
    EXPECT_EQ(game.Current_Unit, 2);
    EXPECT_EQ(game.Current_Staffel, 1);
    EXPECT_EQ(game.Selected_Aircraft_Type, 38);
    EXPECT_EQ(h.recorder.of("frame_staffel"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(h.recorder.of("hide_plane_data").size(), 1u);
}

TEST_F(InfoLists, TheUnitListOpensOnTheSidesFirstUnit) {
    game.Units[2].Morale = 80;
    game.Units[2].Experience = 50;
    game.Info_List_Kind = core::kInfoUnits;
    View_Info(game);
    EXPECT_EQ(game.Current_Unit, 1);
    EXPECT_EQ(game.First_Side_Unit, 1);
    EXPECT_EQ(game.Last_Side_Unit, 30);
    EXPECT_EQ(game.Units[2].Readiness, 40);
    EXPECT_EQ(last_list().Header, kUnitHeader);
    EXPECT_EQ(last_list().Lines.size(), 3u);
    EXPECT_EQ(last_list().Selected_Row, 1);
    EXPECT_FALSE(game.Unit_List_Resort);
    EXPECT_EQ(h.recorder.of("lay_out_unit_window"), (std::vector<std::string>{"2"}));
    // The German player chooses among the free airfields.
    ASSERT_FALSE(h.recorder.airfield_choices.empty());
    EXPECT_EQ(h.recorder.airfield_choices.back().Names,
              (std::vector<std::string>{"Airfield 42", "Airfield 43", "Airfield 44"}));

    game.Player_Side = core::kBritish;
    View_Info(game);
    EXPECT_EQ(game.Current_Unit, 31);
    EXPECT_EQ(game.Last_Side_Unit, kLastBritishListed);
    EXPECT_EQ(last_list().Selected_Row, 0);
    EXPECT_EQ(h.recorder.airfield_choices.back(), (core::Airfield_Choices{{}, false, "England"}));
}

// The German player must leave a Gruppe on Alert while one could be; a list of Gruppen that are
// all committed, recovering, returning or readying closes.
TEST_F(InfoLists, TheGermanUnitListClosesUnlessAGruppeCouldStandOnAlert) {
    using S = core::Unit_Status;
    const struct {
        const char* what;
        int side;
        std::vector<int> statuses;
        bool closable;
    } cases[] = {
        {"one on Alert", 2, {S::kStatusTraining, S::kStatusAlert, S::kStatusRest}, true},
        {"none on Alert, one training", 2, {S::kStatusCommitted, S::kStatusTraining}, false},
        {"all resting", 2, {S::kStatusRest, S::kStatusRest}, false},
        {"all busy elsewhere",
         2,
         {S::kStatusRecovery, S::kStatusCommitted, S::kStatusReturning, S::kStatusReadying},
         true},
        {"British", 1, {S::kStatusRest}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Info_List_Kind = core::kInfoUnits;
        game.Unit_List_Count = static_cast<int16_t>(c.statuses.size());
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            const int unit = static_cast<int>(i) + 1;
            gruppe(unit, "G", c.statuses[i]);
            game.Info_Unit_Ids[unit] = static_cast<int16_t>(unit);
        }
        EXPECT_EQ(Unit_List_Closable(game), c.closable);
    }
}

TEST_F(InfoLists, TheUnitCommandPanelsButtons) {
    game.Week_Events[4].Kind = 3;
    game.Week_Events[5].Kind = 7;
    game.Targets[42].Name = "Venlo";
    const struct {
        const char* what;
        int side, status, week, event, airfield;
        const char* status_text;
        const char* airfield_text;
        bool buttons, refit;
    } cases[] = {
        {"alert", 2, 0, 44, 0, 42, "Alert", "Venlo               ", true, true},
        {"after week 44", 2, 0, 45, 0, 42, "Alert", "Venlo               ", false, false},
        {"recovery", 2, 4, 10, 0, 0, "Recovery", "None", false, false},
        {"returning counts as usable", 2, 5, 10, 0, 0, "Returning to Base", "None", true, true},
        {"readying counts as usable", 2, 6, 10, 0, 0, "Readying Aircraft", "None", true, true},
        {"British under event kind 3", 1, 1, 10, 4, 0, "Training", "None", true, false},
        {"German under event kind 3", 2, 1, 10, 4, 0, "Training", "None", true, true},
        {"German under event kind 7", 2, 2, 10, 5, 0, "Rest", "None", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Current_Event = static_cast<int16_t>(c.event);
        game.Units[1].Status = static_cast<int16_t>(c.status);
        game.Units[1].Airfield = static_cast<int16_t>(c.airfield);
        EXPECT_EQ(Unit_Orders_Of(game, 1),
                  (core::Unit_Orders_Display{c.status_text, c.airfield_text, c.buttons, c.refit}));
    }
    airfield(43, "Taken", 100, 2);
    EXPECT_EQ(Free_Airfields(game), (std::vector<std::string>{"Venlo", "Airfield 44"}));
}

TEST_F(InfoLists, AnInterceptorLineSelectsItsGruppe) {
    game.Missions[3].Target_Mission = 33;
    game.Missions[1].Target_Mission = 33;
    game.Missions[2].Target_Mission = 34;
    EXPECT_EQ(Interceptor_Units(game, 33), (std::vector<int>{1, 3}));
    lstInterceptors_Click(game, 3);
    EXPECT_EQ(game.Current_Unit, 3);
    lstInterceptors_Click(game, 0);
    EXPECT_EQ(game.Current_Unit, 3);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
