// Side passwords: kept as salted one-way hashes that only the password itself passes; the
// scrambling of older files is a file-format constant, so every character it covers must come
// back, and its codes must stay the ones older turn files carry.
#include "core/passwords.h"

#include <gtest/gtest.h>

#include <sodium.h>

#include <array>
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

// The hash: salted (the same password twice gives two texts), one-way (the scrambling gives
// nothing back from it), checked with the blanks at both ends not counting; an empty password is
// kept as none.
TEST(PasswordsTest, AHashHoldsThePasswordOnlyForTheOneWhoTypesIt) {
    Game game;
    const std::optional<std::string> hash = Hash_Password(" Lancaster ");
    ASSERT_TRUE(hash.has_value());
    EXPECT_TRUE(Is_Password_Hash(*hash));
    EXPECT_EQ(hash->find("Lancaster"), std::string::npos);
    EXPECT_EQ(hash->find(Encrypt_String(game, "Lancaster")), std::string::npos);
    EXPECT_NE(Decrypt_String(game, *hash), "Lancaster");
    EXPECT_NE(Hash_Password("Lancaster"), hash) << "not salted";
    EXPECT_EQ(Hash_Password("   "), std::string());

    const struct {
        const char* name;
        std::string stored;
        const char* typed;
        bool matches;
    } cases[] = {
        {"the password", *hash, "Lancaster", true},
        {"with blanks around it", *hash, "  Lancaster ", true},
        {"another password", *hash, "Lancaster1", false},
        {"the case counts", *hash, "lancaster", false},
        {"nothing typed", *hash, "", false},
        {"an older file's scrambled password", Encrypt_String(game, "Lanc 7"), " Lanc 7", true},
        {"an older file's, another typed", Encrypt_String(game, "Lanc 7"), "Lanc 8", false},
        {"no password kept, nothing typed", "", "  ", true},
        {"no password kept, one typed", "", "x", false},
        {"a damaged hash", "$argon2id$v=19$m=8,t=1,p=1$x$y", "Lancaster", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Password_Matches(game, c.stored, c.typed), c.matches);
    }
}

// A file names the cost of its hash; a load checks only hashes of the game's own cost, so that a
// file cannot make it spend what time and memory the file likes.
// A new hash costs what a password typed at a prompt should; a file's hash of the cheaper cost
// files were saved with before is still checked, one of any other cost is refused unchecked.
TEST(PasswordsTest, AHashOfAnotherCostIsNotChecked) {
    Game game;
    ASSERT_GE(sodium_init(), 0);
    const std::string password = "Lancaster";
    const std::string made = Hash_Password(password).value_or("");
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(made.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0)
        << made;
    struct Cost {
        const char* name;
        unsigned long long operations;
        std::size_t memory;
        bool checked;
    };
    const Cost costs[] = {
        {"the older, least cost", crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN, true},
        {"one more pass", crypto_pwhash_OPSLIMIT_MIN + 1, crypto_pwhash_MEMLIMIT_MIN, false},
        {"more memory", crypto_pwhash_OPSLIMIT_MIN, 2 * crypto_pwhash_MEMLIMIT_MIN, false},
    };
    for (const Cost& cost : costs) {
        SCOPED_TRACE(cost.name);
        std::array<char, crypto_pwhash_STRBYTES> hash{};
        ASSERT_EQ(crypto_pwhash_str(hash.data(), password.data(), password.size(), cost.operations,
                                    cost.memory),
                  0);
        ASSERT_EQ(crypto_pwhash_str_verify(hash.data(), password.data(), password.size()), 0);
        EXPECT_EQ(Password_Matches(game, hash.data(), password), cost.checked);
        EXPECT_FALSE(Password_Matches(game, hash.data(), "Halifax"));
    }
}

// An older file's scrambled password becomes a hash of the same password; a hash, or no
// password, stays as it is.
TEST(PasswordsTest, TheHashedFormOfAnOlderPassword) {
    Game game;
    const std::optional<std::string> older = Hashed_Form(game, Encrypt_String(game, "Nacht!"));
    ASSERT_TRUE(older.has_value());
    EXPECT_TRUE(Is_Password_Hash(*older));
    EXPECT_TRUE(Password_Matches(game, *older, "Nacht!"));
    const std::string hash = Hash_Password("Nacht!").value_or("");
    EXPECT_EQ(Hashed_Form(game, hash), hash);
    EXPECT_EQ(Hashed_Form(game, ""), std::string());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
