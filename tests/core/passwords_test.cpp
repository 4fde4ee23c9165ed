// Side passwords: the substitution table is a file-format constant, so every character it covers
// must come back, and its codes must stay the ones turn files already carry.
#include "core/passwords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(PasswordsTest, TableCoversPrintableAsciiButBackquoteTildeAndBarWithDistinctCodes) {
    const auto table = Password_Table();
    ASSERT_EQ(table.size(), kPasswordTableSize);
    std::set<char> plain;
    std::set<std::string> codes;
    for (const auto& [character, code] : table) {
        plain.insert(character);
        codes.insert(code);
        ASSERT_EQ(code.size(), 3U) << character;
        for (const char c : code) {
            // The code sits inside a quoted field that the network transfer may send unquoted.
            EXPECT_TRUE(c > ' ' && c < 127 && c != '"' && c != ',') << character << " " << code;
        }
    }
    EXPECT_EQ(codes.size(), table.size());
    for (int c = 32; c <= 126; ++c) {
        const bool excluded = c == '`' || c == '~' || c == '|';
        EXPECT_EQ(plain.count(static_cast<char>(c)), excluded ? 0U : 1U) << c;
    }
}

TEST(PasswordsTest, EveryTableCharacterRoundTripsAsThreeCharacters) {
    Game game;
    std::string all;
    for (const auto& [character, code] : Password_Table()) {
        const std::string one(1, character);
        const std::string scrambled = Encrypt_String(game, one);
        EXPECT_EQ(scrambled, code);
        EXPECT_EQ(Decrypt_String(game, scrambled), one);
        all += character;
    }
    const std::string scrambled = Encrypt_String(game, all);
    EXPECT_EQ(scrambled.size(), all.size() * 3);
    EXPECT_EQ(Decrypt_String(game, scrambled), all);
}

TEST(PasswordsTest, CodesStayTheOnesStoredGamesCarry) {
    Game game;
    EXPECT_EQ(Encrypt_String(game, "Aa0 z"), "glZt2ovJMY2jaoI");
    EXPECT_EQ(Decrypt_String(game, "glZt2ovJMY2jaoI"), "Aa0 z");
}

TEST(PasswordsTest, CharactersAndGroupsOutsideTheTablePassThrough) {
    Game game;
    const struct {
        const char* input;
        const char* encrypted;
    } encrypt_cases[] = {
        {"", ""}, {"~", "~"}, {"`|", "`|"}, {"\xE9", "\xE9"}, {"a~", "t2o~"},
    };
    for (const auto& c : encrypt_cases) {
        EXPECT_EQ(Encrypt_String(game, c.input), c.encrypted) << c.input;
    }
    const struct {
        const char* input;
        const char* decrypted;
    } decrypt_cases[] = {
        {"", ""},           {"gl", "gl"},   {"glZt", "At"},   {"###", "###"},
        {"glZ~~~", "A~~~"}, {"t2o~", "a~"}, {"~t2o", "~t2o"},
    };
    for (const auto& c : decrypt_cases) {
        EXPECT_EQ(Decrypt_String(game, c.input), c.decrypted) << c.input;
    }
}

TEST(PasswordsTest, TraceLinesOnlyBelowTestLevelOne) {
    Game game;
    game.Test_Level = 1;
    Encrypt_String(game, "x");
    EXPECT_TRUE(game.program_log().lines().empty());
    game.Test_Level = 0;
    Encrypt_String(game, "x");
    Decrypt_String(game, "x");
    EXPECT_EQ(game.program_log().lines(),
              (std::vector<std::string>{"** Encrypt...", "** Decrypt..."}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
