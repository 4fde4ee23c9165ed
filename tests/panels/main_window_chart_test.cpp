// The campaign chart of the main window emptied for a new campaign: every week's bomb marker and
// the projection marker off the chart, its drawing cleared; and a chart drawn for an earlier week
// than the last one shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/startup_test_fixture.h"
#include "campaign/weekly_stats.h"
#include "core/text.h"
#include "panels/logic/campaign_chart.h"
#include "panels/logic/mission_results.h"
#include "panels/main_window/results_panel.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
using panels::kOffScreen;
using testing_util::StartupTest;

class MainWindowChart : public StartupTest {
protected:
    frmQRV& laid_out() {
        game.Test_Level = 2;
        m_window = std::make_unique<frmQRV>(app, game, environment);
        m_window->Lay_Out_Main_Window();
        game.views().install(static_cast<MainWindowView&>(*m_window));
        return *m_window;
    }
    void TearDown() override {
        if (m_window) game.views().remove(static_cast<MainWindowView&>(*m_window));
    }

private:
    std::unique_ptr<frmQRV> m_window;
};

TEST_F(MainWindowChart, ResetChartTakesEveryMarkerOffTheChart) {
    frmQRV& w = laid_out();
    // A campaign under way: markers placed on the chart and its curves drawn.
    for (int week : kCampaignWeeks) w.imgBomb[week].Move(100 + week, 200);
    w.imgPBomb.Move(300, 200);
    w.picChart.Line(0, 0, 300, 200);
    ASSERT_GT(w.picChart.drawing_layer().used_tiles(), 0);

    campaign::Reset_Chart(game);

    for (int week : kCampaignWeeks) {
        SCOPED_TRACE(week);
        EXPECT_EQ(w.imgBomb[week].Left(), kOffScreen);
        EXPECT_EQ(w.imgBomb[week].Top(), kOffScreen);
    }
    EXPECT_EQ(w.imgPBomb.Left(), kOffScreen);
    EXPECT_EQ(w.imgPBomb.Top(), kOffScreen);
    EXPECT_EQ(w.picChart.drawing_layer().used_tiles(), 0);
}

// An earlier game loaded after a later one: the chart shows the weeks it has flown, and the
// later game's bomb markers and illumination figures are taken off it.
TEST_F(MainWindowChart, TheWeeksNotYetFlownShowNoMarkerOrFigure) {
    frmQRV& w = laid_out();
    for (int week : kCampaignWeeks) {
        w.imgBomb[week].Move(100 + week, 200);
        w.imgBomb[week].Visible(true);
        w.Label18[week].Move(100 + week, 400);
        w.Label18[week].Visible(true);
    }
    game.Current_Week = 5;

    panels::Apply_Campaign_Chart(w, panels::Campaign_Chart_Of(game));

    for (int week : kCampaignWeeks) {
        SCOPED_TRACE(week);
        const bool flown = week < 5;
        EXPECT_EQ(w.imgBomb[week].Visible(), flown);
        EXPECT_EQ(w.Label18[week].Visible(), flown);
        if (!flown) {
            EXPECT_EQ(w.imgBomb[week].Left(), kOffScreen);
            EXPECT_EQ(w.Label18[week].Left(), kOffScreen);
        }
    }
}

// A new game, or a week-1 game loaded, after a game that had flown some weeks: its Campaign
// Status shows none of the other game's illumination figures or markers.
TEST_F(MainWindowChart, WeekOneShowsNoneOfAnotherGamesWeeks) {
    frmQRV& w = laid_out();
    for (int week = 1; week <= 4; ++week) game.Campaign_Weeks[week].Illumination = 100;
    game.Current_Week = 5;
    panels::Mission_Results(game, 1);
    ASSERT_TRUE(w.Label18[1].Visible());
    ASSERT_EQ(w.Label18[1].Caption(), " 100");

    for (const char* how : {"a new game", "a week-1 game loaded"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "a new game") campaign::Reset_Chart(game);
        game.Current_Week = 1;
        panels::Mission_Results(game, 1);
        for (int week : kCampaignWeeks) {
            SCOPED_TRACE(week);
            EXPECT_FALSE(w.Label18[week].Visible() && w.Label18[week].Left() >= 0)
                << "the other game's illumination row is still on the chart";
            EXPECT_LT(w.imgBomb[week].Left(), 0);
        }
        EXPECT_LT(w.imgPBomb.Left(), 0);
        // The other game's weeks come back for the next one drawn.
        game.Current_Week = 5;
        panels::Mission_Results(game, 1);
        ASSERT_TRUE(w.Label18[1].Visible());
    }
}

// The illumination row: each week's figure, "100" as well, stands within its own week's column,
// so that two weeks' figures never read as one ("10040").
TEST_F(MainWindowChart, EachIlluminationFigureStandsInItsOwnColumn) {
    frmQRV& w = laid_out();
    for (int week : kCampaignWeeks) {
        game.Campaign_Weeks[week].Illumination = static_cast<int16_t>(week % 2 == 0 ? 100 : 40);
    }
    game.Current_Week = 45;
    panels::Apply_Campaign_Chart(w, panels::Campaign_Chart_Of(game));
    constexpr int kColumn = 15;
    for (int week = 1; week <= 44; ++week) {
        SCOPED_TRACE(week);
        platform::ui::Label& figure = w.Label18[week];
        ASSERT_TRUE(figure.Visible());
        const int column_left = panels::Week_X(week) - kColumn / 2 - 1;
        EXPECT_GE(figure.Left(), column_left);
        EXPECT_LE(figure.Left() + figure.Width(), column_left + kColumn + 1);
        // The digits, drawn centred, keep inside the column with a little room to spare.
        const int digits = app.fonts().measure(figure.Font(), core::Trim(figure.Caption())).w;
        EXPECT_LE(digits, figure.Width() - 1) << figure.Caption();
        EXPECT_EQ(figure.Alignment(), 2);
    }
}

// The latest week's tags stand each in its own scale column, wide enough for its figure and unit
// (on two lines when one is too wide), so that close values, as in the first weeks when every
// line starts near the bottom, never put one scale's tag over another's; the two loss rates,
// which share a column, stand one over the other when they are close or equal.
TEST_F(MainWindowChart, EachTagStandsWithinItsScaleColumnClearOfTheOthers) {
    struct Case {
        const char* name;
        int sorties, acres, points;
        float loss, night_loss;
    };
    const Case cases[] = {
        {"the RAF's first week", 34, 700, 34, 2.9F, 2.9F},
        {"the Luftwaffe's first week", 120, 435, 12, 4.1F, 4.1F},
        {"every scale at its top", 1725, 17250, 1725, 17.2F, 17.2F},
        {"nothing yet", 0, 0, 0, 0, 0},
        {"tonight's rate a little over the average", 200, 2000, 150, 1.4F, 1.7F},
        {"tonight's rate a little under the average", 200, 2000, 150, 3.1F, 2.9F},
    };
    frmQRV& w = laid_out();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Week_Stats& week = game.Campaign_Weeks[1];
        week.Sorties = static_cast<int16_t>(c.sorties);
        week.Area_Destroyed = c.acres;
        week.Victory_Points = static_cast<int16_t>(c.points);
        week.British_Loss_Rate = c.loss;
        week.Night_Loss_Rate = c.night_loss;
        game.Current_Week = 2;

        panels::Apply_Campaign_Chart(w, panels::Campaign_Chart_Of(game));

        std::vector<platform::render::Rect> placed;
        for (int tag : {0, 1, 2, 4, 5}) {
            SCOPED_TRACE(tag);
            platform::ui::Label& label = w.lblAAR[tag];
            ASSERT_TRUE(label.Visible());
            EXPECT_EQ(label.Width(), panels::kTagWidth);
            // Every line of the caption fits the tag.
            for (const std::string& line : label.lines()) {
                EXPECT_LE(app.fonts().measure(label.Font(), line).w, label.Width()) << line;
            }
            const platform::render::Rect r{label.Left(), label.Top(), label.Width(),
                                           label.Height()};
            for (const platform::render::Rect& other : placed) {
                EXPECT_TRUE(r.intersect(other).empty()) << label.Caption();
            }
            placed.push_back(r);
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
