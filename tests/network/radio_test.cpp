// The network radio's rules: the history of thirty, the typed keys and the automatic send, what
// goes to the other computer, the incoming line and the flash of the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/send_message.h"
#include "core/text.h"
#include "map/orders/map_orders.h"
#include "network/message_table.h"
#include "network/radio.h"
#include "network/receive_message.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

class RadioTest : public ::testing::Test {
protected:
    RadioTest() {
        game.Game_Mode = core::kModeHost;
        game.Player_Nick = "Host";
    }

    // Types `keys` into a text box the way the radio's window does: each key decided first,
    // the box emptied by a send or a refusal, then the key taken unless it goes nowhere.
    void type(const std::string& keys) {
        for (char c : keys) press(static_cast<unsigned char>(c));
    }
    void press(int key) {
        const Radio_Key_Result result = Radio_Key(game, key, box);
        if (result.refused) {
            box.clear();
            refusals.push_back(key);
        }
        if (result.send) {
            const std::string text = box;
            box.clear();
            Send_Radio(game, text);
        }
        if (!result.reaches_box) return;
        if (key == kKeyBackspace) {
            if (!box.empty()) box.pop_back();
        } else {
            box.push_back(static_cast<char>(key));
        }
    }
    std::vector<std::string> sent() const {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : h.recorder.sent) {
            EXPECT_EQ(kind, core::kKindMessage);
            texts.push_back(text);
        }
        return texts;
    }

    test_support::RulesHarness h{[] {
        test_support::HarnessOptions options;
        options.record_views = true;
        return options;
    }()};
    core::Game& game = h.game;
    std::string box;
    std::vector<int> refusals;
};

TEST_F(RadioTest, TheThirtyFirstMessageDropsTheOldestAndTheListShowsTwentyNine) {
    for (int i = 1; i <= 31; ++i) Send_Radio(game, "line " + std::to_string(i));
    EXPECT_EQ(game.Radio_History[1].Text, "line 31");
    EXPECT_EQ(game.Radio_History[30].Text, "line 2");
    const std::vector<std::string> lines = Radio_Lines(game.state());
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines.front(), " From Host: line 31");
    EXPECT_EQ(lines.back(), " From Host: line 3");
}

TEST_F(RadioTest, TheTextGoesOutWhenItsLengthPassesTheLimitNotTheCountOfKeys) {
    SCOPED_TRACE("152 characters send nothing");
    type(std::string(152, 'a'));
    EXPECT_TRUE(sent().empty());
    SCOPED_TRACE("the 153rd sends the 152 and begins the next message");
    type("b");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], core::Radio_Chat_Message(std::string(152, 'a'), "Host"));
    EXPECT_EQ(box, "b");

    SCOPED_TRACE("a text corrected many times is not sent early");
    box.clear();
    h.recorder.sent.clear();
    for (int round = 0; round < 40; ++round) {
        type("xyz");
        press(kKeyBackspace);
        press(kKeyBackspace);
    }
    EXPECT_EQ(box.size(), 40u);
    EXPECT_TRUE(sent().empty());
}

TEST_F(RadioTest, EnterSendsEvenAnEmptyText) {
    press(kKeyEnter);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], core::Radio_Chat_Message("", "Host"));
    EXPECT_EQ(Radio_Lines(game.state()), std::vector<std::string>{" From Host: "});
    EXPECT_TRUE(box.empty());
}

TEST_F(RadioTest, TheBarTheSeparatorAndBytesWithoutACharacterAreRefused) {
    struct Case {
        int key;
        bool allowed;
    };
    const Case cases[] = {{'|', false}, {0xA6, false}, {0x81, false},
                          {7, false},   {300, false},  {'a', true},
                          {' ', true},  {0xE9, true},  {kKeyBackspace, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Radio_Key_Allowed(c.key), c.allowed);
    }
    type("hello");
    press('|');
    EXPECT_TRUE(box.empty()) << "the refusal empties the whole box";
    type("again");
    press(0xA6);
    EXPECT_TRUE(box.empty());
    EXPECT_EQ(refusals, (std::vector<int>{'|', 0xA6}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(RadioTest, OutsideANetworkGameTheLineIsListedAndNotSent) {
    game.Game_Mode = core::kModeComputer;
    type("hello");
    press(kKeyEnter);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Radio_Lines(game.state()), std::vector<std::string>{" From Host: hello"});
}

TEST_F(RadioTest, TypingHoldsTheMapModeAndSendingGivesItBack) {
    game.Pending_Action = 3;
    Begin_Radio_Text(game);
    EXPECT_EQ(game.Pending_Action, map::kModeRadioTyping);
    type("hi");
    press(kKeyEnter);
    EXPECT_EQ(game.Pending_Action, 3);
}

TEST_F(RadioTest, AnIncomingLineIsListedAndFlashesTheListSixToZero) {
    ASSERT_TRUE(Process_Message(game, core::Radio_Chat_Message("Hello", "Joiner"),
                                Origin::network(core::kKindMessage)));
    EXPECT_EQ(Radio_Lines(game.state()), std::vector<std::string>{" From Joiner: Hello"});
    EXPECT_EQ(game.Radio_Flash, kRadioFlashStart);
    EXPECT_EQ(h.recorder.of("radio_changed"), std::vector<std::string>{"1"});

    using Colour = Radio_List_Colour;
    const Radio_Flash_Step expected[] = {{Colour::Window, false}, {Colour::Menu, false},
                                         {Colour::Window, false}, {Colour::Menu, false},
                                         {Colour::Window, false}, {Colour::Menu, true}};
    for (int tick = 0; tick < 3; ++tick) {
        const Radio_Flash_Step step = Step_Radio_Flash(game.state());
        EXPECT_EQ(step.colour, expected[tick].colour) << "tick " << tick;
        EXPECT_EQ(step.stop, expected[tick].stop) << "tick " << tick;
    }
    SCOPED_TRACE("a second message restarts the flash at 6");
    Receive_Radio(game, "Joiner", "Again");
    EXPECT_EQ(game.Radio_Flash, kRadioFlashStart);
    for (const Radio_Flash_Step& want : expected) {
        const Radio_Flash_Step step = Step_Radio_Flash(game.state());
        EXPECT_EQ(step.colour, want.colour);
        EXPECT_EQ(step.stop, want.stop);
    }
    EXPECT_EQ(Step_Radio_Flash(game.state()).colour, Colour::Unchanged);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
