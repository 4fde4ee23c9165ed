// Questions and notices through the question view: the default answers of a game without
// windows, scripted answers, and the views a game holds.
#include "core/questions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "core/notices.h"
#include "core/shutdown.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(QuestionsWithoutWindows, TakeTheRefusalNeverTheWordOfTheQuestionBefore) {
    const struct {
        const char* buttons;
        const char* answer;
    } cases[] = {
        {kButtonsYesNo, kAnswerNo},
        {kButtonsOKCancel, kAnswerCancel},
        {kButtonsOK, kAnswerOK},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        Game game;
        game.Answer_Buttons = c.buttons;
        game.Answer_Result = kAnswerYes;  // left by an earlier question
        Show_Question_Box(game);
        EXPECT_EQ(game.Answer_Result, c.answer);
    }
}

TEST(QuestionsWithoutWindows, AHeadlessGameDoesNotQuitOnAStaleYes) {
    Game game;
    game.Answer_Result = kAnswerYes;
    EXPECT_FALSE(Ask_To_Quit(game));
    EXPECT_EQ(game.Answer_Result, kAnswerNo);
}

TEST(QuestionsWithoutWindows, TheFileErrorNoticeLeavesTheStateOfAPlayersOK) {
    Game game;
    game.Answer_Result = kAnswerNo;
    Show_File_Error(game, "Cannot save game!");
    EXPECT_EQ(game.Answer_Title, kFileErrorTitle);
    EXPECT_EQ(game.Answer_Text, "Cannot save game!");
    EXPECT_EQ(game.Answer_Buttons, kButtonsOK);
    EXPECT_EQ(game.Answer_Result, kAnswerOK);
}

TEST(ScriptedQuestions, AnswerInTurnThenByDefault) {
    Game game;
    test_support::ScriptedQuestionView questions;
    questions.install(game);
    questions.answers = {kAnswerYes};
    EXPECT_TRUE(Ask_To_Quit(game));
    EXPECT_FALSE(Ask_To_Quit(game)) << "the script has run out: the default answer";
    EXPECT_EQ(questions.asked, (std::vector<std::string>{kQuitQuestion, kQuitQuestion}));
    Show_File_Error(game, "Cannot load game!");
    EXPECT_EQ(questions.asked.back(), "Cannot load game!");
    EXPECT_EQ(game.Answer_Result, kAnswerOK);
}

TEST(GameViews, NullUntilInstalledAndRemovedOnlyByTheirOwnWindow) {
    Game game;
    EXPECT_FALSE(game.views().has_main_window());
    game.views().main_window().select_side();  // the null view takes anything

    test_support::RecordingViews first;
    test_support::RecordingViews second;
    first.install(game);
    second.install(game);
    game.views().main_window().select_side();
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls, std::vector<std::string>{"select_side"});

    // A window that was replaced leaves the one that replaced it in place.
    game.views().remove(static_cast<const MainWindowView&>(first));
    EXPECT_EQ(&game.views().main_window(), static_cast<MainWindowView*>(&second));
    game.views().remove(static_cast<const MainWindowView&>(second));
    EXPECT_FALSE(game.views().has_main_window());
    EXPECT_TRUE(game.views().has_peer_link()) << "each view is installed and removed on its own";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
