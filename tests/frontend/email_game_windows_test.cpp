// A game by e-mail between two computers, played through the real windows by clicks and keys
// alone, as two players do who have only the README: each computer its own program on the
// headless window system with a data folder of its own, the turn files carried from one
// "Saved Games" folder to the other as mail carries them. Two whole rounds: the RAF's new game
// and raid, the Luftwaffe's load, order and night, the RAF's play-back, and the week-2 planning
// phase on both sides with every planning button; the second round ends in week 3's British
// planning. After each exchange both computers agree on what the turn file carried.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/game_harness.h"
#include "campaign/victory.h"
#include "core/game.h"
#include "core/info_window.h"
#include "core/numbers.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_report.h"
#include "frontend/frm_settings.h"
#include "panels/frm_qrvcp.h"
#include "panels/main_window/frm_qrv.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using panels::frmQRV;
using platform::backend::HeadlessDriver;

constexpr const char* kBritishPassword = "Lancaster";
constexpr const char* kGermanPassword = "Himmelbett";

// The planning buttons (imgPButton), the main window's close boxes (imgExit) and its zoom button.
constexpr int kWeatherButton = 0, kTargetsButton = 1, kPlanRaidButton = 2, kAirfieldsButton = 3,
              kCampaignStatusButton = 4, kUnitStatusButton = 5, kExitPlanningButton = 6,
              kResearchButton = 7;
constexpr int kExitRaidPlanner = 6, kCloseInfo = 11, kCloseCampaignStatus = 12;
constexpr int kZoomButton = 2;
// A night is at most 97 pulses of 8 ticks of a second each.
constexpr int64_t kLongestNightMs = 97 * 8 * 1000;

// What both computers must agree on after a turn file has gone from one to the other.
struct Carried {
    int week = 0;
    int day = 0;
    std::string month;
    std::string sunset, sunrise;
    // The sun times as the operations panel shows them.
    std::string sunset_label, sunrise_label;
    int victory_points = 0, penalty_points = 0, german_bonus_points = 0;
    int32_t british_sorties = 0, british_losses = 0, german_losses = 0, area_destroyed = 0;
    std::vector<core::Raid_Result> raid_results;
};

// One player's computer: the program started on the headless window system with a data folder
// of its own, driven by clicks at the places of the controls.
class Computer : public test_support::GameHarness {
public:
    explicit Computer(const std::string& tag) : GameHarness(options(tag)) {}

    static test_support::HarnessOptions options(const std::string& tag) {
        test_support::HarnessOptions o = test_support::no_data_folder();
        o.tag = tag;
        return o;
    }

    // Known once the program has started and found its data folder.
    fs::path saved_games() const {
        EXPECT_FALSE(game.data_folder().empty()) << "the program has not started";
        return game.data_folder() / "Saved Games";
    }
    frmQRV& window() { return *main_window(); }

    // True when a press at the control's centre reaches the control itself, nothing over it.
    bool in_front(const ui::Control& c) {
        const platform::render::Point p = HeadlessDriver::centre(c);
        return app.control_at(p.x, p.y) == &c;
    }

    // What the game holds now; the victory points as they stand in week `scored_week` (they
    // grow with the weeks completed, and the British computer has turned the week already).
    Carried carried(int scored_week = 0) {
        Carried c;
        c.week = game.Current_Week;
        c.day = game.Game_Day;
        c.month = game.Game_Month;
        c.sunset = game.Sunset_Time;
        c.sunrise = game.Sunrise_Time;
        c.sunset_label = window().lblSunset.Caption();
        c.sunrise_label = window().lblSunrise.Caption();
        core::GameState scored = game.state();
        if (scored_week > 0) scored.Current_Week = static_cast<int16_t>(scored_week);
        c.victory_points = campaign::Victory_Points_Of(scored);
        c.penalty_points = game.Penalty_Points;
        c.german_bonus_points = game.German_Bonus_Points;
        c.british_sorties = game.British_Sorties;
        c.british_losses = game.British_Losses;
        c.german_losses = game.German_Losses;
        c.area_destroyed = game.Area_Destroyed;
        for (int i = 1; i <= game.Raid_Result_Count; ++i) {
            c.raid_results.push_back(game.Raid_Results[static_cast<std::size_t>(i)]);
        }
        return c;
    }

    // Runs `then` once a window of type W is up: a few passes of the loop, each `step_ms` of
    // the clock, at most `passes` of them.
    template <class W>
    void when_up(std::function<void(W&)> then, int passes = 400, int64_t step_ms = 5) {
        driver.call([this, then, passes, step_ms] {
            W* w = app.loaded<W>();
            if ((w == nullptr || !w->Visible()) && passes > 0) {
                driver.advance(step_ms);
                when_up<W>(then, passes - 1, step_ms);
                return;
            }
            ASSERT_NE(w, nullptr) << "a window the player waits for did not come up";
            then(*w);
        });
    }

    // Once the load dialog is up: `name` picked in its list, `password` typed, OK.
    void queue_load(const std::string& name, const std::string& password) {
        when_up<frmQRVFile>([this, name, password](frmQRVFile& dialog) {
            int row = 0;
            while (row < dialog.File1.ListCount() && dialog.File1.List(row) != name) ++row;
            ASSERT_LT(row, dialog.File1.ListCount()) << name << " is not listed";
            dialog.File1.TopIndex(row);
            const int y = 2 + (row - dialog.File1.TopIndex()) * dialog.File1.row_height() + 3;
            driver.click_at(dialog.File1, 10, y);
            if (!password.empty()) {
                driver.click(dialog.txtPassW);
                driver.type(password);
            }
            driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
        });
    }
    // Once the save dialog is up (at most `passes` steps of `step_ms`): `name` and `password`
    // typed, OK. `before` runs first, on the game as the dialog found it.
    void queue_save(const std::string& name, const std::string& password,
                    std::function<void()> before = {}, int passes = 400, int64_t step_ms = 5) {
        when_up<frmQRVFile>(
            [this, name, password, before](frmQRVFile& dialog) {
                if (before) before();
                driver.click(dialog.txtFileName);
                driver.type(name);
                driver.click(dialog.txtPassW);
                driver.type(password);
                driver.click(dialog.imgAnswer[frmQRVFile::kOK]);
            },
            passes, step_ms);
    }
    void queue_settings_ok() {
        when_up<frmGLevel>([this](frmGLevel& settings) { driver.click(settings.imgButton[0]); });
    }
    // Once the question box is up, its button `button`; the question is kept in `answered`.
    // `before` runs while the box is up, `then` once it has gone.
    void queue_answer_button(int button, std::function<void()> then = {},
                             std::function<void()> before = {}) {
        when_up<frmAnswer>([this, button, then, before](frmAnswer& box) {
            answered.push_back(game.Answer_Text);
            if (before) before();
            driver.click(box.imgButton[button]);
            if (then) {
                driver.advance(500);
                driver.call(then);
            }
        });
    }
    // Plays what is queued, then lets the game settle.
    void settle(int64_t ms = 200) {
        driver.run();
        driver.run_for(ms);
    }
    // The clock run, a second at a time without drawing, until `done`, at most `ms`.
    void run_until(const std::function<bool()>& done, int64_t ms) {
        StateOnlyRuns state_only(*this);
        for (int64_t ran = 0; ran < ms && !done(); ran += 1000) run_for(1000);
    }

    // The set-up menu up again after a turn: closes what stands over it (the notice of a refused
    // file would, and the German player's war diary does) and returns it.
    frmPlayerSide& back_at_setup_menu() {
        if (frmQRVReport* diary = app.loaded<frmQRVReport>(); diary && diary->Visible()) {
            click(diary->imgExit[0]);
        }
        frmPlayerSide* menu = app.loaded<frmPlayerSide>();
        EXPECT_NE(menu, nullptr) << "the set-up menu is not back";
        return *menu;
    }

    // Closes the notice of the units arriving this week when it is up.
    void close_unit_notice() {
        if (frmAMessage* notice = app.loaded<frmAMessage>(); notice && notice->Visible()) {
            click(notice->picExit);
        }
    }

    // The planning phase as it opens from week 2 on: the week's command points report in front,
    // the planning panel disabled under it until its close box, then enabled.
    void close_command_points_report() {
        close_unit_notice();
        frmQRV& w = window();
        ASSERT_TRUE(w.picInfo.shown_on_screen()) << "no command points report";
        EXPECT_EQ(game.Info_List_Kind, core::kInfoCommandPoints);
        EXPECT_TRUE(w.picCPoints.shown_on_screen());
        EXPECT_FALSE(w.picPlanning.Enabled()) << "the panel is enabled under the report";
        ASSERT_TRUE(in_front(w.imgExit[kCloseInfo])) << "the report's close box is covered";
        click_past_notices(w.imgExit[kCloseInfo]);
        EXPECT_FALSE(w.picInfo.Visible()) << "the report stays up";
        EXPECT_TRUE(w.picPlanning.shown_on_screen());
        EXPECT_TRUE(w.picPlanning.Enabled()) << "the planning panel stays disabled";
    }

    // A planning button, pressed where it is shown, opens what it opens; its close box closes
    // it, and the planning panel is back.
    void expect_planning_buttons(bool british) {
        frmQRV& w = window();
        const auto press = [&](int button) {
            SCOPED_TRACE("planning button " + std::to_string(button));
            EXPECT_TRUE(in_front(w.imgPButton[button])) << "the button is covered";
            click_past_notices(w.imgPButton[button]);
        };
        const auto close_info = [&] {
            ASSERT_TRUE(in_front(w.imgExit[kCloseInfo])) << "the close box is covered";
            click_past_notices(w.imgExit[kCloseInfo]);
            EXPECT_FALSE(w.picInfo.Visible());
            EXPECT_TRUE(w.picPlanning.shown_on_screen() && w.picPlanning.Enabled());
        };

        press(kWeatherButton);
        EXPECT_TRUE(w.picIntel.shown_on_screen()) << "no weather forecast";
        EXPECT_EQ(w.lblHeader.Caption(), " Tonight's Forecast");
        close_info();

        press(kTargetsButton);
        EXPECT_EQ(game.Info_List_Kind, core::kInfoCities);
        EXPECT_TRUE(w.lstInfo.shown_on_screen() && w.lstInfo.ListCount() > 0) << "no city list";
        close_info();

        press(kAirfieldsButton);
        EXPECT_EQ(game.Info_List_Kind, core::kInfoAirfields);
        EXPECT_TRUE(w.lstInfo.shown_on_screen() && w.lstInfo.ListCount() > 0) << "no airfields";
        close_info();

        press(kUnitStatusButton);
        EXPECT_EQ(game.Info_List_Kind, core::kInfoUnits);
        EXPECT_TRUE(w.lstInfo.shown_on_screen() && w.lstInfo.ListCount() > 0) << "no unit list";
        close_info();

        press(kCampaignStatusButton);
        EXPECT_TRUE(w.picVStatus.shown_on_screen()) << "no campaign status";
        click(w.imgExit[kCloseCampaignStatus]);
        EXPECT_FALSE(w.picVStatus.Visible());

        // The research window is modal: its close box is queued before the press.
        bool research_shown = false;
        when_up<panels::frmQRVCP>([this, &research_shown](panels::frmQRVCP& research) {
            research_shown = true;
            driver.click(research.imgExit[panels::frmQRVCP::kCloseBox]);
        });
        EXPECT_TRUE(in_front(w.imgPButton[kResearchButton]));
        driver.click(w.imgPButton[kResearchButton]);
        settle(50);
        EXPECT_TRUE(research_shown) << "no research window";
        EXPECT_EQ(app.loaded<panels::frmQRVCP>(), nullptr);

        EXPECT_EQ(w.imgPButton[kPlanRaidButton].Enabled(), british);

        // The maps: the zoom button brings the full map, a press on the overview moves it, and
        // a city's icon on the map answers.
        click(w.imgMMenu[kZoomButton]);
        EXPECT_EQ(game.Map_Zoomed, 1);
        const float scroll_before = game.Map_Scroll_X;
        EXPECT_TRUE(in_front(w.picWorld)) << "the overview map is covered";
        driver.click_at(w.picWorld, w.picWorld.Width() - 10, w.picWorld.Height() - 10);
        run_for(50);
        EXPECT_NE(game.Map_Scroll_X, scroll_before) << "the overview map does not move the map";
        click(w.imgMMenu[kZoomButton]);
        EXPECT_EQ(game.Map_Zoomed, 0);
    }

    // In the raid planner: a Main Force raid on the `nth` city, its target pressed on the map,
    // two squadrons from the list, then the planner's close box.
    void plan_raid(int nth) {
        frmQRV& w = window();
        EXPECT_TRUE(in_front(w.imgPButton[kPlanRaidButton]));
        click(w.imgPButton[kPlanRaidButton]);
        ASSERT_TRUE(w.picBMission.shown_on_screen()) << "no raid planner";
        click(w.imgNewM);
        const int raid = game.Current_Mission;
        choose(w.CboMissionT, 0);
        // The first city from the `nth` on whose icon is not under another one's.
        int city = 0;
        const ui::Image* icon = nullptr;
        for (int n = nth; city == 0 && n < nth + 20; ++n) {
            const int candidate = test_support::Nth_Location(game, core::kKindCity, n);
            const ui::Image& shown = w.imgTarget[candidate].shown_on_screen()
                                         ? w.imgTarget[candidate]
                                         : w.imgTarget2[candidate];
            if (!in_front(shown)) continue;
            city = candidate;
            icon = &shown;
        }
        ASSERT_NE(icon, nullptr) << "no city's icon can be pressed";
        driver.click(*icon);
        run_for(50);
        ASSERT_EQ(game.Missions[raid].Target, city) << "the press on the city aims the raid";
        choose(w.lstAvailableU, 0);
        choose(w.lstAvailableU, 0);
        EXPECT_EQ(game.Missions[raid].Unit_Count, 2);
        click(w.imgExit[kExitRaidPlanner]);
        EXPECT_FALSE(w.picBMission.Visible());
        EXPECT_TRUE(w.picPlanning.shown_on_screen());
    }

    template <class List>
    void choose(List& list, int row) {
        driver.call([&list, row] { list.ListIndex(row); });
        settle(50);
    }
};

class EmailGameWindows : public ::testing::Test {
protected:
    Computer raf{"raf"};
    Computer njg{"njg"};

    // Mail: the turn file copied into the other computer's "Saved Games".
    static void mail(const fs::path& file, const fs::path& to_folder) {
        fs::create_directories(to_folder);
        fs::copy_file(file, to_folder / file.filename(), fs::copy_options::overwrite_existing);
    }

    // The British week `week`: (week 1) a new game, or (later) the planning phase after the
    // play-back; a raid planned, Exit Planning Phase, Yes and the save dialog with the password.
    // What the turn file carries.
    Carried british_turn(int week) {
        if (week == 1) {
            frmPlayerSide& m = raf.setup_menu();
            raf.click(m.imgPOption[core::kModeEmail]);
            raf.click(m.imgside[core::kBritish]);
            raf.click_and_accept_settings(m.imgNGame[0]);
        }
        EXPECT_EQ(raf.game.Current_Week, week);
        frmQRV& w = raf.window();
        EXPECT_TRUE(w.picPlanning.shown_on_screen() && w.picPlanning.Enabled());
        raf.plan_raid(2 * week);
        const Carried sent = raf.carried();

        EXPECT_TRUE(raf.in_front(w.imgPButton[kExitPlanningButton]));
        raf.driver.click(w.imgPButton[kExitPlanningButton]);
        raf.queue_answer_button(frmAnswer::kYes);
        raf.queue_save("Week" + std::to_string(week), kBritishPassword);
        raf.settle();
        EXPECT_EQ(raf.answered.back(), "Are you sure you want to quit the planning phase?");
        EXPECT_TRUE(fs::exists(raf.saved_games() / ("Week" + std::to_string(week) + ".raf")));
        EXPECT_NE(raf.app.loaded<frmPlayerSide>(), nullptr) << "no set-up menu after the turn";
        return sent;
    }

    // The German week: the turn file loaded with the side's password (none in week 1), the
    // scenario settings, (from week 2) the report and every planning button, Exit Planning
    // Phase, a Gruppe sent on patrol in the night, and the German turn file saved at its end.
    // What that turn file carries, and the date of the night as the German player saw it.
    Carried german_turn(int week, const Carried& sent, std::string& night_date) {
        const std::string raf_file = "Week" + std::to_string(week) + ".raf";
        frmPlayerSide& m = week == 1 ? njg.setup_menu() : njg.back_at_setup_menu();
        mail(raf.saved_games() / raf_file, njg.saved_games());
        njg.click(m.imgPOption[core::kModeEmail]);
        njg.driver.click(m.imgside[core::kGerman]);
        njg.queue_load(raf_file, week == 1 ? "" : kGermanPassword);
        njg.queue_settings_ok();
        njg.settle();
        EXPECT_EQ(njg.app.loaded<frmPlayerSide>(), nullptr) << "the set-up menu is still up";
        EXPECT_EQ(njg.game.Player_Side, core::kGerman);

        {
            SCOPED_TRACE("the British turn file on the German computer");
            expect_same(njg.carried(), sent, true);
        }
        frmQRV& w = njg.window();
        if (week > 1) {
            njg.close_command_points_report();
            njg.expect_planning_buttons(false);
        } else {
            EXPECT_FALSE(w.picInfo.Visible()) << "week 1 has no command points report";
        }

        EXPECT_TRUE(njg.in_front(w.imgPButton[kExitPlanningButton]));
        njg.driver.click(w.imgPButton[kExitPlanningButton]);
        njg.queue_answer_button(frmAnswer::kYes);
        njg.settle();
        EXPECT_EQ(njg.game.Game_State, core::kStateNightRunning);
        night_date = core::Str(njg.game.Game_Day) + " " + njg.game.Game_Month;

        // The first Gruppe on patrol over the North Sea: S, then a press on the map.
        const int gruppe = njg.game.Current_Unit;
        njg.driver.key('S');
        njg.run_for(50);
        const ui::PictureBox& map = w.picMap2.shown_on_screen() ? w.picMap2 : w.picMap;
        njg.driver.click_at(map, 300, 220);
        njg.run_for(50);
        EXPECT_TRUE(core::kGermanUnits.contains(gruppe)) << "no Gruppe is selected";
        EXPECT_EQ(njg.game.Missions[gruppe].Order, core::kOrderPatrol) << "the order was not taken";

        // The night to its end, where the save dialog asks for the German turn file.
        Carried flown;
        njg.backend.look_away(true);
        njg.queue_save(
            "Week" + std::to_string(week), kGermanPassword,
            [&] {
                njg.backend.look_away(false);
                flown = njg.carried();
            },
            static_cast<int>(2 * kLongestNightMs / 1000), 1000);
        njg.settle();
        njg.backend.look_away(false);
        EXPECT_TRUE(fs::exists(njg.saved_games() / ("Week" + std::to_string(week) + ".njg")));
        EXPECT_NE(njg.app.loaded<frmPlayerSide>(), nullptr) << "no set-up menu after the turn";
        EXPECT_NE(njg.app.loaded<frmQRVReport>(), nullptr) << "no war diary after the night";
        return flown;
    }

    // The British computer loads the German turn file with its password, (from week 2) accepts
    // the scenario settings, answers the play-back notice and watches the night; the next week's
    // planning phase follows. The date of the night as the play-back shows it.
    std::string british_play_back(int week) {
        const std::string njg_file = "Week" + std::to_string(week) + ".njg";
        mail(njg.saved_games() / njg_file, raf.saved_games());
        frmPlayerSide& m = raf.back_at_setup_menu();
        raf.click(m.imgPOption[core::kModeEmail]);
        raf.click(m.imgside[core::kBritish]);
        raf.driver.click(m.imgNGame[1]);
        raf.queue_load(njg_file, kBritishPassword);
        if (week > 1) raf.queue_settings_ok();
        std::string night_date;
        // The clock the main window shows under the play-back notice, and the night's date the
        // play-back shows: the night's own start, not the morning after it.
        std::string clock_before;
        std::string date_shown;
        const auto shown_date = [this] {
            return raf.window().lblDay.Caption() + " " + raf.window().lblMonth.Caption();
        };
        raf.queue_answer_button(
            frmAnswer::kOK,
            [this, &night_date, &date_shown, shown_date] {
                night_date = core::Str(raf.game.Game_Day) + " " + raf.game.Game_Month;
                date_shown = shown_date();
            },
            [this, &clock_before, shown_date] {
                clock_before = raf.window().lblTime.Caption() + " " + shown_date();
            });
        raf.backend.look_away(true);
        raf.settle();
        raf.run_until([this, week] { return raf.game.Current_Week > week; }, 2 * kLongestNightMs);
        raf.backend.look_away(false);
        raf.run_for(500);
        EXPECT_EQ(raf.answered.back(), "Press OK when you are ready to play-back PBEM file.");
        EXPECT_EQ(clock_before, "1600 hrs " + date_shown) << "the clock before the play-back";
        EXPECT_EQ(raf.game.Current_Week, week + 1);
        EXPECT_EQ(raf.game.Game_State, core::kStatePlanning);
        EXPECT_FALSE(raf.game.Replaying_Turn);
        return night_date;
    }

    // Both computers agree on what a turn file carried; the date and the sun times only when
    // `same_week`, as after the British turn file.
    static void expect_same(const Carried& got, const Carried& want, bool same_week) {
        EXPECT_EQ(got.raid_results, want.raid_results) << "raid results differ";
        EXPECT_EQ(got.british_sorties, want.british_sorties);
        EXPECT_EQ(got.british_losses, want.british_losses);
        EXPECT_EQ(got.german_losses, want.german_losses);
        EXPECT_EQ(got.area_destroyed, want.area_destroyed);
        EXPECT_EQ(got.victory_points, want.victory_points);
        EXPECT_EQ(got.penalty_points, want.penalty_points);
        EXPECT_EQ(got.german_bonus_points, want.german_bonus_points);
        if (!same_week) return;
        EXPECT_EQ(got.week, want.week);
        EXPECT_EQ(got.day, want.day);
        EXPECT_EQ(got.month, want.month);
        EXPECT_EQ(got.sunset, want.sunset);
        EXPECT_EQ(got.sunrise, want.sunrise);
        EXPECT_EQ(got.sunset_label, want.sunset_label) << "the sun times shown differ";
        EXPECT_EQ(got.sunrise_label, want.sunrise_label) << "the sun times shown differ";
    }
};

TEST_F(EmailGameWindows, TwoRoundsOfTurnFilesWithEveryPlanningButtonFromWeekTwo) {
    for (int week = 1; week <= 2; ++week) {
        SCOPED_TRACE("round " + std::to_string(week));
        if (week > 1) {
            // The planning phase after a play-back is the one after a night played live.
            raf.close_command_points_report();
            raf.expect_planning_buttons(true);
        }
        const Carried sent = british_turn(week);
        ASSERT_FALSE(HasFatalFailure());
        std::string german_night;
        const Carried flown = german_turn(week, sent, german_night);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GT(flown.raid_results.size(), 0u) << "no raid flew";
        const std::string british_night = british_play_back(week);
        ASSERT_FALSE(HasFatalFailure());
        {
            SCOPED_TRACE("the German turn file on the British computer");
            expect_same(raf.carried(week), flown, false);
            // The British player is shown the night at the times and on the date it was flown.
            EXPECT_EQ(british_night, german_night);
        }
    }
    // Week 3's British planning phase opens as every other.
    EXPECT_EQ(raf.game.Current_Week, 3);
    raf.close_command_points_report();
    EXPECT_TRUE(raf.in_front(raf.window().imgPButton[kPlanRaidButton]));
}

// The RAF player quits the play-back with Quit This Game, Yes, at any moment of it, its very
// first included: the set-up menu comes back in front, and from it the same German turn file
// plays back once more to the next week's planning phase.
TEST_F(EmailGameWindows, QuittingThePlayBackAtAnyMomentBringsBackTheSetupMenu) {
    const Carried sent = british_turn(1);
    ASSERT_FALSE(HasFatalFailure());
    std::string german_night;
    german_turn(1, sent, german_night);
    ASSERT_FALSE(HasFatalFailure());
    mail(njg.saved_games() / "Week1.njg", raf.saved_games());

    constexpr int kQuitGameButton = 13;
    // Milliseconds of the play-back before the click on Quit This Game.
    for (const int64_t after_ms : {int64_t{0}, int64_t{300}, int64_t{1000}, int64_t{8000}}) {
        SCOPED_TRACE("quit after " + std::to_string(after_ms) + " ms");
        frmPlayerSide& m = raf.back_at_setup_menu();
        raf.click(m.imgPOption[core::kModeEmail]);
        raf.click(m.imgside[core::kBritish]);
        raf.driver.click(m.imgNGame[1]);
        raf.queue_load("Week1.njg", kBritishPassword);
        bool replaying = false;
        // The notice answered, the play-back runs `after_ms`, then Quit This Game and Yes.
        raf.queue_answer_button(frmAnswer::kOK, [this, after_ms, &replaying] {
            raf.driver.advance(after_ms);
            raf.driver.call([this, &replaying] {
                replaying = raf.game.Replaying_Turn;
                raf.driver.click(raf.window().imgMMenu[kQuitGameButton]);
            });
            raf.queue_answer_button(frmAnswer::kYes);
        });
        raf.settle(3000);
        EXPECT_TRUE(replaying) << "the play-back was not under way";
        ASSERT_FALSE(raf.answered.empty());
        EXPECT_EQ(raf.answered.back().rfind("Are you sure you want to quit this game?", 0), 0u)
            << raf.answered.back();
        frmPlayerSide* menu = raf.app.loaded<frmPlayerSide>();
        ASSERT_NE(menu, nullptr) << "no set-up menu after quitting the play-back";
        EXPECT_TRUE(menu->picGtype.shown_on_screen()) << "the set-up menu is not in front";
        EXPECT_TRUE(raf.in_front(menu->imgPOption[core::kModeEmail]));
        EXPECT_FALSE(raf.game.Replaying_Turn);
        EXPECT_EQ(raf.game.Current_Week, 1) << "the week was turned";
    }
    // The whole play-back from the menu that came back.
    const std::string british_night = british_play_back(1);
    EXPECT_EQ(british_night, german_night);
    EXPECT_EQ(raf.game.Current_Week, 2);
}

// The Luftwaffe player quits half-way through the night: the quit question says what that does
// to the week, and the same British turn file, loaded again, offers the night from its start and
// flies it, no planning between, to its turn file.
TEST_F(EmailGameWindows, ANightQuitHalfWayIsFlownAgainFromTheSameTurnFile) {
    british_turn(1);
    ASSERT_FALSE(HasFatalFailure());
    frmPlayerSide& m = njg.setup_menu();
    mail(raf.saved_games() / "Week1.raf", njg.saved_games());
    njg.click(m.imgPOption[core::kModeEmail]);
    njg.driver.click(m.imgside[core::kGerman]);
    njg.queue_load("Week1.raf", "");
    njg.queue_settings_ok();
    njg.settle();
    frmQRV& w = njg.window();
    njg.driver.click(w.imgPButton[kExitPlanningButton]);
    njg.queue_answer_button(frmAnswer::kYes);
    njg.settle();
    njg.run_for(3000);
    ASSERT_EQ(njg.game.Game_State, core::kStateNightRunning);

    // The program's end asks too, and says what quitting does to the week: the end button and
    // the window's close box, each answered No, and the night goes on.
    constexpr int kEndProgramBox = 1;
    const std::string ending =
        "Are you sure you want to quit Varnmoor?\r\nThe night of week 1 is not over: no turn "
        "file of it is saved. To fly it again from its start, load the British turn file of "
        "week 1 once more.";
    EXPECT_TRUE(njg.in_front(w.imgExit[kEndProgramBox])) << "the end button is covered";
    njg.driver.click(w.imgExit[kEndProgramBox]);
    njg.queue_answer_button(frmAnswer::kNo);
    njg.settle();
    njg.driver.close_window();
    njg.queue_answer_button(frmAnswer::kNo);
    njg.settle();
    ASSERT_GE(njg.answered.size(), 2u);
    EXPECT_EQ(njg.answered[njg.answered.size() - 2], ending) << "the end button";
    EXPECT_EQ(njg.answered.back(), ending) << "the close box";
    ASSERT_EQ(njg.game.Game_State, core::kStateNightRunning);

    // "Quit This Game" (main menu button 13), answered Yes.
    constexpr int kQuitGameButton = 13;
    njg.driver.click(w.imgMMenu[kQuitGameButton]);
    njg.queue_answer_button(frmAnswer::kYes);
    njg.settle(3000);
    ASSERT_FALSE(njg.answered.empty());
    EXPECT_NE(njg.answered.back().find("load the British turn file of week 1 once more"),
              std::string::npos)
        << njg.answered.back();
    EXPECT_FALSE(fs::exists(njg.saved_games() / "Week1.njg"));

    // The same turn file again: the offer, Yes, and the night runs at once.
    frmPlayerSide& again = njg.back_at_setup_menu();
    njg.click(again.imgPOption[core::kModeEmail]);
    njg.driver.click(again.imgside[core::kGerman]);
    njg.queue_load("Week1.raf", "");
    njg.queue_answer_button(frmAnswer::kYes);
    njg.settle();
    EXPECT_EQ(njg.answered.back().rfind("The night of week 1 was broken off", 0), 0u)
        << njg.answered.back();
    EXPECT_EQ(njg.app.loaded<frmPlayerSide>(), nullptr) << "the set-up menu is still up";
    EXPECT_EQ(njg.game.Game_State, core::kStateNightRunning);

    njg.backend.look_away(true);
    njg.queue_save("Week1", kGermanPassword, {}, static_cast<int>(2 * kLongestNightMs / 1000),
                   1000);
    njg.settle();
    njg.backend.look_away(false);
    EXPECT_TRUE(fs::exists(njg.saved_games() / "Week1.njg")) << "the night saved no turn file";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
