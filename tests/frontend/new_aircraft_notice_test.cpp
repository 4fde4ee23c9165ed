// The new-aircraft notice: the types of the player's side entering service in a week, in code
// order and only among codes 1..52; the notice shown only when there is one, on the side's
// colours and sound, closed by its close box; and the production models by week.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/window_picture.h"
#include "campaign/new_aircraft.h"
#include "core/game.h"
#include "frontend/frm_n_aircraft.h"
#include "frontend_fixture.h"
#include "platform/render/bitmap.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::Window_Picture;

namespace render = platform::render;
using platform::audio::AudioCallKind;
using Names = std::vector<std::string>;

// A table in which week 5 brings two British types (codes 3 and 7, listed in that order even
// though 7 is set first), one German type, and types outside 1..52 that are never announced.
void Fill_Types(core::GameState& state) {
    for (int code = 0; code <= 75; ++code) state.Aircraft_Types[code] = core::Aircraft_Type{};
    const struct {
        int code, side, week;
        const char* name;
    } types[] = {
        {7, 1, 5, "Mosquito NF.II"},   {3, 1, 5, "  Lancaster II   "}, {9, 2, 5, "Ju 88G-1"},
        {52, 1, 5, "Beaufighter VIf"}, {53, 1, 5, "Fortress II"},      {0, 1, 5, "Blenheim"},
        {60, 2, 5, "Ta 154A-1"},       {11, 1, 6, "Halifax III"},      {12, 2, 1, "Do 217N-1"},
    };
    for (const auto& t : types) {
        core::Aircraft_Type& type = state.Aircraft_Types[t.code];
        type.Name = t.name;
        type.Side = static_cast<int16_t>(t.side);
        type.Available_Turn = static_cast<int16_t>(t.week);
    }
}

TEST(NewAircraftNames, TypesOfTheSideAndWeekInCodeOrderWithinTheAnnouncedCodes) {
    core::GameState state;
    Fill_Types(state);
    const struct {
        int week, side;
        Names names;
    } cases[] = {
        {5, 1, {"Lancaster II", "Mosquito NF.II", "Beaufighter VIf"}},
        {5, 2, {"Ju 88G-1"}},
        {6, 1, {"Halifax III"}},
        {6, 2, {}},
        {1, 2, {"Do 217N-1"}},
        {5, 3, {}},
        {0, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(campaign::New_Aircraft_Names(state, c.week, c.side), c.names)
            << "week " << c.week << " side " << c.side;
    }
}

TEST(NewAircraftModels, ProductionModelsChangeAtTheirWeeks) {
    const struct {
        int week;
        std::array<int, 6> models;
    } cases[] = {
        {1, {12, 26, 34, 38, 47, 49}},  {3, {12, 26, 34, 38, 47, 49}},
        {4, {14, 26, 34, 38, 47, 49}},  {5, {14, 26, 34, 38, 47, 49}},
        {6, {14, 29, 34, 38, 47, 49}},  {9, {14, 29, 34, 38, 47, 49}},
        {10, {14, 30, 34, 39, 47, 49}}, {14, {14, 30, 34, 39, 47, 49}},
        {15, {14, 31, 34, 39, 47, 49}}, {22, {14, 31, 34, 39, 47, 49}},
        {23, {14, 31, 36, 39, 47, 49}}, {24, {14, 31, 36, 39, 48, 50}},
        {27, {14, 31, 36, 39, 48, 50}}, {28, {14, 31, 36, 42, 48, 50}},
        {35, {14, 31, 36, 42, 48, 50}}, {36, {14, 31, 37, 42, 48, 50}},
        {44, {14, 31, 37, 42, 48, 50}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(campaign::Current_Models_For_Week(c.week), c.models) << "week " << c.week;
    }
}

class NewAircraftNoticeTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        Fill_Types(game);
        game.Current_Week = 5;
    }
    bool sound_file_played(const std::string& name) {
        for (const auto& call : device.calls_of(AudioCallKind::Replace)) {
            if (call.path.filename() == name + ".wav") return true;
        }
        return false;
    }
};

TEST_F(NewAircraftNoticeTest, NoticeListsTheWeeksTypesOnTheSidesLookAndWaitsForItsCloseBox) {
    const struct {
        int side;
        Names names;
        render::Color strip;
        const char* sound;
    } cases[] = {
        {1, {"Lancaster II", "Mosquito NF.II", "Beaufighter VIf"}, kBritishTitleBack, "32"},
        {2, {"Ju 88G-1"}, kGermanTitleBack, "31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Current_Models[1] = 0;
        device.clear_calls();
        bool shown = false;
        // The side's sound is reloaded and given its moment before the notice is filled.
        driver.advance(1500);
        driver.call([&] {
            frmNAircraft* notice = app.loaded<frmNAircraft>();
            ASSERT_NE(notice, nullptr);
            shown = true;
            EXPECT_TRUE(notice->is_modal());
            EXPECT_EQ(notice->Width(), 4380);
            EXPECT_EQ(notice->Height(), 1545);
            EXPECT_EQ(notice->lblTopic.Caption(), "  New Aircraft Aircraft Type");
            EXPECT_EQ(notice->lblTopic.BackColor(), c.strip);
            EXPECT_EQ(notice->lblMsg.Caption(), "The following new aircraft type is available:");
            Names listed;
            for (int i = 0; i < notice->List1.ListCount(); ++i)
                listed.push_back(notice->List1.List(i));
            EXPECT_EQ(listed, c.names);
            EXPECT_EQ(notice->ShpWindow2.Width(), 292 - 4);
            EXPECT_EQ(notice->ShpWindow2.Height(), 103 - 17);
            EXPECT_TRUE(sound_file_played(c.sound));
            // The release alone does not close it: the click does.
            driver.press(notice->picExit);
            driver.call([&] { EXPECT_NE(app.loaded<frmNAircraft>(), nullptr); });
            driver.release(notice->picExit);
        });
        campaign::New_Aircraft(game);
        EXPECT_TRUE(shown);
        EXPECT_EQ(app.loaded<frmNAircraft>(), nullptr);
        EXPECT_EQ(game.Current_Models[1], 14) << "the models are issued after the notice";
    }
}

TEST_F(NewAircraftNoticeTest, WeekWithoutTypesOfThePlayersSideShowsNothing) {
    game.Current_Week = 6;
    game.Player_Side = 2;
    campaign::New_Aircraft(game);  // a notice would wait for ever here
    EXPECT_EQ(app.loaded<frmNAircraft>(), nullptr);
    EXPECT_EQ(game.Current_Models[2], 29);
}

TEST_F(NewAircraftNoticeTest, Picture) {
    game.Player_Side = 1;
    driver.advance(1500);
    driver.call([&] {
        frmNAircraft* notice = app.loaded<frmNAircraft>();
        ASSERT_NE(notice, nullptr);
        const auto shot = Window_Picture(app, *notice, "new-aircraft");
        EXPECT_EQ(shot.pixel(8 + 3, 8 + 7), kBritishTitleBack);
        driver.click(notice->picExit);
    });
    campaign::New_Aircraft(game);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
