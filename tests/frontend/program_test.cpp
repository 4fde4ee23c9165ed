// The program around the game: an error that escapes the event loop is logged, the game in
// memory is kept as "Recovery.btl", the player is told and the exit status is not 0; a start-up
// that fails ends the program with a non-zero status too.
#include "frontend/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/game_harness.h"
#include "../support/window_picture.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/save_game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "frontend/frm_answer.h"
#include "frontend_fixture.h"
#include "game/load_game.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;

// A window with a label to click and a timer, whose handlers each case makes fail.
class BreakingForm : public ui::Form {
public:
    explicit BreakingForm(ui::Application& app) : Form(app, "frmBreaking") {
        Move(0, 0, 200 * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel);
        lblBreak.Move(10, 10, 80, 20);
    }
    ui::Label& lblBreak = add<ui::Label>(*this, "lblBreak");
    ui::TimerControl& tmrBreak = add<ui::TimerControl>(*this, "tmrBreak");
};

class ProgramTest : public ::testing::Test, protected test_support::GameHarness {
protected:
    std::filesystem::path recovery_file() const {
        return folder.path() / "Saved Games" / kRecoveryFileName;
    }
    bool logged(const std::string& line) {
        const auto& lines = game.program_log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Runs the program on the breaking window; `arm` makes it fail once it is up.
    int run_breaking(const std::function<void(BreakingForm&)>& arm) {
        return Run_Program(
            game, app,
            [&] {
                BreakingForm& form = app.load<BreakingForm>();
                form.Show();
                arm(form);
            },
            plain_notice);
    }

    // Queued after a failure: reads the message box once it is up and presses its OK.
    void answer_the_box() {
        driver.call([this] {
            frmAnswer* box = app.loaded<frmAnswer>();
            ASSERT_NE(box, nullptr);
            box_text = box->lblMsg.Caption();
            test_support::Window_Picture(app, *box, "internal_error_box");
            driver.click(box->imgButton[frmAnswer::kOK]);
        });
    }

    std::optional<std::string> box_text;
    std::vector<std::string> plain;
    PlainNotice plain_notice = [this](const std::string& text) { plain.push_back(text); };
};

struct EscapeCase {
    const char* name;
    // Makes the window fail in the middle of a change to the game (week 17) and queues what
    // sets the failure off.
    std::function<void(BreakingForm&, core::Game&, platform::backend::HeadlessDriver&)> arm;
    std::string log_line;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

const EscapeCase kEscapeCases[] = {
    {"a click whose handler has a bug",
     [](BreakingForm& form, core::Game& game, platform::backend::HeadlessDriver& driver) {
         form.lblBreak.Click = [&game] {
             game.Current_Week = 17;
             throw std::logic_error("the list was empty");
         };
         driver.click(form.lblBreak);
     },
     " ...ERROR: Internal error: the list was empty"},
    {"a timer meeting a rule error outside any step",
     [](BreakingForm& form, core::Game& game, platform::backend::HeadlessDriver& driver) {
         form.tmrBreak.Timer = [&game] {
             ++game.Auto_Games_Played;
             game.Current_Week = 17;
             throw core::IndexOutOfRange(46, 1, 45);
         };
         form.tmrBreak.Interval(100);
         form.tmrBreak.Enabled(true);
         driver.advance(250);
     },
     " ...ERROR: Internal error: index 46 outside 1..45"},
    {"a click throwing what is no exception class",
     [](BreakingForm& form, core::Game& game, platform::backend::HeadlessDriver& driver) {
         form.lblBreak.Click = [&game] {
             game.Current_Week = 17;
             throw 7;
         };
         driver.click(form.lblBreak);
     },
     " ...ERROR: Internal error: an exception of unknown type"},
};

class EscapedErrorTest : public ProgramTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapedErrorTest, IsLoggedTheGameKeptThePlayerToldAndTheStatusNotZero) {
    const EscapeCase& c = GetParam();
    const int status = run_breaking([&](BreakingForm& form) {
        c.arm(form, game, driver);
        answer_the_box();
    });

    EXPECT_EQ(status, kExitInternalError);
    EXPECT_TRUE(logged(c.log_line));
    EXPECT_TRUE(logged("Game saved as " + recovery_file().string()));
    ASSERT_TRUE(box_text.has_value()) << "the player saw no message box";
    EXPECT_EQ(*box_text,
              "Varnmoor met an internal error and must close. The game in progress was saved "
              "as Recovery.btl in the Saved Games folder.");
    EXPECT_TRUE(plain.empty());
    // The timer that failed stopped with every other: it did not fail again behind the box.
    EXPECT_LE(game.Auto_Games_Played, 1);

    core::Game recovered;
    ASSERT_TRUE(game::Load_Game_File(recovered, recovery_file()));
    EXPECT_EQ(recovered.Current_Week, 17);
}

INSTANTIATE_TEST_SUITE_P(Failures, EscapedErrorTest, ::testing::ValuesIn(kEscapeCases),
                         [](const ::testing::TestParamInfo<EscapeCase>& param) {
                             return "Case" + std::to_string(param.index);
                         });

// The recovery file of a game holding values no saved game may hold loads again: they are
// written held to their ranges, each with a line in the log.
TEST_F(ProgramTest, TheRecoveryFileOfAGameHoldingStrayValuesLoads) {
    game.Units[31].Morale = 500;
    game.Targets[5].Size_Acres = -20;
    game.Units[40].AI_Airfield = 500;
    game.Current_Week = 17;
    const std::optional<std::filesystem::path> saved = Save_Recovery_Game(game);
    ASSERT_EQ(saved, recovery_file());
    EXPECT_TRUE(logged("Saved within range: Unit.Morale = 500 as 100 (block 4, record 31)"));
    EXPECT_TRUE(logged("Saved within range: Target.Size_Acres = -20 as 0 (block 5, record 5)"));
    EXPECT_TRUE(logged("Saved within range: Unit.AI_Airfield = 500 as 0 (block 4, record 40)"));
    EXPECT_EQ(game.Units[31].Morale, 500) << "the game in memory is left as it is";

    core::Game recovered;
    ASSERT_TRUE(game::Load_Game_File(recovered, recovery_file()));
    EXPECT_EQ(recovered.Current_Week, 17);
    EXPECT_EQ(recovered.Units[31].Morale, 100);
    EXPECT_EQ(recovered.Targets[5].Size_Acres, 0);
    EXPECT_EQ(recovered.Units[40].AI_Airfield, 0);
}

TEST_F(ProgramTest, WithoutWindowsOrDataFolderThePlainNoticeSaysTheGameIsLost) {
    game.set_data_folder({});
    // Nobody answers the game's box, so its loop fails for want of input, as a broken window
    // system would: the plain notice takes over. The harness's end of a run at an unanswered
    // window is what this test makes happen, so it is no failure here.
    backend.on_script_spent(0, nullptr);
    const int status = run_breaking([&](BreakingForm& form) {
        form.lblBreak.Click = [] { throw std::runtime_error("broken"); };
        driver.click(form.lblBreak);
    });
    EXPECT_EQ(status, kExitInternalError);
    EXPECT_TRUE(logged(" ...ERROR: Internal error: broken"));
    EXPECT_TRUE(logged(" ...ERROR: The game in progress could not be saved"));
    EXPECT_EQ(plain, std::vector<std::string>{"Varnmoor met an internal error and must close. "
                                              "The game in progress could not be saved."});
    EXPECT_FALSE(std::filesystem::exists(recovery_file()));
}

TEST_F(ProgramTest, TheExitStatusTellsHowTheStartUpAndTheRunEnded) {
    const struct {
        const char* name;
        std::function<void()> start_up;
        int status;
        const char* log_line;
    } cases[] = {
        {"a normal run the player closes",
         [&] {
             app.load<BreakingForm>().Show();
             driver.close_window();
         },
         kExitNormal, nullptr},
        {"a start-up that throws", [] { throw std::runtime_error("no aircraft types"); },
         kExitStartupFailed, " ...ERROR: Start-up failed: no aircraft types"},
        {"a start-up that ends the program itself", [&] { app.quit(); }, kExitStartupFailed,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run_Program(game, app, c.start_up, plain_notice), c.status);
        if (c.log_line) {
            EXPECT_TRUE(logged(c.log_line));
        }
        EXPECT_FALSE(std::filesystem::exists(recovery_file()))
            << "no recovery file without a game in play";
    }
}

TEST_F(ProgramTest, TheRealStartUpWithoutSoundOutputEndsTheProgramNonZero) {
    device.set_open_result(false);
    core::Startup_Environment environment;
    environment.first_choice = folder / "data";
    environment.local_time = [] { return std::tm{}; };
    std::optional<std::string> shown;
    driver.call([&] {
        frmAnswer* box = app.loaded<frmAnswer>();
        ASSERT_NE(box, nullptr);
        shown = box->lblMsg.Caption();
        driver.click(box->imgButton[frmAnswer::kOK]);
    });
    const int status = Run_Program(
        game, app, [&] { app.load<panels::frmQRV>(game, environment); }, plain_notice);
    EXPECT_EQ(status, kExitStartupFailed);
    EXPECT_EQ(shown, "DirectSound Initialization Failed");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
