// A game on the headless window system with a data folder of its own, for the load and save
// dialog's tests: the dialog is opened as its callers open it and driven by scripted clicks,
// keys and answers to the question box, and what it tells the main window and the peer is
// recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../support/game_harness.h"
#include "../support/save_game_test_util.h"
#include "campaign/war_diary.h"
#include "core/file_dialog.h"
#include "core/save_game.h"
#include "core/sound_effects.h"
#include "platform/files/text_file.h"

namespace core::testing_util {

using frontend::frmQRVFile;
using frontend::Show_File_Dialog;
using Sent = std::pair<int32_t, std::string>;

// What the dialog tells its callers, the main window and the peer, is recorded.
inline test_support::HarnessOptions file_dialog_options() {
    test_support::HarnessOptions options;
    options.record_only = {"return_to_setup_menu", "end_of_game", "send_game_state"};
    return options;
}

class FileDialogTest : public ::testing::Test, protected test_support::GameHarness {
protected:
    FileDialogTest() : GameHarness(file_dialog_options()) {}

    void SetUp() override {
        install_dialogs();
        ASSERT_TRUE(Init_DirectSound(game));
        game.Play_Sound = true;
        game.Test_Level = 2;
        game.Game_Mode = kModeComputer;
        game.Player_Side = 1;
        game.Game_State = kStatePlanning;
        device.clear_calls();
    }

    bool called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }

    std::filesystem::path saved_games() const { return folder.path() / "Saved Games"; }

    // A load that works rebuilds the war diary file of the data folder from the game loaded.
    std::filesystem::path war_diary_file() const { return folder.path() / "Data" / "Radio.txt"; }
    void forget_war_diary() const { std::filesystem::remove(war_diary_file()); }
    // True when the diary file begins with the header a rebuild writes for `loaded`'s date.
    bool war_diary_rebuilt(const Game& loaded) const {
        const std::optional<std::string> text = platform::files::read_file(war_diary_file());
        const std::string header =
            campaign::Diary_Header(loaded.state(), campaign::kRebuiltHeaderStars) + "\r\n";
        return text && text->starts_with(header);
    }
    bool war_diary_rebuilt() const { return war_diary_rebuilt(game); }

    // Opens the dialog in `mode`; `while_open` runs once it is up and must queue what closes
    // it. Fails the test when the dialog is still loaded afterwards.
    FileDialogResult open(int mode, const std::function<void(frmQRVFile&)>& while_open) {
        driver.call([this, while_open] {
            frmQRVFile* dialog = app.loaded<frmQRVFile>();
            ASSERT_NE(dialog, nullptr) << "the dialog is not up";
            while_open(*dialog);
        });
        const FileDialogResult result = Show_File_Dialog(game, mode);
        EXPECT_EQ(app.loaded<frmQRVFile>(), nullptr) << "the dialog is still loaded";
        // What was queued behind the action that closed the dialog runs now, not in the next
        // dialog of the test.
        driver.run();
        return result;
    }

    // Queues the answer to a question box that the previous actions open and records its text;
    // `then` runs once the box has gone.
    void answer_question(const char* word, std::function<void()> then = {}, int passes = 100) {
        queue_answer(word, std::move(then), passes);
    }

    // As answer_question, for a notice that a window system may show or only record: when no
    // box is up, `then` runs at once.
    void answer_if_asked(const char* word, std::function<void()> then) {
        driver.call([this, word, then] {
            if (app.loaded<frontend::frmAnswer>() != nullptr) {
                answer_question(word, then);
            } else {
                then();
            }
        });
    }

    // Selects a file of the list by name and clicks it.
    void click_file(frmQRVFile& dialog, const std::string& name) {
        const int row = row_of(dialog, name);
        ASSERT_GE(row, 0) << name << " is not listed";
        dialog.File1.TopIndex(row);
        const int y = 2 + (row - dialog.File1.TopIndex()) * dialog.File1.row_height() + 3;
        driver.click_at(dialog.File1, 10, y);
    }
    void double_click_file(frmQRVFile& dialog, const std::string& name) {
        const int row = row_of(dialog, name);
        ASSERT_GE(row, 0) << name << " is not listed";
        dialog.File1.TopIndex(row);
        const int y = 2 + (row - dialog.File1.TopIndex()) * dialog.File1.row_height() + 3;
        driver.click_at(dialog.File1, 10, y);
        driver.mouse(platform::backend::InputEvent::Type::MouseDown,
                     platform::backend::HeadlessDriver::at(dialog.File1, 10, y),
                     platform::ui::kLeftButton, 0, 2);
        driver.release_at(dialog.File1, 10, y);
    }
    static int row_of(const frmQRVFile& dialog, const std::string& name) {
        for (int i = 0; i < dialog.File1.ListCount(); ++i) {
            if (dialog.File1.List(i) == name) return i;
        }
        return -1;
    }
    static std::vector<std::string> rows(const platform::ui::ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }

    void type_into(platform::ui::TextBox& box, const std::string& text) {
        driver.click(box);
        driver.type(text);
    }

    // How often the refusal sound (which is also the question box's opening sound) played.
    int refusal_sounds() {
        int count = 0;
        for (const auto& call : device.calls_of(platform::audio::AudioCallKind::Play)) {
            if (call.buffer == game.sound_effects()->buffer(core::kDialogSoundBuffer)) ++count;
        }
        return count;
    }

    // Writes `game` as a saved game at `path` (outside the dialog).
    static void write_game(Game& g, const std::filesystem::path& path) {
        ASSERT_TRUE(Save_Game_File(g, path));
    }

    std::vector<std::string>& calls = recorder.calls;
    std::vector<Sent>& sent = recorder.sent;
    std::vector<std::string>& questions = answered;
};

}  // namespace core::testing_util
